// The matching game's rules: which pieces pair, turning cards, the wrong pair cut short, and the grading.
#include <gtest/gtest.h>

#include <numeric>

#include "games/tataboq_cards.h"

namespace games {
namespace {

using Turn = TataboqCards::Turn;

// Card t shows piece t.
std::vector<int> inOrder() {
    // Cards 1 and 2, 3 and 4, and so on to 15 and 16 are then the pairs, so the tests below can
    // use card and piece numbers alike.
    std::vector<int> v(16);
    std::iota(v.begin(), v.end(), 1);
    return v;
}

// An odd piece pairs with the next number, in either order. Neighbours such as 2 and 3 are no
// pair, since 2 already belongs to 1.
TEST(TataboqCards, PairsFollowThePieceNumbersOnly) {
    struct Case {
        int a, b;
        bool pair;
    };
    for (const Case c : {Case{1, 2, true}, Case{2, 1, true}, Case{15, 16, true}, Case{16, 15, true},
                         Case{2, 3, false}, Case{3, 2, false}, Case{1, 3, false}, Case{16, 1, false}}) {
        EXPECT_EQ(TataboqCards::isPair(c.a, c.b), c.pair) << c.a << "," << c.b;
    }
}

// Each border is tried from both sides: 70, 50 and 25 seconds are the lowest that still earn 6, 5
// and 4.
TEST(TataboqCards, GradeBySecondsLeft) {
    struct Case {
        int left, kind;
    };
    for (const Case c : {Case{100, 6}, Case{70, 6}, Case{69, 5}, Case{50, 5}, Case{49, 4}, Case{25, 4},
                         Case{24, 3}, Case{1, 3}}) {
        EXPECT_EQ(TataboqCards::grade(c.left), c.kind) << c.left;
    }
}

TEST(TataboqCards, AMatchStaysFaceUp) {
    TataboqCards c;
    c.deal(inOrder());
    EXPECT_EQ(c.press(4).turn, Turn::First);
    EXPECT_EQ(c.press(3).turn, Turn::Matched);
    EXPECT_TRUE(c.matched(3) && c.matched(4));
    EXPECT_FALSE(c.PairOpen());
    EXPECT_FALSE(c.wrongPairShowing());
}

TEST(TataboqCards, ThirdCardDuringAWrongPairTurnsItBackAndOpensANewPair) {
    TataboqCards c;
    c.deal(inOrder());
    c.press(2);
    EXPECT_EQ(c.press(3).turn, Turn::Wrong);
    // One call does two things: it turns the wrong pair back, naming its cards in the order they
    // were pressed, and opens card 9 as a first card.
    const TataboqCards::Press third = c.press(9);
    EXPECT_EQ(third.turn, Turn::First);
    EXPECT_EQ(third.turnedBackA, 2);
    EXPECT_EQ(third.turnedBackB, 3);
    EXPECT_FALSE(c.faceUp(2) || c.faceUp(3));
    EXPECT_TRUE(c.faceUp(9));
    EXPECT_EQ(c.FirstCard(), 9);
    EXPECT_EQ(c.press(10).turn, Turn::Matched);
}

TEST(TataboqCards, PressingAFaceUpOrMatchedCardIsNoTurn) {
    TataboqCards c;
    c.deal(inOrder());
    c.press(1);
    c.press(2); // matched
    c.press(5); // open, waiting for its partner
    for (int t : {1, 2, 5})
        EXPECT_EQ(c.press(t).turn, Turn::Ignored) << t;
    EXPECT_TRUE(c.PairOpen());
    // Card 6 still matches card 5, which shows that the ignored presses left the open pair
    // untouched.
    EXPECT_EQ(c.press(6).turn, Turn::Matched);
}

TEST(TataboqCards, WrongPairTurnsBackOnce) {
    TataboqCards c;
    c.deal(inOrder());
    c.press(1);
    c.press(4);
    EXPECT_EQ(c.turnBackWrongPair(), std::make_pair(1, 4));
    // Cards count from 1, so a pair of zeros means there was nothing to turn back.
    EXPECT_EQ(c.turnBackWrongPair(), std::make_pair(0, 0));
    EXPECT_FALSE(c.faceUp(1));
}

TEST(TataboqCards, AllPairsFoundInASeededDeal) {
    std::mt19937 random(21);
    TataboqCards c;
    c.deal(random);
    // The inverse of the deal, from piece to card. It has 17 entries because pieces count from 1
    // and entry 0 stays unused.
    std::vector<int> cardOf(17);
    for (int t = 1; t <= 16; ++t)
        cardOf[static_cast<std::size_t>(c.piece(t))] = t;
    for (int m = 1; m <= 8; ++m) {
        // Checked before each pair, so seven matched pairs must not yet count as finished.
        EXPECT_FALSE(c.allMatched());
        c.press(cardOf[static_cast<std::size_t>(2 * m)]);
        EXPECT_EQ(c.press(cardOf[static_cast<std::size_t>(2 * m - 1)]).turn, Turn::Matched) << m;
    }
    EXPECT_TRUE(c.allMatched());
}

} // namespace
} // namespace games
