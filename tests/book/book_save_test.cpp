// The saved book file, byte for byte: the banner, the blocks per supplication and part, paragraphs joined by
// the width rule, code page 1256 with CR LF and no final empty line.
#include <gtest/gtest.h>

#include <map>

#include "book/book_save.h"
#include "readers/text_export.h"
#include "readers/title_save_text.h"
#include "text/convert3.h"
#include "text/glyph_table.h"

namespace book {
namespace {

using content::BookFile;
using text::Convert3;

// Lines of 6 glyphs are full (600 px), of 7 exactly at the text limit (578 px), others short.
int width(std::string_view line) { return line.size() == 6 ? 600 : line.size() == 7 ? 578 : 300; }

// Files missing from the map read as nullopt. The titles are all the same, so one expected heading
// serves every supplication, and both width rules use the fake width above.
SaveSource source(std::map<std::pair<BookFile, int>, std::vector<std::string>> files) {
    SaveSource s;
    s.read = [files](BookFile f, int n) -> std::optional<std::vector<std::string>> {
        const auto it = files.find({f, n});
        if (it == files.end()) return std::nullopt;
        return it->second;
    };
    for (int n = 0; n < 84; ++n) s.titles.push_back(Convert3("sgl"));  // reads as \xD3\xE1\xE3
    s.textWidth = width;
    s.commentaryWidth = width;
    return s;
}

// Built from the same product and address functions as the saved file, so these tests check the
// banner's order, rule length and line ends, not its wording.
std::string banner() {
    return readers::saveArabicProductLine() + "\r\n" + readers::saveEnglishProductLine() + "\r\n" +
           readers::saveAddressLine() + "\r\n" + std::string(73, '-') + "\r\n";
}

const std::string kRules = std::string(50, '-') + "\r\n" + std::string(50, '-') + "\r\n";
// The second line is the title that source() gives to every supplication; changing it there means
// changing it here.
const std::string kTextHead = "\xD5\xCD\xED\xDD\xC9 \xC3\xCF\xDA\xED\xC9 \xD2\xD1\xC8\xED\xE4\r\n\xD3\xE1\xE3\r\n";

// Goes through both stages, from the chosen parts to lines and from lines to file bytes, so an
// expected string has to contain the encoding and the CR LF as well.
std::string saved(const std::vector<int>& doaas, PartChecks parts, const SaveSource& s) {
    return readers::exportBytes(bookSaveLines(doaas, parts, s)).toStdString();
}

TEST(BookSave, ThreeFullLinesAndAShortOneMakeOneParagraph) {
    // Three lines of 6 glyphs measure 600 px, over the limit of 578, so each is joined to the next
    // by a space. The last has 3 glyphs, counts as 300 px and ends the paragraph.
    const auto s = source({{{BookFile::Text, 1}, {Convert3("ffffff"), Convert3("jjjjjj"), Convert3("eeeeee"), Convert3("ddd")}}});
    EXPECT_EQ(saved({1}, {true, false, false, false, false}, s),
              banner() + kTextHead + kRules +
                  "\xC8\xC8\xC8\xC8\xC8\xC8 \xCA\xCA\xCA\xCA\xCA\xCA \xCB\xCB\xCB\xCB\xCB\xCB \xED\xED\xED\r\n");
}

TEST(BookSave, ASentenceMarkClosesItsParagraph) {
    const std::string question(1, static_cast<char>(text::code::arabicQuestion));
    // With the mark the second line still has 6 glyphs and counts as full, so only the mark can
    // end the paragraph there. Glyph lines are in display order: the mark stands first here and
    // last in the saved bytes.
    const auto s = source({{{BookFile::Text, 1}, {Convert3("ffffff"), question + Convert3("jjjjj"), Convert3("ddd")}}});
    EXPECT_EQ(saved({1}, {true, false, false, false, false}, s),
              banner() + kTextHead + kRules + "\xC8\xC8\xC8\xC8\xC8\xC8 \xCA\xCA\xCA\xCA\xCA\xBF\r\n\xED\xED\xED\r\n");
}

TEST(BookSave, ALineExactlyAtTheLimitIsNotFull) {
    // Seven glyphs measure exactly 578 px. Only a width above the limit joins lines, so the two
    // stay apart.
    const auto s = source({{{BookFile::Text, 1}, {Convert3("fffffff"), Convert3("ddd")}}});
    EXPECT_EQ(saved({1}, {true, false, false, false, false}, s),
              banner() + kTextHead + kRules + "\xC8\xC8\xC8\xC8\xC8\xC8\xC8\r\n\xED\xED\xED\r\n");
}

TEST(BookSave, CommentaryTwoOfSupplicationThreeOnly) {
    // All three files exist, but only commentary 2 is ticked, so neither the text nor commentary 1
    // may appear. The full first line takes in the short second, and the third starts a paragraph
    // of its own.
    const auto s = source({{{BookFile::Text, 3}, {Convert3("ddd")}},
                           {{BookFile::Commentary1, 3}, {Convert3("ddd")}},
                           {{BookFile::Commentary2, 3}, {Convert3("ffffff"), Convert3("jj"), Convert3("ee")}}});
    EXPECT_EQ(saved({3}, {false, false, true, false, false}, s),
              banner() + "\xD3\xE1\xE3 /\xD4\xD1\xCD \xC3\xC8\xE6 \xE4\xD5\xED\xD1\r\n" + kRules +
                  "\xC8\xC8\xC8\xC8\xC8\xC8 \xCA\xCA\r\n\xCB\xCB\r\n");
}

TEST(BookSave, BlocksComeBySupplicationThenPartAndMissingFilesAreSkipped) {
    // Commentary 2 is ticked without having a file, and supplication 2 has only its text; neither
    // gap leaves a heading or an extra empty line. One empty line parts two blocks, and none
    // follows the last. The English line keeps its leading spaces.
    const auto s = source({{{BookFile::Text, 1}, {Convert3("ddd")}},
                           {{BookFile::Commentary1, 1}, {Convert3("jj")}},
                           {{BookFile::English, 1}, {"In the name,", "  as stored"}},
                           {{BookFile::Text, 2}, {Convert3("ee")}}});
    EXPECT_EQ(saved({1, 2}, {true, true, true, false, true}, s),
              banner() + kTextHead + kRules + "\xED\xED\xED\r\n\r\n" +
                  "\xD3\xE1\xE3 / \xD4\xD1\xCD \xC7\xC8\xE4 \xC7\xE1\xD1\xC7\xE6\xED\r\n" + kRules + "\xCA\xCA\r\n\r\n" +
                  "English / The supplication: 1\r\n" + kRules + "In the name,\r\n  as stored\r\n\r\n" + kTextHead +
                  kRules + "\xCB\xCB\r\n");
}

TEST(BookSave, AnEmptySetSavesTheBannerOnly) {
    EXPECT_EQ(saved({}, {true, true, true, true, true}, source({})), banner());
}

// The choice of some gives increasing numbers because it follows positions in the flags, whatever
// order they were set in. An empty flag list counts as nothing selected, and the current number 7
// matters only for the choice of this one.
TEST(SupplicationSet, ByChoice) {
    std::vector<bool> selected(84, false);
    selected[40] = selected[3] = true;
    EXPECT_EQ(supplicationSet(DoaaChoice::This, 7, selected), (std::vector<int>{7}));
    EXPECT_EQ(supplicationSet(DoaaChoice::Some, 7, selected), (std::vector<int>{3, 40}));
    EXPECT_EQ(supplicationSet(DoaaChoice::All, 7, selected).size(), 84u);
    EXPECT_TRUE(supplicationSet(DoaaChoice::Some, 7, {}).empty());
}

}  // namespace
}  // namespace book
