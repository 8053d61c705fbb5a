// The book's records as the reader reads them: titles, pages, commentary starts, sub-subjects, places and word
// occurrences, malformed fields included.
#include <gtest/gtest.h>

#include "book/book_index.h"
#include "book/list_search.h"
#include "text/convert3.h"
#include "text/glyph_table.h"

namespace book {
namespace {

// The suffix is a space and the number, so its length follows the digits: 2 characters for 5, 3
// for 12. Number 0 has none, and its title stays whole.
TEST(BookIndex, TitleCaptionDropsTheListSuffix) {
    EXPECT_EQ(titleCaption("introduction", 0), "introduction");
    EXPECT_EQ(titleCaption("title 5", 5), "title");
    EXPECT_EQ(titleCaption("title 12", 12), "title");
    EXPECT_EQ(titleCaption("x", 40), "");  // shorter than its suffix: nothing left, no crash
}

// Pages hold four lines, so 8 lines fill two and a ninth opens a third. The heights fit 14 for
// each page plus 4 (3 * 14 + 4 = 46) and stop at 144, the height for ten pages.
TEST(BookIndex, PagesAndPageListHeight) {
    EXPECT_EQ(pageCount(0), 0);
    EXPECT_EQ(pageCount(9), 3);
    EXPECT_EQ(pageCount(8), 2);
    EXPECT_EQ(pagesListHeight(3), 46);
    EXPECT_EQ(pagesListHeight(9), 130);
    EXPECT_EQ(pagesListHeight(40), 144);
}

// A slash-separated line, the field to read counted from 1, and the number expected back.
struct SharhCase {
    const char* line;
    int n, value;
};
// GoogleTest finds this by argument lookup and prints the line and field of a failing case instead
// of the raw bytes of the struct.
void PrintTo(const SharhCase& c, std::ostream* os) { *os << '"' << c.line << "\" #" << c.n; }
class SharhLinesNumber : public ::testing::TestWithParam<SharhCase> {};
TEST_P(SharhLinesNumber, ReadsTheNthFieldOrNoCommentary) {
    const SharhCase c = GetParam();
    EXPECT_EQ(GetSharhLinesNumber(c.line, c.n), c.value) << c.line << " #" << c.n;
}
// A missing, empty or non-numeric field gives 0, but a negative number comes back as it stands, so
// a caller has to test for values below 1, not just for 0.
INSTANTIATE_TEST_SUITE_P(Cases, SharhLinesNumber,
                         ::testing::Values(SharhCase{"1/14/30/52", 1, 1}, SharhCase{"1/14/30/52", 3, 30},
                                           SharhCase{"1/14/30/52", 4, 52},
                                           SharhCase{"1/14/30/52", 5, 0},   // fewer fields than pages
                                           SharhCase{"1//30", 2, 0},        // empty field
                                           SharhCase{"1/x4/30", 2, 0},      // not a number
                                           SharhCase{"1/-3/30", 2, -3},     // negative: no commentary
                                           SharhCase{"", 1, 0}));

TEST(BookIndex, WordLinksOfTwentyThreeCharactersGiveThreeOccurrences) {
    // Characters 2-6, 8-12 and 14-18; the last five characters make no whole field.
    EXPECT_EQ(occurrenceNumbers("/00012/00345/06789/0001"), (std::vector<int>{12, 345, 6789}));
    // Fields are found by position, so a bad one is dropped without shifting the next: 0x345 fills
    // characters 8-12 and 06789 is still read from 14-18.
    EXPECT_EQ(occurrenceNumbers("/00012/0x345/06789"), (std::vector<int>{12, 6789}));
    EXPECT_TRUE(occurrenceNumbers("/0001").empty());
}

TEST(BookIndex, LineOfAWordPlaceGivesPageAndRow) {
    EXPECT_EQ(pageOfLine(8), 1);
    EXPECT_EQ(rowOfLine(8), 4);
    EXPECT_EQ(pageOfLine(9), 2);
    EXPECT_EQ(rowOfLine(9), 1);
    EXPECT_EQ(pageOfLine(1), 0);
    EXPECT_EQ(rowOfLine(1), 1);
}

TEST(BookIndex, SubSubjectsAndPlacesSkipMalformedFields) {
    EXPECT_EQ(subSubjectNumbers("12/40/41"), (std::vector<int>{12, 40, 41}));
    EXPECT_EQ(subSubjectNumbers("12//x/0/41"), (std::vector<int>{12, 41}));
    // Dashes part the places and a slash parts supplication from page. Dropped here are x/2 (not a
    // number), 4 (no page) and 5/0 (page zero).
    const auto places = subjectPlaces("3/2-17/1-x/2-4-5/0");
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].doaa, 3);
    EXPECT_EQ(places[0].page, 2);
    EXPECT_EQ(places[1].doaa, 17);
    EXPECT_EQ(places[1].page, 1);
}

// Padding gives numbers up to 9999 a prefix of one width, which the list search can then skip by
// length.
TEST(BookIndex, SubSubjectSevenIsShownFromItsFourDigitEntry) {
    EXPECT_EQ(subSubjectEntry(7, "name"), "0007name");
    EXPECT_EQ(subSubjectEntry(1234, "n"), "1234n");
}

TEST(BookIndex, PlaceEntriesCarryTheirNumbers) {
    const std::string e = subjectPlaceEntry({12, 3}, "T");
    int doaa = -1;
    std::string shown;
    ASSERT_TRUE(splitPlaceEntry(e, doaa, shown));
    EXPECT_EQ(doaa, 12);
    EXPECT_EQ(shown, "3" + text::pageCaption() + " / T");
    EXPECT_EQ(leadingNumber(shown), 3);
    EXPECT_EQ(wordPlaceEntry(8, "T"), "2" + text::pageCaption() + " / T");
    EXPECT_FALSE(splitPlaceEntry("no number", doaa, shown));
}

// Glyph text of typed keys (display order), as index entries and queries are.
std::string glyphs(const char* keys) { return text::Convert3(keys); }

// The search starts after the given index, so -1 begins at the top and passing each result back in
// walks through the hits.
TEST(ListSearch, FindsTheNextEntryAndEndsAfterTheLast) {
    const std::string word = glyphs("hf,hf"), other = glyphs("lk");
    // Entry 0 has the word after another one, entry 1 lacks it, and entry 2 has one more key
    // beside it, so a hit need not be a whole word or the whole entry.
    const std::vector<std::string> entries{other + " " + word, other, glyphs("whf,hf"), word};
    const std::string q = glyphs("hf,");
    EXPECT_EQ(findNextEntry(entries, -1, q, text::AlefMatching::Fold), 0);
    EXPECT_EQ(findNextEntry(entries, 0, q, text::AlefMatching::Fold), 2);
    EXPECT_EQ(findNextEntry(entries, 2, q, text::AlefMatching::Fold), 3);
    EXPECT_EQ(findNextEntry(entries, 3, q, text::AlefMatching::Fold), -1);  // past the last entry
    EXPECT_EQ(findNextEntry(entries, -1, glyphs("sss"), text::AlefMatching::Fold), -1);
    // The 4-digit prefix of a sub-subject is not searched.
    EXPECT_EQ(findNextEntry({"0007" + other, "0008" + word}, -1, glyphs("hf"), text::AlefMatching::Fold, 4), 1);
}

}  // namespace
}  // namespace book
