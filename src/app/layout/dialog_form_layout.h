#pragma once
// Geometry of the feedback dialog (TDialogForm, 259x84): one picture, a frame of S040 per feedback kind.

#include <QRect>

namespace layout::TDialogForm {

inline constexpr QRect ClientRect{0, 0, 259, 84};
inline constexpr QRect DialogImg{0, 0, 259, 84};

}  // namespace layout::TDialogForm
