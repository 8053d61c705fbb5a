#include "games/tartib_board.h"

#include <algorithm>
#include <utility>

#include "games/game_commons.h"

namespace games {

namespace {
constexpr int kColumns = 5;
}

void TartibBoard::newArrangement(std::mt19937& random, Mode mode) {
    const std::vector<int> arrangement = MakeRandom(random, kCells);
    const bool emptyLast = mode == Mode::Hard && std::uniform_int_distribution<int>(0, 1)(random) == 1;
    newArrangement(arrangement, mode, emptyLast);
}

void TartibBoard::newArrangement(const std::vector<int>& arrangement, Mode mode, bool emptyLast) {
    m_mode = mode;
    m_arrangement = arrangement;
    m_movable.fill(false);
    m_cells.fill(0);
    for (int i = 1; i <= kCells; ++i)
        m_cells[index(arrangement[index(i)])] = i;
    m_blank = 0;
    if (mode == Mode::Hard) {
        // The tile that belongs in the empty cell is the one taken out: it trades places with the tile
        // standing there, so it lies in its own cell, hidden.
        const int h = emptyLast ? kCells : 1;
        const int from = static_cast<int>(std::find(m_cells.begin(), m_cells.end(), h) - m_cells.begin()) + 1;
        std::swap(m_cells[index(h)], m_cells[index(from)]);
        m_blank = h;
        markNeighbours();
        makeSolvable();
    }
    m_seconds = mode == Mode::Easy ? kTimeLimit : 0;
    m_moves = 0;
    m_selectedTile = 0;
    m_selCell = 0;
    m_running = true;
}

// Every slide exchanges the empty cell with a neighbour, and the empty cell can only come back to where it
// started after an even number of them: a deal whose permutation is odd could never be restored. Exchanging
// two tiles flips the parity; taking always the same two cells (the first two besides the empty one) maps the
// odd deals one to one onto even ones, so every solvable deal stays equally likely. The arrangement is
// changed with the board, so that it still says where each tile was put.
void TartibBoard::makeSolvable() {
    if (permutationIsEven())
        return;
    std::array<int, 2> cells{};
    for (int n = 1, k = 0; k < 2; ++n)
        if (n != m_blank)
            cells[std::size_t(k++)] = n;
    const int a = cell(cells[0]), b = cell(cells[1]);
    std::swap(m_cells[index(cells[0])], m_cells[index(cells[1])]);
    std::swap(m_arrangement[index(a)], m_arrangement[index(b)]);
}

bool TartibBoard::permutationIsEven() const {
    // Parity from the cycles: a permutation of n elements with c cycles is a product of n - c exchanges.
    std::array<bool, kCells> seen{};
    int cycles = 0;
    for (int n = 1; n <= kCells; ++n) {
        if (seen[index(n)])
            continue;
        ++cycles;
        for (int k = n; !seen[index(k)]; k = cell(k))
            seen[index(k)] = true;
    }
    return (kCells - cycles) % 2 == 0;
}

void TartibBoard::markNeighbours() {
    m_movable.fill(false);
    const int r = (m_blank - 1) / kColumns;
    const int c = (m_blank - 1) % kColumns;
    if (r > 0)
        m_movable[index(m_blank - kColumns)] = true;
    if (r < kColumns - 1)
        m_movable[index(m_blank + kColumns)] = true;
    if (c > 0)
        m_movable[index(m_blank - 1)] = true;
    if (c < kColumns - 1)
        m_movable[index(m_blank + 1)] = true;
}

TartibBoard::Click TartibBoard::click(int n) {
    if (!m_running || n < 1 || n > kCells)
        return Click::Nothing;
    return m_mode == Mode::Easy ? clickEasy(n) : clickHard(n);
}

TartibBoard::Click TartibBoard::clickEasy(int n) {
    if (m_selectedTile == 0) {
        m_selectedTile = cell(n);
        m_selCell = n;
        return Click::Selected;
    }
    if (cell(n) == m_selectedTile) {
        m_selectedTile = 0;
        return Click::Deselected;
    }
    std::swap(m_cells[index(n)], m_cells[index(m_selCell)]);
    m_selectedTile = 0;
    finishMove();
    return Click::Swapped;
}

TartibBoard::Click TartibBoard::clickHard(int n) {
    if (!Movable(n))
        return Click::Nothing;
    // The empty cell takes the tile; the clicked cell keeps the missing tile's number and becomes the empty
    // one.
    std::swap(m_cells[index(n)], m_cells[index(m_blank)]);
    m_blank = n;
    markNeighbours();
    finishMove();
    return Click::Slid;
}

void TartibBoard::finishMove() {
    ++m_moves;
    if (solved())
        m_running = false;
}

bool TartibBoard::solved() const {
    for (int n = 1; n <= kCells; ++n)
        if (cell(n) != n)
            return false;
    return true;
}

int TartibBoard::arrowSource(Arrow arrow) const {
    if (!m_running || m_mode != Mode::Hard)
        return 0;
    int n = m_blank;
    switch (arrow) {
    case Arrow::Left:
        n += 1;
        break;
    case Arrow::Up:
        n += kColumns;
        break;
    case Arrow::Right:
        n -= 1;
        break;
    case Arrow::Down:
        n -= kColumns;
        break;
    }
    return n >= 1 && n <= kCells && Movable(n) ? n : 0;
}

TartibBoard::Tick TartibBoard::tick() {
    const Tick t{m_seconds, m_mode == Mode::Easy && m_seconds == 0};
    if (m_mode == Mode::Hard) {
        ++m_seconds;
        return t;
    }
    if (t.timeUp)
        m_running = false;
    if (m_seconds > 0)
        --m_seconds;
    return t;
}

} // namespace games
