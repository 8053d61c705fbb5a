#pragma once
// The 5x5 grid of the two tile puzzles (the picture puzzle and the ordering puzzle): cell n (1..25) at row
// (n-1) div 5 and column (n-1) mod 5, left 93 + 80c, top 125 + 80r, 79x79 so that one-pixel white lines part
// the cells, except 80 wide in the last column and 80 high in the last row. A shown solution makes every
// cell 80x80. Screen coordinates.

#include <QRect>

#include <array>

namespace layout::PuzzleGrid {

inline constexpr int Cells = 25;
inline constexpr int Columns = 5;
inline constexpr int Pitch = 80;
inline constexpr QRect Grid{93, 125, 400, 400};

constexpr QRect cell(int n /* 1..25 */) {
    const int r = (n - 1) / Columns;
    const int c = (n - 1) % Columns;
    return {Grid.left() + Pitch * c, Grid.top() + Pitch * r, c == Columns - 1 ? 80 : 79,
            r == Columns - 1 ? 80 : 79};
}
constexpr QRect solvedCell(int n) {
    return {cell(n).topLeft(), QSize{Pitch, Pitch}};
}

constexpr std::array<QRect, Cells> makeCells() {
    std::array<QRect, Cells> cells{};
    for (int n = 1; n <= Cells; ++n)
        cells[n - 1] = cell(n);
    return cells;
}
inline constexpr std::array<QRect, Cells> Image = makeCells(); // Image[n-1] is Imagen

} // namespace layout::PuzzleGrid
