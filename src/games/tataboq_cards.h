#pragma once
// TataboqCards: the rules of the matching game. Sixteen face-down cards each hide one piece of the set
// picture, dealt in random order; pieces 2m-1 and 2m are a pair whatever they show. Two cards are turned at a
// time: a pair stays face up, a wrong pair waits to be turned back (after a second, or at once when the next
// card is pressed). A game won is graded by the seconds left on the 100-second clock.

#include <array>
#include <random>
#include <vector>

namespace games {

class TataboqCards {
  public:
    static constexpr int kCards = 16;
    static constexpr int kTimeLimit = 100;

    enum class Turn { Ignored, First, Matched, Wrong };
    struct Press {
        Turn turn = Turn::Ignored;
        // A wrong pair still face up when the card was pressed: these two cards were turned back first.
        int turnedBackA = 0, turnedBackB = 0;
    };

    // A new deal from `random`, or with a known order (card t shows piece order[t-1]); all cards face down.
    void deal(std::mt19937& random);
    void deal(const std::vector<int>& pieceOrder);

    // The left-button press on card t.
    Press press(int t);
    // The wrong pair's wait is over: its two cards go face down; returns them (0, 0 when there is no such
    // pair).
    std::pair<int, int> turnBackWrongPair();

    static bool isPair(int firstPiece, int secondPiece);
    // The feedback kind of a game won with `secondsLeft` on the clock: 3 under 25, 4 under 50, 5 under 70,
    // else 6.
    static int grade(int secondsLeft);

    int piece(int t) const { return m_order[static_cast<std::size_t>(t - 1)]; }
    const std::vector<int>& PieceOrder() const { return m_order; }
    bool faceUp(int t) const { return m_faceUp[static_cast<std::size_t>(t - 1)]; }
    bool matched(int t) const { return m_matched[static_cast<std::size_t>(t - 1)]; }
    bool allMatched() const;
    bool PairOpen() const { return m_pairOpen; }
    bool wrongPairShowing() const { return m_wrongPair; }
    int FirstCard() const { return m_firstCard; }
    int SecondCard() const { return m_secondCard; }

  private:
    std::vector<int> m_order;
    std::array<bool, kCards> m_faceUp{};
    std::array<bool, kCards> m_matched{};
    bool m_pairOpen = false;
    bool m_wrongPair = false;
    int m_firstPiece = 0, m_firstCard = 0, m_secondPiece = 0, m_secondCard = 0;
};

} // namespace games
