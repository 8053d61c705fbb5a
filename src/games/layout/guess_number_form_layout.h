#pragma once
// Geometry of the number guessing game (TGuessNumberForm): the seven card holders, the 5x7 grid of attempt
// cells, the clock, the new-game button and the exit button. Screen coordinates; the background S083 draws
// the resting look of these controls.

#include <QRect>

#include <array>

namespace layout::TGuessNumberForm {

inline constexpr QRect BackImg{0, 0, 800, 600};

inline constexpr std::array<int, 7> ColumnLeft{217, 270, 323, 376, 430, 483, 536};
inline constexpr std::array<int, 5> RowTop{217, 271, 325, 379, 433};
inline constexpr int CardSize = 48;

// Card holders 1..7; each card image fills its holder.
constexpr QRect numPnl(int i /* 1..7 */) {
    return {ColumnLeft[i - 1], 156, CardSize, CardSize};
}
inline constexpr QRect NumImgInPnl{0, 0, CardSize, CardSize};
// Cell ImageHrVc: row r 1..5 (top to bottom), column c 1..7 (left to right).
constexpr QRect imageHV(int r, int c) {
    return {ColumnLeft[c - 1], RowTop[r - 1], CardSize, CardSize};
}

inline constexpr QRect TimeLabel{280, 495, 105, 31};
inline constexpr QRect NewGameLabel{407, 499, 120, 29};
inline constexpr QRect NewGameImage = NewGameLabel;
inline constexpr QRect ExitLbl{383, 560, 36, 36};
inline constexpr QRect ExitImg = ExitLbl;

} // namespace layout::TGuessNumberForm
