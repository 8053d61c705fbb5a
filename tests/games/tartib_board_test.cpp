// The ordering puzzle's rules: selecting and swapping, the hard mode's empty cell and slides, the arrow keys,
// when the picture counts as restored, and the two clocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "games/tartib_board.h"

namespace games {
namespace {

using Mode = TartibBoard::Mode;
using Click = TartibBoard::Click;
using Arrow = TartibBoard::Arrow;

std::vector<int> identity() {
    std::vector<int> a(25);
    std::iota(a.begin(), a.end(), 1);
    return a;
}

// The identity arrangement with the tiles in cells a and b exchanged.
std::vector<int> swapped(int a, int b) {
    std::vector<int> v = identity();
    std::swap(v[static_cast<std::size_t>(a - 1)], v[static_cast<std::size_t>(b - 1)]);
    return v;
}

std::vector<int> movable(const TartibBoard& b) {
    std::vector<int> out;
    for (int n = 1; n <= 25; ++n)
        if (b.Movable(n))
            out.push_back(n);
    return out;
}

TEST(TartibBoard, ClickingTheSelectedTileAgainDeselectsWithoutAMove) {
    TartibBoard b;
    b.newArrangement(swapped(3, 4), Mode::Easy, false);
    EXPECT_EQ(b.click(3), Click::Selected);
    EXPECT_EQ(b.SelectedTile(), 4);
    EXPECT_EQ(b.click(3), Click::Deselected);
    EXPECT_EQ(b.SelectedTile(), 0);
    EXPECT_EQ(b.moves(), 0);
}

TEST(TartibBoard, SwapRestoringThePictureEndsTheGame) {
    TartibBoard b;
    b.newArrangement(swapped(3, 4), Mode::Easy, false);
    EXPECT_FALSE(b.solved());
    b.click(4);
    EXPECT_EQ(b.click(3), Click::Swapped);
    EXPECT_EQ(b.moves(), 1);
    EXPECT_TRUE(b.solved());
    EXPECT_FALSE(b.running());
    EXPECT_EQ(b.click(1), Click::Nothing);
}

TEST(TartibBoard, RestoredPictureIsNoticedOnlyAfterAMove) {
    // An arrangement that starts solved is played on until a swap leaves it solved.
    TartibBoard b;
    b.newArrangement(identity(), Mode::Easy, false);
    EXPECT_TRUE(b.running());
    b.click(1);
    b.click(2);
    EXPECT_TRUE(b.running());
    b.click(1);
    b.click(2);
    EXPECT_FALSE(b.running());
    EXPECT_EQ(b.moves(), 2);
}

struct EmptyCellCase {
    bool emptyLast;
    int blank;
    std::vector<int> movable;
};

class HardStart : public ::testing::TestWithParam<EmptyCellCase> {};

TEST_P(HardStart, TakesOutTheTileOfTheEmptyCell) {
    const EmptyCellCase& c = GetParam();
    std::mt19937 random(9);
    std::vector<int> arrangement(25);
    std::iota(arrangement.begin(), arrangement.end(), 1);
    std::shuffle(arrangement.begin(), arrangement.end(), random);
    TartibBoard b;
    b.newArrangement(arrangement, Mode::Hard, c.emptyLast);
    EXPECT_EQ(b.Blank(), c.blank);
    EXPECT_EQ(b.cell(c.blank), c.blank) << "the empty cell stands for its own missing tile";
    EXPECT_FALSE(b.shown(c.blank));
    EXPECT_EQ(movable(b), c.movable);
    // The other tiles are where the arrangement put them, but for the one that traded places with the missing
    // tile.
    std::multiset<int> tiles;
    for (int n = 1; n <= 25; ++n)
        tiles.insert(b.cell(n));
    EXPECT_EQ(tiles.size(), 25u);
    EXPECT_EQ(std::set<int>(tiles.begin(), tiles.end()).size(), 25u);
    EXPECT_EQ(b.Seconds(), 0);
}

INSTANTIATE_TEST_SUITE_P(Corners, HardStart,
                         ::testing::Values(EmptyCellCase{false, 1, {2, 6}},
                                           EmptyCellCase{true, 25, {20, 24}}));

TEST(TartibBoard, SeededHardGamesEmptyBothCorners) {
    std::mt19937 random(17);
    std::set<int> blanks;
    for (int i = 0; i < 40; ++i) {
        TartibBoard b;
        b.newArrangement(random, Mode::Hard);
        blanks.insert(b.Blank());
        ASSERT_EQ(b.cell(b.Blank()), b.Blank());
    }
    EXPECT_EQ(blanks, (std::set<int>{1, 25}));
}

// On a board five cells wide, slides can restore the picture exactly when the tiles, read cell by cell with
// the empty cell left out, hold an even number of inversions (the empty cell has to end where it started).
bool restorableBySliding(const TartibBoard& b) {
    std::vector<int> tiles;
    for (int n = 1; n <= 25; ++n)
        if (n != b.Blank())
            tiles.push_back(b.cell(n));
    int inversions = 0;
    for (std::size_t i = 0; i < tiles.size(); ++i)
        for (std::size_t j = i + 1; j < tiles.size(); ++j)
            inversions += tiles[i] > tiles[j];
    return inversions % 2 == 0;
}

TEST(TartibBoard, EveryHardDealCanBeRestored) {
    std::mt19937 random(23);
    for (int i = 0; i < 2000; ++i) {
        TartibBoard b;
        b.newArrangement(random, Mode::Hard);
        ASSERT_TRUE(restorableBySliding(b)) << "deal " << i;
        // The arrangement still says where each tile was put (the missing tile traded with the corner's).
        for (int tile = 1; tile <= 25; ++tile) {
            const int put = b.Arrangement()[static_cast<std::size_t>(tile - 1)];
            if (tile != b.Blank() && b.cell(put) != tile) {
                ASSERT_EQ(put, b.Blank()) << "deal " << i;
            }
        }
    }
}

TEST(TartibBoard, UnrestorableDealIsMendedByOneExchange) {
    // Tiles 2 and 3 exchanged with cell 1 empty: no sequence of slides could ever restore that.
    TartibBoard b;
    b.newArrangement(swapped(2, 3), Mode::Hard, false);
    EXPECT_TRUE(restorableBySliding(b));
    EXPECT_EQ(b.Blank(), 1);
    EXPECT_EQ(b.Arrangement(), identity());
    b.click(2);
    b.click(1);
    EXPECT_TRUE(b.solved());
    // Easy mode swaps any two tiles, so every deal stays as drawn.
    b.newArrangement(swapped(2, 3), Mode::Easy, false);
    EXPECT_EQ(b.cell(2), 3);
}

TEST(TartibBoard, SlidesFollowTheEmptyCellWithoutWrapping) {
    TartibBoard b;
    b.newArrangement(identity(), Mode::Hard, false);
    EXPECT_EQ(b.click(7), Click::Nothing) << "not next to the empty cell";
    for (int n : {2, 3, 4, 5})
        ASSERT_EQ(b.click(n), Click::Slid) << n;
    EXPECT_EQ(b.Blank(), 5);
    EXPECT_EQ(movable(b), (std::vector<int>{4, 10})) << "cell 6 begins the next row";
    EXPECT_EQ(b.cell(1), 2);
    EXPECT_TRUE(b.shown(1));
    EXPECT_FALSE(b.shown(5));
    EXPECT_EQ(b.moves(), 4);
    EXPECT_EQ(b.click(6), Click::Nothing);
}

TEST(TartibBoard, SlidingBackRestoresThePicture) {
    TartibBoard b;
    b.newArrangement(identity(), Mode::Hard, true);
    b.click(24);
    EXPECT_TRUE(b.running());
    b.click(25);
    EXPECT_TRUE(b.solved());
    EXPECT_FALSE(b.running());
}

struct ArrowCase {
    bool emptyLast;
    Arrow arrow;
    int source;
};

class ArrowKeys : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowKeys, NameTheNeighbourThatSlidesIn) {
    const ArrowCase& c = GetParam();
    TartibBoard b;
    b.newArrangement(identity(), Mode::Hard, c.emptyLast);
    EXPECT_EQ(b.arrowSource(c.arrow), c.source);
}

INSTANTIATE_TEST_SUITE_P(Corners, ArrowKeys,
                         ::testing::Values(ArrowCase{false, Arrow::Left, 2}, ArrowCase{false, Arrow::Up, 6},
                                           ArrowCase{false, Arrow::Right, 0},
                                           ArrowCase{false, Arrow::Down, 0},
                                           ArrowCase{true, Arrow::Right, 24},
                                           ArrowCase{true, Arrow::Down, 20}, ArrowCase{true, Arrow::Left, 0},
                                           ArrowCase{true, Arrow::Up, 0}));

TEST(TartibBoard, ArrowsAtTheRowEndDoNotWrap) {
    TartibBoard b;
    b.newArrangement(identity(), Mode::Hard, false);
    for (int n : {2, 3, 4, 5})
        b.click(n); // the empty cell at the end of the first row
    EXPECT_EQ(b.arrowSource(Arrow::Left), 0);
    EXPECT_EQ(b.arrowSource(Arrow::Right), 4);
}

TEST(TartibBoard, ArrowsDoNothingInEasyMode) {
    TartibBoard b;
    b.newArrangement(identity(), Mode::Easy, false);
    for (Arrow a : {Arrow::Left, Arrow::Up, Arrow::Right, Arrow::Down})
        EXPECT_EQ(b.arrowSource(a), 0);
}

TEST(TartibBoard, EasyClockRunsOutAtThe301stTickHardCountsUp) {
    TartibBoard easy;
    easy.newArrangement(identity(), Mode::Easy, false);
    EXPECT_EQ(easy.tick().shown, 300);
    for (int i = 2; i <= 300; ++i)
        ASSERT_FALSE(easy.tick().timeUp);
    EXPECT_TRUE(easy.tick().timeUp);
    EXPECT_FALSE(easy.running());

    TartibBoard hard;
    hard.newArrangement(identity(), Mode::Hard, false);
    for (int i = 0; i < 4000; ++i)
        ASSERT_FALSE(hard.tick().timeUp);
    EXPECT_EQ(hard.tick().shown, 4000);
    EXPECT_TRUE(hard.running());
}

} // namespace
} // namespace games
