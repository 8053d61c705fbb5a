/*
 * Keeps the state of one deal and judges each pair of cards turned. press() first turns back a
 * wrong pair left showing, then turns its own card and compares every second one with the card
 * before it. Cards and pieces count from 1, the arrays from 0.
 */
#include "games/tataboq_cards.h"

#include <algorithm>

#include "games/game_commons.h"

namespace games {

void TataboqCards::deal(std::mt19937& random) {
    deal(MakeRandom(random, kCards));
}

// piece() indexes this order without a check, so it needs an entry for each of the kCards cards.
void TataboqCards::deal(const std::vector<int>& pieceOrder) {
    m_order = pieceOrder;
    m_faceUp.fill(false);
    m_matched.fill(false);
    m_pairOpen = false;
    m_wrongPair = false;
    m_firstPiece = m_firstCard = m_secondPiece = m_secondCard = 0;
}

// An odd piece pairs with the number after it, an even one with the number before: 7 with 8, 8
// with 7.
bool TataboqCards::isPair(int a, int b) {
    return a % 2 == 1 ? b == a + 1 : b == a - 1;
}

int TataboqCards::grade(int t) {
    if (t < 25)
        return 3;
    if (t < 50)
        return 4;
    if (t < 70)
        return 5;
    return 6;
}

bool TataboqCards::allMatched() const {
    return std::all_of(m_matched.begin(), m_matched.end(), [](bool m) { return m; });
}

std::pair<int, int> TataboqCards::turnBackWrongPair() {
    if (!m_wrongPair)
        return {0, 0};
    m_wrongPair = false;
    m_faceUp[static_cast<std::size_t>(m_firstCard - 1)] = false;
    m_faceUp[static_cast<std::size_t>(m_secondCard - 1)] = false;
    return {m_firstCard, m_secondCard};
}

TataboqCards::Press TataboqCards::press(int t) {
    Press out;
    // The range test must come first, as faceUp() indexes unchecked. Pressing a card of a showing
    // wrong pair is ignored too and turns nothing back.
    if (t < 1 || t > kCards || faceUp(t))
        return out;
    std::tie(out.turnedBackA, out.turnedBackB) = turnBackWrongPair();
    const int p = piece(t);
    m_faceUp[static_cast<std::size_t>(t - 1)] = true;
    m_pairOpen = !m_pairOpen;
    if (m_pairOpen) {
        m_firstPiece = p;
        m_firstCard = t;
        out.turn = Turn::First;
        return out;
    }
    m_secondPiece = p;
    m_secondCard = t;
    if (isPair(m_firstPiece, m_secondPiece)) {
        m_matched[static_cast<std::size_t>(m_firstCard - 1)] = true;
        m_matched[static_cast<std::size_t>(m_secondCard - 1)] = true;
        out.turn = Turn::Matched;
    } else {
        m_wrongPair = true;
        out.turn = Turn::Wrong;
    }
    return out;
}

} // namespace games
