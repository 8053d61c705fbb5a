/*
 * Lays the chosen supplications out as positioned rows of text on pages, measured in the device
 * units of the given page size. bookPrintLayout places the header, then goes through the five
 * parts of one supplication after another. Two values carry the position along: r, the next row
 * counted in the row height in use, and y, the last unit already taken. Text rows and small rows
 * differ in height, so a commentary or translation works out its first r from the y left by the
 * part before it.
 */
#include "book/book_print.h"

#include "book/glossary_terms.h"
#include "content/maker.h"
#include "readers/title_print_text.h"
#include "text/unicode_text.h"
#include "ui/glyph_text.h"

namespace book {

namespace {

const readers::PrintFont kHeaderFont{ui::kTahomaGlyphs, 12, true};
// The row height is chosen by comparing with this font, so a row in either of the other two gets
// the small height.
const readers::PrintFont kTextFont{ui::kOthmaniGlyphs, 24, true};
const readers::PrintFont kEnglishFont{ui::kTahoma, 12, false};

}  // namespace

std::string printAddressLine() {
    return std::string(content::maker::kWebAddress) + std::string(41, ' ') + std::string(content::maker::kMailAddress);
}
std::string printBookName() { return text::glyphsFromUnicode(U"صحيفة أدعية زربين"); }
// which must be 1 to 3, since it indexes the table directly; bookPrintLayout passes its part
// number k, which has that range there.
std::string printCommentaryCaption(int which) {
    static const char32_t* const kCaptions[3] = {U"شرح ابن الراوي", U"شرح أبو نصير", U"شرح البكر"};
    return text::glyphsFromUnicode(kCaptions[which - 1]) + " / ";
}

readers::PrintLayout bookPrintLayout(const std::vector<int>& doaas, const PartChecks& parts, const PrintSource& src,
                                     int pageWidth, int pageHeight) {
    // A page 3300 high gives u = 100 and t = 194, so 32 small rows take 3200 and 16 text rows
    // 3104; both fit because the divisions round down.
    const int m = pageWidth / 10;
    const int u = pageHeight / 33;
    const int t = pageHeight / 17;
    const int right = pageWidth - m;
    readers::PrintLayout out;
    // Text rows are t high, header, commentary and English rows u.
    auto put = [&](const readers::PrintFont& f, const std::string& s, readers::PrintAlign a, int x, int y) {
        // An empty row adds no operation, but the callers still advance their row count, so a
        // blank line keeps its space.
        if (!s.empty()) out.add({f, s, a, x, y, f == kTextFont ? t : u});
    };
    put(kHeaderFont, readers::printGlyphProductLine(), readers::PrintAlign::Right, right, u);
    // The two Latin rows: the glyph font's ASCII range holds marks where Latin small letters would be.
    put(kEnglishFont, readers::printEnglishProductLine(), readers::PrintAlign::Left, m, 2 * u);
    put(kEnglishFont, printAddressLine(), readers::PrintAlign::Left, m, 3 * u);
    put(kHeaderFont, std::string(104, '-'), readers::PrintAlign::Right, right, 4 * u);

    static constexpr content::BookFile kFiles[5] = {content::BookFile::Text, content::BookFile::Commentary1,
                                                    content::BookFile::Commentary2, content::BookFile::Commentary3,
                                                    content::BookFile::English};
    // The header ends at 5 * u; text row 3 starts at 3 * t, below it (500 and 582 on a page 3300
    // high).
    int r = 3;
    // For a first part that is not the text, (4 * u - 1) / u + 1 gives row 4: its empty first row
    // falls on the rule and its heading on row 5.
    int y = 4 * u - 1;
    for (std::size_t i = 0; i < doaas.size(); ++i) {
        const int doaa = doaas[i];
        const std::string title =
            doaa >= 0 && static_cast<std::size_t>(doaa) < src.titles.size() ? src.titles[static_cast<std::size_t>(doaa)] : "";
        for (int k = 0; k < 5; ++k) {
            if (!parts[static_cast<std::size_t>(k)]) continue;
            const auto lines = src.read(kFiles[k], doaa);
            if (!lines) continue;
            if (k == 0) {
                // Tested after the file was read, so a supplication whose text is unticked or
                // absent starts no page here.
                if (doaas.size() > 1 && i > 0) {
                    out.newPage();
                    r = 0;
                }
                std::vector<std::string> rows{printBookName(), title, std::string(41, '-')};
                for (const std::string& l : *lines) rows.push_back(Mostalahat(l));
                for (const std::string& row : rows) {
                    put(kTextFont, row, readers::PrintAlign::Right, right, t * r);
                    // Rows 0 to 15 fill a page. The first page starts at row 3 and so takes 13.
                    if (++r == 16) {
                        out.newPage();
                        r = 0;
                    }
                }
                y = t * r - 1;
                continue;
            }
            const bool english = k == 4;
            std::vector<std::string> rows{std::string(),
                                          english ? englishHeading(doaa) : printCommentaryCaption(k) + title,
                                          std::string(104, '-')};
            const std::vector<std::string> body = english && src.englishLines ? src.englishLines(*lines) : *lines;
            rows.insert(rows.end(), body.begin(), body.end());
            // The first small row wholly below y: after five text rows of 194, y = 969 and r = 9 +
            // 1 = 10. After a page break y is -1, the division gives 0 and r is 1.
            r = y / u + 1;
            for (std::size_t j = 0; j < rows.size(); ++j) {
                // The heading of the translation is English text; the rule and the rows follow its font.
                if (english) put(kEnglishFont, rows[j], readers::PrintAlign::Left, m, u * r);
                else put(kHeaderFont, rows[j], readers::PrintAlign::Right, right, u * r);
                // Rows 0 to 31 fill a page. The break comes right after the last row, so y becomes
                // -1 when the part ends there.
                if (++r == 32) {
                    out.newPage();
                    r = 0;
                }
            }
            y = u * r - 1;
        }
    }
    return out;
}

}  // namespace book
