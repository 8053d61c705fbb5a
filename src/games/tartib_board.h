#pragma once
// TartibBoard: the rules of the ordering puzzle. The 25 tiles of a picture lie in random cells of a 5 x 5
// grid. Easy: select a tile, then another, and the two change places; five minutes to restore the picture.
// Hard: the tile that belongs in cell 1 or cell 25 is taken out, leaving that cell empty, and the neighbours
// of the empty cell (within the grid, no wrapping) slide into it; the clock counts up without limit. A hard
// deal that sliding could not restore gets two of its tiles exchanged, so that every game can be won. The
// picture is restored when every cell n holds tile n (the empty cell stands for its missing tile).

#include <array>
#include <random>
#include <vector>

namespace games {

class TartibBoard {
  public:
    static constexpr int kCells = 25;
    static constexpr int kTimeLimit = 300;

    enum class Mode { Easy, Hard };
    enum class Click { Nothing, Selected, Deselected, Swapped, Slid };
    // The cell a hard-mode arrow key slides into the empty cell.
    enum class Arrow { Left, Up, Right, Down };
    struct Tick {
        int shown;
        bool timeUp;
    };

    // A new arrangement in `mode` drawn from `random` (the permutation, then in hard mode the empty cell).
    void newArrangement(std::mt19937& random, Mode mode);
    // The same with a known arrangement: tile i in cell arrangement[i-1]; `emptyLast` picks cell 25 as the
    // empty cell in hard mode (otherwise cell 1), where an arrangement that cannot be restored by sliding has
    // the tiles of the first two other cells exchanged.
    void newArrangement(const std::vector<int>& arrangement, Mode mode, bool emptyLast);

    // A click on cell n (nothing once the game is over).
    Click click(int n);
    // The cell an arrow key acts on in hard mode, 0 when none may move that way.
    int arrowSource(Arrow arrow) const;
    Tick tick();

    Mode mode() const { return m_mode; }
    bool running() const { return m_running; }
    bool solved() const;
    int cell(int n) const { return m_cells[index(n)]; } // the tile number the cell carries
    // Whether the cell shows its tile (in hard mode the empty cell shows none).
    bool shown(int n) const { return m_mode == Mode::Easy || n != m_blank; }
    const std::vector<int>& Arrangement() const { return m_arrangement; }
    int Blank() const { return m_blank; }
    bool Movable(int n) const { return m_movable[index(n)]; }
    int SelectedTile() const { return m_selectedTile; }
    int SelCell() const { return m_selCell; }
    int Seconds() const { return m_seconds; }
    int moves() const { return m_moves; }

  private:
    static std::size_t index(int n) { return static_cast<std::size_t>(n - 1); }
    void markNeighbours();
    void makeSolvable();
    bool permutationIsEven() const;
    Click clickEasy(int n);
    Click clickHard(int n);
    void finishMove();

    Mode m_mode = Mode::Easy;
    std::array<int, kCells> m_cells{};
    std::array<bool, kCells> m_movable{};
    std::vector<int> m_arrangement;
    int m_blank = 0;
    int m_selectedTile = 0;
    int m_selCell = 0;
    int m_seconds = kTimeLimit;
    int m_moves = 0;
    bool m_running = false;
};

} // namespace games
