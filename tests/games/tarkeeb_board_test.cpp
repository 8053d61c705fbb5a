// The picture puzzle's rules: what a drop may do, when the game ends and how, the spare's walk and the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "games/tarkeeb_board.h"

namespace games {
namespace {

constexpr int kSpare = TarkeebBoard::kSpare;

// Offers the tiles in the order 1..25.
std::vector<int> inOrder() {
    std::vector<int> order(25);
    std::iota(order.begin(), order.end(), 1);
    return order;
}

// Places every tile offered on the spare into `cellOf(tile)`, in the offer order, stopping after `count`.
void placeOffered(TarkeebBoard& b, int count, const std::function<int(int)>& cellOf) {
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(b.drop(kSpare, cellOf(b.spareTile()))) << i;
}

TEST(TarkeebBoard, SeededGameOffersEveryTileOnce) {
    std::mt19937 random(42);
    TarkeebBoard b;
    b.newGame(random);
    std::vector<int> seen = b.TileOrder();
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, inOrder());
    EXPECT_EQ(b.spareTile(), b.TileOrder()[0]);
    EXPECT_EQ(b.Seconds(), 300);
}

TEST(TarkeebBoard, EveryTileInItsCellWinsOnTheLastPlacement) {
    std::mt19937 random(5);
    TarkeebBoard b;
    b.newGame(random);
    placeOffered(b, 24, [](int t) { return t; });
    EXPECT_EQ(b.outcome(), TarkeebBoard::Outcome::Open);
    placeOffered(b, 1, [](int t) { return t; });
    EXPECT_EQ(b.outcome(), TarkeebBoard::Outcome::Solved);
    EXPECT_TRUE(b.AllPlaced());
    EXPECT_FALSE(b.running());
    EXPECT_EQ(b.spareTile(), 0);
    EXPECT_EQ(b.moves(), 25);
}

TEST(TarkeebBoard, LastCellFilledWithATileOutOfPlaceLosesAtOnce) {
    TarkeebBoard b;
    b.newGame(inOrder());
    // Tiles 1 and 2 change cells; everything else in place.
    placeOffered(b, 25, [](int t) { return t == 1 ? 2 : t == 2 ? 1 : t; });
    EXPECT_EQ(b.outcome(), TarkeebBoard::Outcome::Wrong);
    EXPECT_FALSE(b.running());
    // The full grid cannot be rearranged: no cell is empty and the game is over.
    EXPECT_FALSE(b.drop(1, 2));
}

TEST(TarkeebBoard, CompletingThePictureByAMoveInsideTheGridDoesNotEndIt) {
    TarkeebBoard b;
    b.newGame(inOrder());
    ASSERT_TRUE(b.drop(kSpare, 25));              // tile 1 parked in cell 25
    placeOffered(b, 23, [](int t) { return t; }); // tiles 2..24 in place; tile 25 waits on the spare
    ASSERT_EQ(b.spareTile(), 25);
    ASSERT_TRUE(b.drop(25, 1)); // tile 1 moved home: 24 tiles in place, the grid not full
    EXPECT_TRUE(b.running());
    ASSERT_TRUE(b.drop(kSpare, 25));
    EXPECT_EQ(b.outcome(), TarkeebBoard::Outcome::Solved);
}

TEST(TarkeebBoard, DropsOntoOccupiedCellsOrFromEmptyCellsChangeNothing) {
    TarkeebBoard b;
    b.newGame(inOrder());
    ASSERT_TRUE(b.drop(kSpare, 7)); // tile 1
    ASSERT_TRUE(b.drop(kSpare, 8)); // tile 2
    struct Case {
        int source, target;
    };
    for (const Case c : {Case{kSpare, 7}, Case{7, 8}, Case{3, 9}, Case{7, 0}, Case{7, 26}, Case{0, 9}}) {
        EXPECT_FALSE(b.drop(c.source, c.target)) << c.source << " -> " << c.target;
    }
    EXPECT_EQ(b.cell(7), 1);
    EXPECT_EQ(b.cell(8), 2);
    EXPECT_EQ(b.cell(9), 0);
    EXPECT_EQ(b.spareTile(), 3);
    EXPECT_EQ(b.moves(), 2);
}

TEST(TarkeebBoard, MoveCounterCountsPlacementsAndMovesWithinTheGrid) {
    TarkeebBoard b;
    b.newGame(inOrder());
    ASSERT_TRUE(b.drop(kSpare, 10));
    ASSERT_TRUE(b.drop(10, 11));
    ASSERT_TRUE(b.drop(11, 1));
    EXPECT_EQ(b.moves(), 3);
    EXPECT_EQ(b.cell(1), 1);
    EXPECT_EQ(b.cell(10), 0);
}

TEST(TarkeebBoard, SpareWalksOverThePlacedTilesBothWaysWithWrapping) {
    TarkeebBoard b;
    b.newGame({3, 1, 4, 5, 9, 2, 6, 8, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25});
    ASSERT_TRUE(b.drop(kSpare, 3)); // 3 placed, the spare moves on to 1
    EXPECT_EQ(b.spareTile(), 1);
    ASSERT_TRUE(b.drop(kSpare, 1));
    EXPECT_EQ(b.spareTile(), 4);
    b.previous(); // back over the placed 1 and 3, wrapping to the last entry
    EXPECT_EQ(b.CurSpare(), 25);
    b.next();
    EXPECT_EQ(b.spareTile(), 4);
}

TEST(TarkeebBoard, WithOneTileLeftTheSpareKeepsIt) {
    TarkeebBoard b;
    b.newGame(inOrder());
    placeOffered(b, 12, [](int t) { return t; });
    b.next(); // skip tile 13 for now
    placeOffered(b, 12, [](int t) { return t; });
    ASSERT_EQ(b.spareTile(), 13);
    b.next();
    EXPECT_EQ(b.spareTile(), 13);
    b.previous();
    EXPECT_EQ(b.spareTile(), 13);
}

TEST(TarkeebBoard, ClockShowsFiveMinutesFirstAndRunsOutAtThe301stTick) {
    TarkeebBoard b;
    b.newGame(inOrder());
    EXPECT_EQ(b.tick().shown, 300);
    for (int i = 2; i <= 300; ++i)
        ASSERT_FALSE(b.tick().timeUp) << i;
    const TarkeebBoard::Tick last = b.tick();
    EXPECT_EQ(last.shown, 0);
    EXPECT_TRUE(last.timeUp);
    EXPECT_FALSE(b.running());
    EXPECT_FALSE(b.drop(kSpare, 1));
}

} // namespace
} // namespace games
