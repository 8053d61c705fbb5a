#pragma once
// Geometry of the ordering puzzle (TTartibForm): the grid of cells (puzzle_grid_layout.h), the preview, the
// three buttons, the easy/hard radio pair, the clock and move captions and the exit button.
// Screen coordinates; the background S082 draws the resting look of these controls.

#include <QRect>

#include "games/layout/puzzle_grid_layout.h"

namespace layout::TTartibForm {

using namespace layout::PuzzleGrid;

inline constexpr QRect BackImg{0, 0, 800, 600};
inline constexpr QRect PreviewImage{568, 147, 150, 150};

inline constexpr QRect NewGameLabel{562, 370, 161, 37};
inline constexpr QRect ShowLabel{562, 303, 161, 37};
inline constexpr QRect ChangeLabel{562, 470, 161, 37};
inline constexpr QRect NewGameImage = NewGameLabel;
inline constexpr QRect ShowImage = ShowLabel;
inline constexpr QRect ChangeImage = ChangeLabel;
inline constexpr QRect ShowBackgroundImage = ShowLabel;

// The radio pair: each mark stands at the right end of its caption label.
inline constexpr QRect EasyLabel{656, 418, 53, 11};
inline constexpr QRect EasyImage{698, 418, 11, 11};
inline constexpr QRect HardLabel{576, 418, 55, 11};
inline constexpr QRect HardImage{620, 418, 11, 11};

inline constexpr QRect TimeLabel{146, 535, 137, 28};
inline constexpr QRect MoveLabel{301, 535, 137, 28};
inline constexpr QRect ExitLbl{12, 552, 36, 36};
inline constexpr QRect ExitImg = ExitLbl;

} // namespace layout::TTartibForm
