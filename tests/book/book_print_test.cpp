// The printed book as draw operations on a 1000 x 3300 page (margin 100, header and commentary rows 100,
// text rows 194): the header, text rows and their page breaks, a new page for each later supplication's
// text, and commentaries that continue on the text's last page.
#include <gtest/gtest.h>

#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <map>

#include "book/book_print.h"
#include "readers/print_output.h"
#include "readers/title_print_text.h"
#include "text/convert3.h"

namespace book {
namespace {

using content::BookFile;
using readers::PrintAlign;
using text::Convert3;

// A book held in memory. The reader lambda keeps its own copy of the map, so the source stays
// usable after the argument is gone, and a file not in the map reads as nullopt, as a missing one.
PrintSource source(std::map<std::pair<BookFile, int>, std::vector<std::string>> files) {
    PrintSource s;
    s.read = [files](BookFile f, int n) -> std::optional<std::vector<std::string>> {
        const auto it = files.find({f, n});
        if (it == files.end()) return std::nullopt;
        return it->second;
    };
    // Indexed by supplication number, 0 to 83; the number at the end makes each title distinct, so
    // a wrong index shows up in a comparison.
    for (int n = 0; n < 84; ++n) s.titles.push_back(Convert3("sgl") + std::to_string(n));
    // Passes the lines through unchanged, so the tests can compare them with what they put in.
    s.englishLines = [](const std::vector<std::string>& l) { return l; };
    return s;
}

// Each line ends in its own index, which lets a test tell exactly which line a page starts with.
std::vector<std::string> lines(int n) {
    std::vector<std::string> out;
    for (int k = 0; k < n; ++k) out.push_back(Convert3("fjf") + std::to_string(k));
    return out;
}

// (text, x, y, align) of a page, for comparing.
struct Row {
    // The font is not part of a row, so equal rows say nothing about fonts; tests check those on
    // the operations themselves.
    std::string text;
    int x, y;
    PrintAlign align;
    bool operator==(const Row&) const = default;
};
std::vector<Row> rows(const readers::PrintPage& p) {
    std::vector<Row> out;
    for (const auto& op : p.ops) out.push_back({op.text, op.x, op.y, op.align});
    return out;
}

// The layout tests take their expected texts from these same functions and would follow a changed
// text without failing. The fixed lengths here catch one that gains or loses characters.
TEST(BookPrint, HeaderRowsHaveTheirLengths) {
    EXPECT_EQ(readers::printGlyphProductLine().size(), 91u);
    EXPECT_EQ(readers::printEnglishProductLine().size(), 66u);
    EXPECT_EQ(printAddressLine().size(), 75u);
    EXPECT_EQ(printBookName().size(), 17u);
    EXPECT_EQ(printCommentaryCaption(1).size(), 17u);
    EXPECT_EQ(printCommentaryCaption(2).size(), 15u);
    EXPECT_EQ(printCommentaryCaption(3).size(), 12u);
}

TEST(BookPrint, TextAndCommentaryOfOneSupplicationShareThePage) {
    const auto s = source({{{BookFile::Text, 1}, lines(2)}, {{BookFile::Commentary1, 1}, lines(2)}});
    // The first flag ticks the text, the second commentary 1 and the last the English translation.
    const auto layout = bookPrintLayout({1}, {true, true, false, false, false}, s, 1000, 3300);
    ASSERT_EQ(layout.pages().size(), 1u);
    const std::string title = s.titles[1];
    // Text rows lie on multiples of 194. The header's last row is at 400, so the first multiple
    // past it is 3 * 194 = 582, and the five text rows run from there to 7 * 194 = 1358. The x
    // value is the edge a row is aligned to: 1000 - 100 = 900 on the right, 100 on the left.
    const std::vector<Row> expected{
        {readers::printGlyphProductLine(), 900, 100, PrintAlign::Right},
        {readers::printEnglishProductLine(), 100, 200, PrintAlign::Left},
        {printAddressLine(), 100, 300, PrintAlign::Left},
        {std::string(104, '-'), 900, 400, PrintAlign::Right},
        {printBookName(), 900, 582, PrintAlign::Right},
        {title, 900, 776, PrintAlign::Right},
        {std::string(41, '-'), 900, 970, PrintAlign::Right},
        {lines(2)[0], 900, 1164, PrintAlign::Right},
        {lines(2)[1], 900, 1358, PrintAlign::Right},
        // y = 194 * 8 - 1 = 1551, so the commentary starts at row 16 (an empty row), then row 17.
        {printCommentaryCaption(1) + title, 900, 1700, PrintAlign::Right},
        {std::string(104, '-'), 900, 1800, PrintAlign::Right},
        {lines(2)[0], 900, 1900, PrintAlign::Right},
        {lines(2)[1], 900, 2000, PrintAlign::Right},
    };
    EXPECT_EQ(rows(layout.pages()[0]), expected);
    // Operations 0-3 are the header, 4-8 the text block and 9 onwards the commentary, so 4 and 9
    // are the first rows of their blocks. A row added to the header shifts all these indices.
    EXPECT_EQ(layout.pages()[0].ops[4].font.family, "TolvaneOthmani");
    EXPECT_EQ(layout.pages()[0].ops[4].font.points, 24);
    EXPECT_EQ(layout.pages()[0].ops[9].font.family, "TolvaneTahoma");
    EXPECT_EQ(layout.pages()[0].ops[2].font.family, "Tahoma");  // the address has Latin small letters
}

TEST(BookPrint, TheSecondSupplicationsTextStartsANewPage) {
    const auto s = source({{{BookFile::Text, 1}, lines(2)}, {{BookFile::Text, 2}, lines(1)}});
    const auto layout = bookPrintLayout({1, 2}, {true, false, false, false, false}, s, 1000, 3300);
    ASSERT_EQ(layout.pages().size(), 2u);
    // Four header rows, then the book name, title, rule and two lines. The second page has no
    // header, so its rows start at y 0.
    EXPECT_EQ(layout.pages()[0].ops.size(), 4u + 5u);
    const std::vector<Row> second{{printBookName(), 900, 0, PrintAlign::Right},
                                  {s.titles[2], 900, 194, PrintAlign::Right},
                                  {std::string(41, '-'), 900, 388, PrintAlign::Right},
                                  {lines(1)[0], 900, 582, PrintAlign::Right}};
    EXPECT_EQ(rows(layout.pages()[1]), second);
}

TEST(BookPrint, SixteenTextRowsToAPage) {
    const auto s = source({{{BookFile::Text, 1}, lines(13)}});
    const auto layout = bookPrintLayout({1}, {true, false, false, false, false}, s, 1000, 3300);
    ASSERT_EQ(layout.pages().size(), 2u);
    EXPECT_EQ(layout.pages()[0].ops.back().y, 194 * 15);
    const auto& next = layout.pages()[1].ops;
    ASSERT_EQ(next.size(), 3u);
    EXPECT_EQ(next[0].text, lines(13)[10]);
    EXPECT_EQ(next[0].y, 0);
    EXPECT_EQ(next[2].y, 388);
}

TEST(BookPrint, EnglishIsLeftAlignedAtTheMarginInTahoma) {
    const auto s = source({{{BookFile::English, 4}, {"Praise be", "to the Lord"}}});
    const auto layout = bookPrintLayout({4}, {false, false, false, false, true}, s, 1000, 3300);
    const auto& ops = layout.pages()[0].ops;
    // Caption, rule and two lines after the header. They step by 100 like commentary rows, not by
    // 194, which puts the last one at 500 + 3 * 100 = 800.
    ASSERT_EQ(ops.size(), 4u + 4u);
    EXPECT_EQ(ops[4].text, "English / The supplication: 4");
    EXPECT_EQ(ops[4].y, 500);  // y = 399 gives row 4, an empty row, then row 5
    EXPECT_EQ(ops[7].y, 800);
    EXPECT_EQ(ops[7].text, "to the Lord");
    EXPECT_EQ(ops[7].x, 100);
    EXPECT_EQ(ops[7].align, PrintAlign::Left);
    EXPECT_EQ(ops[7].font.family, "Tahoma");
}

TEST(BookPrint, AnEmptySetPrintsTheHeaderOnly) {
    // All parts are ticked but there is no supplication to print, so the source is never asked for
    // a file; the header still makes one page.
    const auto layout = bookPrintLayout({}, {true, true, true, true, true}, source({}), 1000, 3300);
    ASSERT_EQ(layout.pages().size(), 1u);
    EXPECT_EQ(layout.pages()[0].ops.size(), 4u);
}

TEST(BookPrint, PrintsToAPdfFile) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QString path = dir.filePath("book.pdf");
    printer.setOutputFileName(path);
    // The layout works in printer pixels, so it gets the printable area at the printer's own
    // resolution instead of the 1000 x 3300 of the other tests.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const auto s = source({{{BookFile::Text, 1}, lines(20)}, {{BookFile::Text, 2}, lines(2)}});
    const QString error = readers::printPages(
        bookPrintLayout({1, 2}, {true, false, false, false, false}, s, page.width(), page.height()).pages(), printer);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Two pages for the 20 lines and one for the second supplication. The character after the word
    // is part of both patterns, so the page tree's /Pages entry is not counted.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 3);
}

}  // namespace
}  // namespace book
