// Permutations, the puzzle picture cycle, the clock text and the shake path.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "games/game_commons.h"
#include "games/quake.h"

namespace games {
namespace {

// Checks the helpers the games share: random permutations of 1 to n, the cycle of puzzle pictures,
// the clock text and the path of the window shake. The random helpers take the generator from the
// caller, so fixed seeds make each run repeatable. PictureCycle keeps its order and position
// between calls, which is why its tests use one object for many games. The shake path is a plain
// list of points and is checked without a window.
class Permutations : public ::testing::TestWithParam<int> {};

TEST_P(Permutations, HoldEachNumberOnce) {
    const int n = GetParam();
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        std::vector<int> p = MakeRandom(random, n);
        ASSERT_EQ(static_cast<int>(p.size()), n);
        // Once sorted, a permutation must equal 1, 2, ..., n; a missing, repeated or out-of-range
        // number would each break the equality.
        std::sort(p.begin(), p.end());
        std::vector<int> expected(static_cast<std::size_t>(n));
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(p, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Permutations, ::testing::Values(1, 16, 22, 25, 40));

TEST(Permutations, DifferBetweenDraws) {
    std::mt19937 random(3);
    // Both calls advance the same generator. Their evaluation order is unspecified, but an
    // inequality does not depend on it.
    EXPECT_NE(MakeRandom(random, 40), MakeRandom(random, 40));
}

TEST(PictureCycle, PlaysAllTwentyTwoBeforeARepeat) {
    std::mt19937 random(11);
    PictureCycle cycle;
    for (int c = 0; c < 3; ++c) {
        // A new set for each cycle: a picture may come back in the next 22 games, but not within
        // the same 22.
        std::set<QString> seen;
        for (int game = 0; game < PictureCycle::kPictures; ++game) {
            const QString pic = cycle.next(random);
            EXPECT_TRUE(seen.insert(pic).second) << "repeat in a cycle: " << pic.toStdString();
            const int n = pic.mid(1).toInt();
            EXPECT_TRUE(pic.startsWith('S') && n >= 101 && n <= 122) << pic.toStdString();
        }
        EXPECT_EQ(seen.size(), 22u);
    }
}

TEST(PictureCycle, TwentyThirdGameDrawsANewOrder) {
    std::mt19937 random(5);
    PictureCycle cycle;
    for (int i = 0; i < 22; ++i) cycle.next(random);
    // Copied, because the next call replaces the order inside the cycle.
    const std::vector<int> first = cycle.order();
    EXPECT_EQ(cycle.position(), 22);
    cycle.next(random);
    EXPECT_EQ(cycle.position(), 1);
    EXPECT_NE(cycle.order(), first);  // with this seed the fresh order differs
}

TEST(ClockText, DecimalWithoutLeadingZeros) {
    // Parts are not padded and leading zero parts are dropped: 249 = 4 * 60 + 9 gives "4:9", and
    // 3725 = 3600 + 2 * 60 + 5 gives "1:2:5".
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {59, "59"}, {60, "1:0"}, {249, "4:9"}, {300, "5:0"}, {3599, "59:59"},
        {3600, "1:0:0"}, {3725, "1:2:5"}, {7322, "2:2:2"},
    };
    for (auto [n, text] : cases) EXPECT_EQ(clockText(n), QString(text)) << n;
}

TEST(QuakePath, OnlyEvenCoordinatesAndAmplitudeTen) {
    const auto path = quakePath(100, 50);
    ASSERT_FALSE(path.empty());
    int minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
    for (const QPoint& p : path) {
        EXPECT_EQ(p.x() % 2, 0);
        EXPECT_EQ(p.y() % 2, 0);
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    EXPECT_EQ(minX, 90);
    EXPECT_EQ(maxX, 110);
    EXPECT_EQ(minY, 40);
    EXPECT_EQ(maxY, 60);
    // The first sweep moves only the left edge, from L - 10 upward.
    EXPECT_EQ(path.front(), QPoint(90, 50));
    EXPECT_EQ(path[1], QPoint(92, 50));
}

// An odd edge ends on the even number below it, also for negatives: 113 gives 112 and -3 gives -4,
// not -2.
TEST(QuakePath, EndsInPlaceAtEvenEdgesAndOnePixelLessAtOdd) {
    const struct {
        int left, top;
        QPoint end;
    } cases[] = {
        {112, 84, {112, 84}}, {113, 84, {112, 84}}, {112, 85, {112, 84}}, {113, 85, {112, 84}},
        {-3, 0, {-4, 0}},
    };
    for (const auto& c : cases) {
        const auto path = quakePath(c.left, c.top);
        EXPECT_EQ(path.back(), c.end) << c.left << "," << c.top;
    }
}

}  // namespace
}  // namespace games
