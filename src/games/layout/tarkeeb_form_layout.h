#pragma once
// Geometry of the picture puzzle (TTarkeebForm): the grid of holder panels (puzzle_grid_layout.h; each cell
// image fills its panel), the spare tile, the preview, the four buttons, the clock and move captions and the
// exit button. Screen coordinates; the background S081 draws the resting look of these controls.

#include <QRect>

#include <array>

#include "games/layout/puzzle_grid_layout.h"

namespace layout::TTarkeebForm {

using namespace layout::PuzzleGrid;

inline constexpr QRect BackImg{0, 0, 800, 600};
inline constexpr std::array<QRect, Cells> Panel = Image; // Panel[n-1] holds Image[n-1] at 0,0

inline constexpr QRect ChangePanel{603, 447, 80, 80};
inline constexpr QRect ChangeImage{0, 0, 80, 80}; // inside ChangePanel
inline constexpr QRect PreviewImage{568, 147, 150, 150};

inline constexpr QRect NewGameLabel{562, 382, 161, 37};
inline constexpr QRect ShowLabel{562, 324, 161, 37};
inline constexpr QRect NextLabel{643, 535, 30, 18};
inline constexpr QRect PreviousLabel{613, 535, 30, 18};
inline constexpr QRect NewGameImage = NewGameLabel;
inline constexpr QRect ShowImage = ShowLabel;
inline constexpr QRect NextImage = NextLabel;
inline constexpr QRect PreviousImage = PreviousLabel;
inline constexpr QRect ShowBackgroundImage = ShowLabel;

inline constexpr QRect TimeLabel{146, 535, 137, 28};
inline constexpr QRect MoveLabel{301, 535, 137, 28};
inline constexpr QRect ExitLbl{12, 552, 36, 36};
inline constexpr QRect ExitImg = ExitLbl;

} // namespace layout::TTarkeebForm
