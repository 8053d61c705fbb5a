#pragma once
// Geometry of the main menu (TMainForm): the panorama layer, the central circle, the three section buttons,
// the four icons and the exit button. Screen coordinates.
//
// Every button lies inside the panorama layer (DIBImage1); the panorama's mask S100 is transparent around
// them, so the resting looks drawn by the background S098 show through the layer.

#include <QRect>

namespace layout::TMainForm {

inline constexpr QRect BackImg{0, 0, 800, 600};
inline constexpr QRect MoveImg{0, 0, 6163, 400};  // hidden holder of the looped panorama strip S001
inline constexpr QRect DIBImage1{0, 116, 800, 400};
inline constexpr QRect CircleImg{301, 202, 198, 196};
inline constexpr QRect EmamKavrelImg{450, 419, 38, 39};
inline constexpr QRect ZerbinImg{380, 435, 40, 40};
inline constexpr QRect VahaImg{312, 419, 38, 39};
inline constexpr QRect AboutTolvaneImg{434, 150, 28, 42};
inline constexpr QRect AboutProgramImg{402, 140, 28, 42};
inline constexpr QRect TreeViewImg{370, 140, 28, 42};
inline constexpr QRect OptionsImg{338, 150, 28, 42};
inline constexpr QRect ExitImg{389, 561, 22, 22};

// The panorama: a window of this width slides along the looped strip.
inline constexpr int PanoramaWidth = 6163;
inline constexpr int PanoramaStartOffset = 5800;

}  // namespace layout::TMainForm
