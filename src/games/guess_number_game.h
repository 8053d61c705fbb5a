#pragma once
// GuessNumberGame: the rules of the number guessing game, free of widgets. Seven different digits 1..9 are
// hidden in order; the player sees them sorted and places them, one row of seven per attempt, in up to five
// rows. A full row is graded cell by cell (right place or not); a right row wins, graded by the attempts used.

#include <array>
#include <random>

namespace games {

class GuessNumberGame {
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 5;
    enum class Outcome { Open, RowFailed, Won, Lost };

    // A new secret and an empty board; row 1 takes the first attempt.
    void newGame(std::mt19937& random);
    // The secret digits sorted ascending: the faces of cards 1..7.
    static std::array<int, kColumns> GetSortNumber(std::array<int, kColumns> digits);

    // Whether card `digit` may go to cell (row, column): the current row, an empty cell, a card still unused
    // in this row.
    bool canPlace(int digit, int row, int column) const;
    // Places it (after canPlace) and grades the row when it is full.
    Outcome place(int digit, int row, int column);

    int AttemptRow() const { return m_row; }
    int cell(int row, int column) const { return m_cells[idx(row, column)]; }
    bool rightPlace(int row, int column) const { return cell(row, column) == m_secret[static_cast<std::size_t>(column - 1)]; }
    bool cardUsed(int card /* 1..7 */) const { return m_used[static_cast<std::size_t>(card - 1)]; }
    bool finished() const { return m_finished; }
    const std::array<int, kColumns>& SecretDigits() const { return m_secret; }
    std::array<int, kColumns> cards() const { return GetSortNumber(m_secret); }
    // The feedback kind of a win found in attempt `attempt` (1..5): 6, 6, 5, 4, 3.
    static int gradeFor(int attempt);

    // Sets the secret (for tests and drive scripts that need a known board); the board is emptied.
    void setSecret(const std::array<int, kColumns>& digits);

private:
    static std::size_t idx(int row, int column) { return static_cast<std::size_t>((row - 1) * kColumns + column - 1); }
    int cardOf(int digit) const;

    std::array<int, kColumns> m_secret{};
    std::array<int, kRows * kColumns> m_cells{};
    std::array<bool, kColumns> m_used{};
    int m_row = 1;
    bool m_finished = false;
};

}  // namespace games
