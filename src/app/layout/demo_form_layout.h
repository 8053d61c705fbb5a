#pragma once
// Geometry of the intro (TDemoForm): the background S097 and the black video surface it frames.

#include <QRect>

namespace layout::TDemoForm {

inline constexpr QRect BackImg{0, 0, 800, 600};
inline constexpr QRect DemoPnl{240, 281, 320, 240};

}  // namespace layout::TDemoForm
