#include "games/tarkeeb_board.h"

#include "games/game_commons.h"

namespace games {

void TarkeebBoard::newGame(std::mt19937& random) {
    newGame(MakeRandom(random, kCells));
}

void TarkeebBoard::newGame(const std::vector<int>& tileOrder) {
    m_cells.fill(0);
    m_tileOrder = tileOrder;
    m_curSpare = 1;
    m_allPlaced = false;
    m_running = true;
    m_outcome = Outcome::Open;
    m_seconds = kTimeLimit;
    m_moves = 0;
}

int TarkeebBoard::spareTile() const {
    if (!m_running || m_curSpare < 1 || m_curSpare > static_cast<int>(m_tileOrder.size()))
        return 0;
    return m_tileOrder[static_cast<std::size_t>(m_curSpare - 1)];
}

bool TarkeebBoard::drop(int source, int target) {
    if (!m_running || target < 1 || target > kCells || cell(target) != 0)
        return false;
    int& to = m_cells[static_cast<std::size_t>(target - 1)];
    if (source == kSpare) {
        const int tile = spareTile();
        if (tile == 0)
            return false;
        to = tile;
        m_tileOrder[static_cast<std::size_t>(m_curSpare - 1)] = 0;
        ++m_moves;
        CheckPic();
        if (m_running)
            next();
        return true;
    }
    if (source < 1 || source > kCells || cell(source) == 0)
        return false;
    // Moving inside the grid never ends the game, even when it completes the picture.
    to = cell(source);
    m_cells[static_cast<std::size_t>(source - 1)] = 0;
    ++m_moves;
    return true;
}

void TarkeebBoard::CheckPic() {
    for (int t : m_cells)
        if (t == 0)
            return;
    m_allPlaced = true;
    m_running = false;
    m_outcome = Outcome::Solved;
    for (int n = 1; n <= kCells; ++n)
        if (cell(n) != n)
            m_outcome = Outcome::Wrong;
}

void TarkeebBoard::next() {
    step(1);
}
void TarkeebBoard::previous() {
    step(-1);
}

void TarkeebBoard::step(int direction) {
    // Once the game is over the spare shows nothing and stays so. While it runs, some tile is unplaced, so
    // the walk finds one (the spare's own when it is the last).
    if (!m_running)
        return;
    do {
        m_curSpare += direction;
        if (m_curSpare > kCells)
            m_curSpare = 1;
        if (m_curSpare < 1)
            m_curSpare = kCells;
    } while (m_tileOrder[static_cast<std::size_t>(m_curSpare - 1)] == 0 && !m_allPlaced);
}

TarkeebBoard::Tick TarkeebBoard::tick() {
    const Tick t{m_seconds, m_seconds == 0};
    if (t.timeUp)
        m_running = false;
    if (m_seconds > 0)
        --m_seconds;
    return t;
}

} // namespace games
