#pragma once
// TarkeebBoard: the rules of the picture puzzle. Tiles 1..25 are offered one at a time on the spare in a
// random order; a tile goes from the spare onto an empty cell, or from a cell onto another empty cell (never
// a swap). Only a placement from the spare that fills the last empty cell ends the game: won when every cell
// n holds tile n, lost otherwise. A five-minute clock counts down and may end the game first.

#include <array>
#include <random>
#include <vector>

namespace games {

class TarkeebBoard {
  public:
    static constexpr int kCells = 25;
    static constexpr int kSpare = -1; // the spare's fixed tag, as a drag source
    static constexpr int kTimeLimit = 300;

    enum class Outcome { Open, Solved, Wrong };
    struct Tick {
        int shown;   // the seconds the clock shows at this tick
        bool timeUp; // the time ran out at this tick
    };

    // A new game: the offer order drawn from `random`, every cell empty, the first tile of the order on the
    // spare.
    void newGame(std::mt19937& random);
    // The same with a known offer order (a permutation of 1..25).
    void newGame(const std::vector<int>& tileOrder);

    // The drop of `source` (kSpare or a cell 1..25) onto `target`; whether it changed the board. A placement
    // from the spare that fills the grid ends the game (outcome()).
    bool drop(int source, int target);
    // The spare steps to the next (previous) unplaced tile in the offer order; nothing once the game is over.
    void next();
    void previous();
    // One second of the clock.
    Tick tick();

    bool running() const { return m_running; }
    Outcome outcome() const { return m_outcome; }
    int cell(int n) const { return m_cells[static_cast<std::size_t>(n - 1)]; } // tile held, 0 when empty
    // The tile the spare shows; 0 when it shows none (the game is over).
    int spareTile() const;
    int CurSpare() const { return m_curSpare; }
    const std::vector<int>& TileOrder() const { return m_tileOrder; }
    bool AllPlaced() const { return m_allPlaced; }
    int Seconds() const { return m_seconds; }
    int moves() const { return m_moves; }

  private:
    void step(int direction);
    void CheckPic();

    std::array<int, kCells> m_cells{};
    std::vector<int> m_tileOrder;
    int m_curSpare = 1;
    bool m_allPlaced = false;
    bool m_running = false;
    Outcome m_outcome = Outcome::Open;
    int m_seconds = kTimeLimit;
    int m_moves = 0;
};

} // namespace games
