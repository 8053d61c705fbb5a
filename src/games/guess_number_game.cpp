/*
 * Keeps the secret, the grid, the used cards and the current row, and changes them only through
 * setSecret and place. A new game draws a secret and passes it to setSecret; place then fills the
 * current row and grades it once no cell is 0.
 */
#include "games/guess_number_game.h"

#include <algorithm>

namespace games {

void GuessNumberGame::newGame(std::mt19937& random) {
    std::uniform_int_distribution<int> draw(1, 9);
    std::array<int, kColumns> digits{};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        int d;
        do d = draw(random);
        // Only the filled part is searched, so the zeros behind it play no role.
        while (std::find(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(i), d) !=
               digits.begin() + static_cast<std::ptrdiff_t>(i));
        digits[i] = d;
    }
    setSecret(digits);
}

void GuessNumberGame::setSecret(const std::array<int, kColumns>& digits) {
    m_secret = digits;
    m_cells.fill(0);
    m_used.fill(false);
    m_row = 1;
    m_finished = false;
}

// Selection sort on a copy taken by value, so the order of the secret is kept.
std::array<int, GuessNumberGame::kColumns> GuessNumberGame::GetSortNumber(std::array<int, kColumns> d) {
    for (std::size_t i = 0; i < d.size(); ++i) {
        std::size_t m = i;
        for (std::size_t j = i + 1; j < d.size(); ++j)
            if (d[j] < d[m]) m = j;
        std::swap(d[i], d[m]);
    }
    return d;
}

int GuessNumberGame::cardOf(int digit) const {
    const auto c = cards();
    for (std::size_t i = 0; i < c.size(); ++i)
        if (c[i] == digit) return static_cast<int>(i) + 1;
    // 0 marks a digit outside the secret; canPlace tests for it before cardUsed, which would index
    // below the array.
    return 0;
}

bool GuessNumberGame::canPlace(int digit, int row, int column) const {
    const int card = cardOf(digit);
    if (m_finished || card == 0 || cardUsed(card)) return false;
    // The column is checked before cell() computes an index from it.
    if (row != m_row || column < 1 || column > kColumns) return false;
    return cell(row, column) == 0;
}

GuessNumberGame::Outcome GuessNumberGame::place(int digit, int row, int column) {
    if (!canPlace(digit, row, column)) return Outcome::Open;
    m_cells[idx(row, column)] = digit;
    m_used[static_cast<std::size_t>(cardOf(digit) - 1)] = true;
    for (int c = 1; c <= kColumns; ++c)
        if (cell(m_row, c) == 0) return Outcome::Open;
    bool failed = false;
    for (int c = 1; c <= kColumns; ++c)
        if (!rightPlace(m_row, c)) failed = true;
    // Tested before m_row advances: a failure in row 5 leaves the cards used, an earlier one frees
    // them.
    if (failed && m_row < kRows) m_used.fill(false);
    ++m_row;
    // After a failed row 5, m_row is 6 and the game is lost; a right row wins whatever its number.
    if (!failed || m_row > kRows) {
        // The board stays as it is (cards used up) until a new game.
        m_finished = true;
        return failed ? Outcome::Lost : Outcome::Won;
    }
    return Outcome::RowFailed;
}

int GuessNumberGame::gradeFor(int attempt) {
    if (attempt <= 2) return 6;
    if (attempt == 3) return 5;
    if (attempt == 4) return 4;
    return 3;
}

}  // namespace games
