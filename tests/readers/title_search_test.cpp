// The title search's decisions without widgets: the step a press runs, the keys a query takes, the outline
// formulas, the end of a page, the all-titles walk and where a dropped panel rests.
#include <gtest/gtest.h>

#include "readers/title_search.h"

namespace readers {
namespace {

// Ten pixels a character: the expected places below are worked out by hand from the formulas.
int tenEach(std::string_view s) { return 10 * static_cast<int>(s.size()); }

struct StepCase {
    const char* name;
    bool englishText, englishQuery;
    const char* edit;
    const char* caption;
    const char* keys;
    SearchStep expected;
};

class FindNextStep : public testing::TestWithParam<StepCase> {};

TEST_P(FindNextStep, ChoosesTheStep) {
    const StepCase& c = GetParam();
    EXPECT_EQ(findNextStep(c.englishText, c.englishQuery, c.edit, c.caption, c.keys), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindNextStep,
    testing::Values(StepCase{"ArabicWord", false, false, "", "abc", "abc", SearchStep::ArabicWord},
                    StepCase{"ArabicPhrase", false, false, "", "ab cd", "ab cd", SearchStep::ArabicPhrase},
                    StepCase{"TrailingSpaceIsStillAWord", false, false, "", "abc ", "abc ", SearchStep::ArabicWord},
                    StepCase{"NothingTyped", false, false, "", "", "", SearchStep::None},
                    // Keys that make no glyph leave the caption empty: nothing to search.
                    StepCase{"KeysWithoutCaption", false, false, "", "", "x", SearchStep::None},
                    StepCase{"EnglishWord", true, true, "patience", "", "", SearchStep::EnglishWord},
                    StepCase{"EnglishPhrase", true, true, " hope and ", "", "", SearchStep::EnglishPhrase},
                    StepCase{"EnglishSpacesOnlyIsAWord", true, true, "   ", "", "", SearchStep::EnglishWord},
                    StepCase{"EnglishEmpty", true, true, "", "", "", SearchStep::None},
                    // Only one of the two English conditions: nothing is searched, not even the Arabic query.
                    StepCase{"EnglishTextArabicQuery", true, false, "", "abc", "abc", SearchStep::None},
                    StepCase{"EnglishQueryArabicText", false, true, "patience", "abc", "abc", SearchStep::None}),
    [](const testing::TestParamInfo<StepCase>& i) { return std::string(i.param.name); });

TEST(QueryCharacters, SixKeysAndControlCharactersAreNeverTaken) {
    for (char c : std::string("JBGTUb\b\r\x1b\x01")) EXPECT_FALSE(takesQueryCharacter(c)) << int(c);
    for (char c : std::string("hjgtuL ,.1aZ")) EXPECT_TRUE(takesQueryCharacter(c)) << c;
}

struct OutlineCase {
    const char* name;
    const char* line;  // as stored (display order for Arabic)
    int offset;
    const char* hit;
    const char* firstPart;
    bool spills;
    bool phrase;
    OutlineBox first;
    std::optional<OutlineBox> second;
};

class ArabicOutlines : public testing::TestWithParam<OutlineCase> {};

TEST_P(ArabicOutlines, FollowTheHit) {
    const OutlineCase& c = GetParam();
    ScanHit hit;
    hit.offset = c.offset;
    hit.hit = c.hit;
    hit.firstPart = c.firstPart;
    hit.spills = c.spills;
    const OutlinePlacement p = arabicOutlines(c.line, hit, c.phrase, tenEach);
    EXPECT_EQ(p.first, c.first);
    EXPECT_EQ(p.second, c.second);
}

// Reading order "xx yy zz" is stored as "zz yy xx": the text is right-aligned at 671, so a hit on "yy" has the
// three characters "zz " drawn left of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArabicOutlines,
    testing::Values(OutlineCase{"MiddleWord", "zz yy xx", 3, "yy", "yy", false, false, {621, 24}, {}},
                    OutlineCase{"FirstWordStandsRight", "zz yy xx", 0, "xx", "xx", false, false, {651, 24}, {}},
                    OutlineCase{"LastWordStandsLeft", "zz yy xx", 6, "zz", "zz", false, false, {591, 24}, {}},
                    OutlineCase{"PhraseOnOneLine", "zz yy xx", 0, "xx yy", "xx yy", false, true, {621, 54}, {}},
                    // The part on the first line ends it in reading order, so it stands at the left end; the
                    // rest stands at the right end of the second row.
                    OutlineCase{"PhraseIntoNextLine", "zz yy xx", 6, "zz ww vv", "zz", true, true, {591, 24},
                                OutlineBox{676 - 62, 62}}),
    [](const testing::TestParamInfo<OutlineCase>& i) { return std::string(i.param.name); });

TEST(EnglishOutlines, StartAfterTheCharactersBeforeTheHit) {
    ScanHit hit;
    hit.offset = 7;
    hit.hit = hit.firstPart = "words";
    const OutlinePlacement word = englishOutlines("  Some words here", "", hit, false, tenEach);
    EXPECT_EQ(word.first, (OutlineBox{203, 54}));
    EXPECT_FALSE(word.second);

    hit.offset = 13;
    hit.hit = "here more";
    hit.firstPart = "here";
    hit.spills = true;
    const OutlinePlacement phrase = englishOutlines("  Some words here", "   more text", hit, true, tenEach);
    EXPECT_EQ(phrase.first, (OutlineBox{263, 44}));
    // The second row's frame skips the next line's leading blanks.
    EXPECT_EQ(phrase.second, (OutlineBox{163, 52}));
}

TEST(PageEnd, GoesOnOnlyInTheAllTitlesScopeBeforeTheLastTitle) {
    EXPECT_EQ(pageEnd(false, SearchStep::ArabicWord, 1, 10), PageEnd::Notice);
    EXPECT_EQ(pageEnd(true, SearchStep::ArabicWord, 1, 10), PageEnd::NextTitle);
    EXPECT_EQ(pageEnd(true, SearchStep::ArabicPhrase, 9, 10), PageEnd::NextTitle);
    EXPECT_EQ(pageEnd(true, SearchStep::ArabicWord, 10, 10), PageEnd::Notice);
    EXPECT_EQ(pageEnd(true, SearchStep::EnglishWord, 1, 10), PageEnd::Notice);
    EXPECT_EQ(pageEnd(true, SearchStep::EnglishPhrase, 1, 10), PageEnd::Notice);
}

struct WalkCase {
    const char* name;
    int titleNum, count, listTop, listRow;
    NextTitle expected;
};

class SelectNextItem : public testing::TestWithParam<WalkCase> {};

TEST_P(SelectNextItem, ChoosesTheRowOfTheNextTitle) {
    const WalkCase& c = GetParam();
    EXPECT_EQ(selectNextItem(c.titleNum, c.count, c.listTop, c.listRow), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectNextItem,
    testing::Values(WalkCase{"LastTitleStays", 10, 10, 4, 6, {false, false, 4, 0}},
                    WalkCase{"NextRowDown", 2, 10, 0, 2, {true, false, 0, 3}},
                    WalkCase{"BottomRowStepsTheListDown", 6, 10, 0, 6, {true, false, 1, 6}},
                    // Scrolled away below the view (row 0): brought back into its own row first.
                    WalkCase{"ScrolledOutNearTheTop", 3, 10, 2, -1, {true, true, 0, 4}},
                    WalkCase{"ScrolledOutFurtherDown", 8, 12, 0, 8, {true, true, 3, 6}},
                    WalkCase{"ScrolledOutAtSix", 6, 10, 3, -2, {true, true, 1, 6}}),
    [](const testing::TestParamInfo<WalkCase>& i) { return std::string(i.param.name); });

struct RestCase {
    const char* name;
    QRect dropped;
    QPoint expected;
};

class KeepInside : public testing::TestWithParam<RestCase> {};

TEST_P(KeepInside, LeavesEightPixelsOnEverySide) {
    EXPECT_EQ(keepInside(GetParam().dropped, QSize(800, 600)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeepInside,
    testing::Values(RestCase{"Inside", {100, 200, 299, 173}, {100, 200}},
                    RestCase{"AtTheMargin", {8, 8, 299, 173}, {8, 8}},
                    RestCase{"PastTheRightAndBottom", {700, 550, 299, 173}, {493, 419}},
                    RestCase{"PastTheLeftAndTop", {-50, -3, 299, 173}, {8, 8}},
                    // Too wide for the room: the left and top corrections win.
                    RestCase{"WiderThanTheScreen", {300, 100, 900, 700}, {8, 8}}),
    [](const testing::TestParamInfo<RestCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace readers
