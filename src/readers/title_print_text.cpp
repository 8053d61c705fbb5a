/*
 * Builds the byte lines of a print job and places them on pages, in two steps that share no state.
 * titlePrintLines puts the banner first and adds the body by language and scope; titlePrintLayout
 * then turns each line into one drawing operation and starts a new page when one is full. Glyph
 * lines are kept in display order, so the character read first is the last byte.
 */
#include "readers/title_print_text.h"

#include <QByteArray>

#include "content/maker.h"
#include "text/glyph_table.h"
#include "text/unicode_text.h"
#include "ui/glyph_text.h"

namespace readers {

const std::string kPrintHeaderStart(1, static_cast<char>(text::code::quoteOpen));
const std::string kPrintHeaderEnd(1, static_cast<char>(text::code::quoteClose));

namespace {

std::string glyphs(std::u32string_view s) { return text::glyphsFromUnicode(s); }

std::string upper(std::string_view ascii) {
    return QByteArray(ascii.data(), static_cast<qsizetype>(ascii.size())).toUpper().toStdString();
}

std::string trimmed(const std::string& s) { return QByteArray::fromStdString(s).trimmed().toStdString(); }

// k counts from 1. A number outside the titles, such as 0 or 4 with three titles, gives an empty
// title between the markers instead of reading past the vector.
std::string header(const TitlePrintInput& in, int k) {
    const std::string title =
        k >= 1 && k <= static_cast<int>(in.titles.size()) ? in.titles[static_cast<std::size_t>(k - 1)].toStdString() : std::string();
    return kPrintHeaderEnd + title + " / " + in.section.toStdString() + kPrintHeaderStart;
}

}  // namespace

std::string printGlyphProductLine() {
    // Display order runs right to left: the producer stands on the left, the product on the right. The label
    // and the producer's name are one run of text, so the label is read first, a space before the name.
    const std::string product = glyphs(content::maker::kProductArabic);
    const std::string producer = glyphs(std::u32string(U"إنتاج: ") + std::u32string(content::maker::kPublisherArabic));
    const std::size_t used = product.size() + producer.size();
    // Texts of 50 bytes together get 41 spaces, which makes 91. From 91 bytes on, one space still
    // parts them and the line grows longer.
    const std::size_t gap = used < 91 ? 91 - used : 1;
    return producer + std::string(gap, ' ') + product;
}

std::string printEnglishProductLine() {
    return upper(content::maker::kProductEnglish) + std::string(6, ' ') + "PRODUCED BY: " +
           upper(content::maker::kPublisherEnglish);
}

std::string printAddressLine() {
    return upper(content::maker::kWebAddress) + std::string(41, ' ') + upper(content::maker::kMailAddress);
}

std::string printRuleLine() { return std::string(104, '-'); }

std::string makerPrintName() { return glyphs(U"عن دار زربين"); }

std::vector<std::string> titlePrintLines(const TitlePrintInput& in) {
    std::vector<std::string> out;
    if (!in.english || in.alwaysGlyphBanner) out.push_back(printGlyphProductLine());
    out.push_back(printEnglishProductLine());
    out.push_back(printAddressLine());
    out.push_back(printRuleLine());
    if (in.english) {
        for (const QByteArray& l : in.page) out.push_back(l.toStdString());
    } else if (!in.allTitles) {
        out.push_back(header(in, in.titleNum));
        for (const QByteArray& l : in.page) out.push_back(l.toStdString());
    } else {
        for (const QByteArray& l : in.texts) out.push_back(l.toStdString());
        int next = 1;
        // The loop runs over the banner too, so its lines lose their outer spaces as well. The
        // marker is the last byte: '#' leaves an empty line that still takes a row, '$' takes the
        // next title, so the third such line prints titles[2].
        for (std::string& l : out) {
            l = trimmed(l);
            if (!l.empty() && l.back() == '#') l.clear();
            else if (!l.empty() && l.back() == '$') l = header(in, next++);
        }
    }
    return out;
}

PrintLayout titlePrintLayout(const std::vector<std::string>& lines, int pageHeight, int pageWidth, bool english,
                             const PrintGeometry& g) {
    PrintLayout layout;
    // A page 3300 high has rows of 100, so a first row of 2 stands at y 200.
    const int h = pageHeight / 33;
    const int m = pageWidth / 10;
    const PrintFont font{english ? QString(ui::kTahoma) : QString(ui::kTahomaGlyphs), 12, !english};
    int row = g.firstRow;
    int onPage = 0;
    int capacity = g.firstPageLines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Tested before a line is added, so lines that just fill a page leave no empty page
        // behind: with 30 to a page, the 31st line opens the second.
        if (onPage == capacity) {
            layout.newPage();
            row = g.firstRow;
            onPage = 0;
            capacity = g.pageLines;
        }
        PrintOp op;
        op.font = font;
        op.text = lines[i];
        op.align = english ? PrintAlign::Left : PrintAlign::Right;
        op.x = english ? m : pageWidth - m;
        op.y = h * row;
        op.rowHeight = h;
        layout.add(op);
        ++row;
        ++onPage;
    }
    return layout;
}

}  // namespace readers
