// The texts files' record rules, the order of the animated sayings and the English wrap.
#include <gtest/gtest.h>

#include <set>

#include "readers/title_texts.h"

namespace readers {
namespace {

using Lines = std::vector<QByteArray>;

struct BodyCase {
    const char* name;
    // The lines of a whole texts file: each record is a header holding the title's number, its
    // lines, then a "#" line.
    Lines texts;
    int title;
    // Expected result, without the header or the terminator.
    Lines body;
};

class TitleBody : public ::testing::TestWithParam<BodyCase> {};

TEST_P(TitleBody, TakesTheLinesBetweenHeaderAndTerminator) {
    const BodyCase& c = GetParam();
    EXPECT_EQ(titleBody(c.texts, c.title), c.body);
}

// The terminator is searched for after the header, so in TerminatorAfterTheHeaderOnly the "#" on
// the first line is passed over and the body is "a". A record that never meets a terminator gives
// an empty body, not the rest of the file.
INSTANTIATE_TEST_SUITE_P(
    Records, TitleBody,
    ::testing::Values(
        BodyCase{"Plain", {"- 1 $", "a", "b", "#", "- 2 $", "c", "#"}, 2, {"c"}},
        BodyCase{"HeaderWithinALine", {"x - 1 $ y", "a", "#"}, 1, {"a"}},
        // Title 1's header is not found inside title 11's.
        BodyCase{"OneIsNotEleven", {"- 11 $", "eleven", "#", "- 1 $", "one", "#"}, 1, {"one"}},
        BodyCase{"EmptyBody", {"- 1 $", "#", "- 2 $", "c", "#"}, 1, {}},
        // No header: from line 1 up to the first terminator of the file.
        BodyCase{"MissingHeader", {"- 1 $", "a", "b", "#", "- 2 $", "c", "#"}, 9, {"a", "b"}},
        BodyCase{"MissingHeaderTerminatorFirst", {"#", "a", "#"}, 3, {}},
        BodyCase{"NoTerminator", {"- 1 $", "a", "b"}, 1, {}},
        BodyCase{"TerminatorAfterTheHeaderOnly", {"#", "- 2 $", "a", "#"}, 2, {"a"}},
        BodyCase{"EmptyFile", {}, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SayingOrder, IsAPermutationOfOneToThirteen) {
    // Fixed seeds make a failing order repeatable.
    for (unsigned seed : {1u, 2u, 77u, 12345u}) {
        std::mt19937 random(seed);
        const std::vector<int> order = makeSayingOrder(random);
        ASSERT_EQ(order.size(), 13u);
        // A set drops duplicates, so thirteen entries that still cover 1 to 13 mean each number
        // occurs exactly once.
        EXPECT_EQ(std::set<int>(order.begin(), order.end()), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}))
            << "seed " << seed;
    }
}

TEST(SayingOrder, StepsWrapRoundBothWays) {
    EXPECT_EQ(nextSaying(13), 1);
    EXPECT_EQ(nextSaying(1), 2);
    EXPECT_EQ(previousSaying(1), 13);
    EXPECT_EQ(previousSaying(13), 12);
}

struct WrapCase {
    const char* name;
    Lines paragraphs;
    int width;
    Lines lines;
};

class WrapGreedy : public ::testing::TestWithParam<WrapCase> {};

// Every character is 1 pixel wide, so the widths are easy to read off.
TEST_P(WrapGreedy, BreaksAtSpacesWithinTheWidth) {
    const WrapCase& c = GetParam();
    // The measure is passed in, so the wrap needs no font here. The width is inclusive: "ab cd"
    // measures 5 and fits in 5.
    EXPECT_EQ(wrapGreedy(c.paragraphs, c.width, [](std::string_view s) { return static_cast<double>(s.size()); }), c.lines);
}

// A word wider than the line is cut, and its tail can share a line with the next word: "abcdefg h"
// at width 3 gives "abc", "def", then "g h". In "a bcdefg" the line "a" is closed first, although
// "a b" would fit.
INSTANTIATE_TEST_SUITE_P(
    Lines, WrapGreedy,
    ::testing::Values(WrapCase{"Fits", {"ab cd"}, 5, {"ab cd"}},
                      WrapCase{"BreaksBeforeTheWordThatOverflows", {"ab cd ef"}, 5, {"ab cd", "ef"}},
                      WrapCase{"EachParagraphStartsALine", {"ab", "cd"}, 10, {"ab", "cd"}},
                      WrapCase{"EmptyParagraphIsAnEmptyLine", {"ab", "", "cd"}, 10, {"ab", "", "cd"}},
                      WrapCase{"LongWordBrokenBetweenCharacters", {"abcdefg h"}, 3, {"abc", "def", "g h"}},
                      WrapCase{"LongWordAfterText", {"a bcdefg"}, 3, {"a", "bcd", "efg"}},
                      WrapCase{"RunsOfSpacesBreakOnce", {"ab   cd"}, 5, {"ab cd"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace readers
