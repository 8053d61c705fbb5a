#pragma once
// Geometry of the audio list screen (TJustListForm): six entry rows, the performer picture, the play/pause
// button, the progress bar and the two time captions. Screen coordinates; the four backgrounds S063..S066
// draw the resting look of these controls.

#include <QRect>

#include <array>

namespace layout::TJustListForm {

inline constexpr QRect BackImg{0, 0, 800, 600};
// The animated exit button has no given place here; it stands where the sayings reader has it.
inline constexpr QRect ExitImg{14, 564, 22, 22};

// Six rows 29 apart (28 high, so one pixel of background separates them).
inline constexpr std::array<QRect, 6> ListLbl{{
    {298, 303, 204, 28},
    {298, 332, 204, 28},
    {298, 361, 204, 28},
    {298, 390, 204, 28},
    {298, 419, 204, 28},
    {298, 448, 204, 28},
}};
inline constexpr QRect QareeImg{299, 254, 202, 32};
inline constexpr QRect Play_PauseImg{341, 506, 19, 19};
inline constexpr QRect ScrollLbl{367, 512, 88, 9};
inline constexpr QRect ScrollImg = ScrollLbl; // full width; the fill grows 0..88 from the left
inline constexpr QRect CurrentTimeLbl{338, 536, 60, 29};
inline constexpr QRect TotalTimeLbl{402, 536, 60, 29};

} // namespace layout::TJustListForm
