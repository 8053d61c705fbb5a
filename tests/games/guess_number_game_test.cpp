// The rules of the number guessing game: the secret, the cards, placing and grading rows.
#include <gtest/gtest.h>

#include <set>

#include "games/guess_number_game.h"

namespace games {
namespace {

using Outcome = GuessNumberGame::Outcome;
// A known secret for the rule tests, set through setSecret in place of a random draw. It lacks 5
// and 6, so 5 serves as a card that does not exist. The row 1, 2, 3, 4, 7, 8, 9 used below has the
// right digits but matches only in column 6, which makes it a valid failing row.
constexpr std::array<int, 7> kSecret{4, 9, 1, 7, 3, 8, 2};

// Fills the current row with `digits` (column order); the outcome of the last placement.
Outcome playRow(GuessNumberGame& g, const std::array<int, 7>& digits) {
    // Open is also what a refused placement returns, so a row that contains a refused card shows
    // up only as a last outcome other than the expected one.
    Outcome o = Outcome::Open;
    const int row = g.AttemptRow();
    for (int c = 1; c <= 7; ++c) o = g.place(digits[static_cast<std::size_t>(c - 1)], row, c);
    return o;
}

TEST(GuessNumberGame, SecretHasSevenDifferentDigitsOneToNine) {
    std::mt19937 random(1);
    GuessNumberGame g;
    for (int i = 0; i < 200; ++i) {
        g.newGame(random);
        std::set<int> seen(g.SecretDigits().begin(), g.SecretDigits().end());
        // A set drops duplicates, so a size of 7 means that the seven digits differ; its first and
        // last elements are then the smallest and largest digit.
        EXPECT_EQ(seen.size(), 7u);
        EXPECT_GE(*seen.begin(), 1);
        EXPECT_LE(*seen.rbegin(), 9);
        const auto cards = g.cards();
        EXPECT_TRUE(std::is_sorted(cards.begin(), cards.end()));
        EXPECT_EQ(std::set<int>(cards.begin(), cards.end()), seen);
    }
}

TEST(GuessNumberGame, PlacementRules) {
    GuessNumberGame g;
    g.setSecret(kSecret);
    EXPECT_FALSE(g.canPlace(4, 2, 1)) << "another row";
    EXPECT_FALSE(g.canPlace(5, 1, 1)) << "no such card";
    EXPECT_EQ(g.place(4, 1, 1), Outcome::Open);
    EXPECT_FALSE(g.canPlace(9, 1, 1)) << "filled cell";
    EXPECT_FALSE(g.canPlace(4, 1, 2)) << "card used in this row";
    // The refused placement reports Open like an accepted one; only the cell, still 0, shows that
    // nothing was placed.
    EXPECT_EQ(g.place(4, 1, 2), Outcome::Open);
    EXPECT_EQ(g.cell(1, 2), 0);
}

TEST(GuessNumberGame, FailedRowGivesTheCardsBackAndMovesOn) {
    GuessNumberGame g;
    g.setSecret(kSecret);
    EXPECT_EQ(playRow(g, {1, 2, 3, 4, 7, 8, 9}), Outcome::RowFailed);
    EXPECT_EQ(g.AttemptRow(), 2);
    // cardUsed takes the card's position 1 to 7, not its digit.
    for (int card = 1; card <= 7; ++card) EXPECT_FALSE(g.cardUsed(card));
    EXPECT_TRUE(g.rightPlace(1, 6));   // 8 is in column 6
    EXPECT_FALSE(g.rightPlace(1, 1));
}

TEST(GuessNumberGame, GradeByAttempt) {
    const std::pair<int, int> grades[] = {{1, 6}, {2, 6}, {3, 5}, {4, 4}, {5, 3}};
    for (auto [attempt, kind] : grades) {
        GuessNumberGame g;
        g.setSecret(kSecret);
        for (int i = 1; i < attempt; ++i) ASSERT_EQ(playRow(g, {1, 2, 3, 4, 7, 8, 9}), Outcome::RowFailed);
        EXPECT_EQ(playRow(g, kSecret), Outcome::Won) << attempt;
        // A win moves AttemptRow on as well, so the winning row is one less: after a win in row 5
        // it is 6, and gradeFor(5) gives 3.
        EXPECT_EQ(GuessNumberGame::gradeFor(g.AttemptRow() - 1), kind) << attempt;
        EXPECT_TRUE(g.finished());
    }
}

TEST(GuessNumberGame, FifthFailedRowLosesAndKeepsTheCardsUsed) {
    GuessNumberGame g;
    g.setSecret(kSecret);
    for (int i = 1; i <= 4; ++i) ASSERT_EQ(playRow(g, {1, 2, 3, 4, 7, 8, 9}), Outcome::RowFailed);
    EXPECT_EQ(playRow(g, {1, 2, 3, 4, 7, 8, 9}), Outcome::Lost);
    // One past the last row, so no row is open any more.
    EXPECT_EQ(g.AttemptRow(), 6);
    for (int card = 1; card <= 7; ++card) EXPECT_TRUE(g.cardUsed(card));
    EXPECT_FALSE(g.canPlace(1, 5, 1));
}

TEST(GuessNumberGame, SelectionSortGivesAscendingCards) {
    EXPECT_EQ(GuessNumberGame::GetSortNumber({9, 1, 8, 2, 7, 3, 6}), (std::array<int, 7>{1, 2, 3, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace games
