// What a topic reader prints and how the lines fall on pages: banner lengths, headers, all titles, English
// mode, 30 lines a page from row 2 (sayings) and 33 then 32 from the top (about the maker).
#include <gtest/gtest.h>

#include "content/maker.h"
#include "readers/title_print_text.h"
#include "text/glyph_table.h"
#include "text/unicode_text.h"

namespace readers {
namespace {

// Checks the text of a printout and its placing without a printer. titlePrintLines turns a
// TitlePrintInput into banner lines, headers and body lines; titlePrintLayout then makes one print
// operation of each line and spreads them over pages by a PrintGeometry. The English and
// all-titles flags decide which banner lines, headers and texts appear, and the geometry decides
// the first row and how many lines a page takes.
TEST(PrintBanner, LinesHaveTheirFixedLengths) {
    EXPECT_EQ(printGlyphProductLine().size(), 91u);
    EXPECT_EQ(printEnglishProductLine().size(), 66u);
    EXPECT_EQ(printAddressLine().size(), 75u);
    EXPECT_EQ(printRuleLine(), std::string(104, '-'));
    EXPECT_EQ(makerPrintName().size(), 12u);
}

TEST(PrintBanner, TheGlyphLineReadsProductThenLabelThenProducer) {
    const std::u32string read = text::glyphsToUnicode(printGlyphProductLine());
    const std::u32string producer = std::u32string(U"إنتاج: ") + std::u32string(content::maker::kPublisherArabic);
    EXPECT_EQ(read.substr(0, content::maker::kProductArabic.size()), content::maker::kProductArabic);
    // Without this guard a shorter line would make the unsigned subtraction below wrap, and substr
    // would throw instead of the test failing plainly.
    ASSERT_GE(read.size(), producer.size());
    EXPECT_EQ(read.substr(read.size() - producer.size()), producer);
}

TEST(PrintLines, TheHeaderMarkersAreQuotationMarksNotVowelMarks) {
    TitlePrintInput in;
    in.titles = {text::glyphsFromUnicode(U"الصبر").c_str()};
    in.titleNum = 1;
    in.section = text::glyphsFromUnicode(U"الأخلاق").c_str();
    // Index 4 is the line after the four banner lines: glyph, English, address and rule.
    const std::string header = titlePrintLines(in).at(4);
    for (char c : header) EXPECT_FALSE(text::isMarkCode(static_cast<text::Byte>(c))) << int(static_cast<unsigned char>(c));
    EXPECT_EQ(text::glyphsToUnicode(header), U"«الأخلاق / الصبر»");
}

TEST(PrintLines, ThisTitleInArabicHasTheGlyphBannerAndTheHeader) {
    TitlePrintInput in;
    in.titles = {"t1", "t2"};
    // Title numbers count from 1, so 2 picks "t2".
    in.titleNum = 2;
    in.section = "S";
    in.page = {"p1", "p2"};
    // Glyph lines are stored in the order they are seen, left to right. The closing mark and the
    // title therefore come first, and the section, which is read first, stands at the right end.
    EXPECT_EQ(titlePrintLines(in), (std::vector<std::string>{printGlyphProductLine(), printEnglishProductLine(),
                                                             printAddressLine(), printRuleLine(), kPrintHeaderEnd + "t2 / S" + kPrintHeaderStart, "p1", "p2"}));
}

TEST(PrintLines, EnglishHasNoGlyphLineUnlessAsked) {
    TitlePrintInput in;
    in.english = true;
    // Titles and texts are left empty here: English mode prints only the page, with no header,
    // even when all titles are asked for.
    in.allTitles = true;  // the English page whatever the scope
    in.page = {"Patience"};
    EXPECT_EQ(titlePrintLines(in), (std::vector<std::string>{printEnglishProductLine(), printAddressLine(),
                                                             printRuleLine(), "Patience"}));
    in.english = false;
    in.allTitles = false;
    in.alwaysGlyphBanner = true;
    EXPECT_EQ(titlePrintLines(in).front(), printGlyphProductLine());
}

TEST(PrintLines, AllTitlesTrimAndReplaceHeadersAndTerminators) {
    TitlePrintInput in;
    in.allTitles = true;
    in.titles = {"t1", "t2"};
    in.section = "S";
    // " - 1 $ " becomes the header of t1, " aa " is trimmed to "aa", and "#" ends the title and
    // prints as an empty line. The second group has its spaces in other places and must come out
    // the same way.
    in.texts = {" - 1 $ ", " aa ", "#", "- 2 $", "bb", " #"};
    const auto lines = titlePrintLines(in);
    // Skips the four banner lines, which other tests cover.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()),
              (std::vector<std::string>{kPrintHeaderEnd + "t1 / S" + kPrintHeaderStart, "aa", "",
                                        kPrintHeaderEnd + "t2 / S" + kPrintHeaderStart, "bb", ""}));
}

// One run of the layout: so many lines under a geometry, the count expected on each page, and the
// row, counted from 0, where every page begins.
struct PageCase {
    const char* name;
    int lines;
    PrintGeometry geometry;
    std::vector<std::size_t> perPage;
    int firstRow;
};

class PrintPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(PrintPages, SplitAndPlaceTheLines) {
    const PageCase& c = GetParam();
    // The height divides evenly into 33 rows of 100, so row r lies at exactly y = 100 * r with no
    // rounding.
    const int H = 3300, P = 2500;  // h = 100, m = 250
    const PrintLayout layout = titlePrintLayout(std::vector<std::string>(static_cast<std::size_t>(c.lines), "x"), H, P,
                                                false, c.geometry);
    std::vector<std::size_t> perPage;
    // Each line becomes one operation, so the size of ops is the number of lines on the page.
    for (const PrintPage& page : layout.pages()) perPage.push_back(page.ops.size());
    EXPECT_EQ(perPage, c.perPage);
    for (const PrintPage& page : layout.pages()) {
        // An empty page would make front() undefined, so the test stops here first.
        ASSERT_FALSE(page.ops.empty());
        EXPECT_EQ(page.ops.front().y, 100 * c.firstRow) << "every page starts at the same row";
        for (std::size_t i = 0; i < page.ops.size(); ++i) {
            EXPECT_EQ(page.ops[i].y, 100 * (c.firstRow + static_cast<int>(i)));
            EXPECT_EQ(page.ops[i].align, PrintAlign::Right);
            // Arabic lines are placed by their right end, at 2500 - 250 = 2250.
            EXPECT_EQ(page.ops[i].x, P - 250);
        }
    }
}

// The counts sit on the page limits: 61 is two full pages of 30 and one line over, while 30 fills
// a page without adding an empty second one. The maker's first page takes 33 lines and later ones
// 32, so 66 splits into 33, 32 and 1.
INSTANTIATE_TEST_SUITE_P(Geometry, PrintPages,
                         ::testing::Values(PageCase{"Sayings61", 61, kSayingsPrint, {30, 30, 1}, 2},
                                           PageCase{"Sayings30", 30, kSayingsPrint, {30}, 2},
                                           PageCase{"Maker40", 40, kMakerPrint, {33, 7}, 0},
                                           PageCase{"Maker66", 66, kMakerPrint, {33, 32, 1}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintPages, EnglishStartsAtTheLeftMarginInTahoma) {
    // The geometry is the one used for Arabic sayings; the flag alone moves the line from the
    // right margin, 2250, to the left one, 250, and changes the font.
    const PrintLayout layout = titlePrintLayout({"a"}, 3300, 2500, true, kSayingsPrint);
    const PrintOp& op = layout.pages().front().ops.front();
    EXPECT_EQ(op.align, PrintAlign::Left);
    EXPECT_EQ(op.x, 250);
    EXPECT_FALSE(op.font.glyphs);
    EXPECT_EQ(op.font.family, "Tahoma");
}

}  // namespace
}  // namespace readers
