#pragma once
// Geometry of the sayings sub-menu (TMaQeelForm): three titles on a diagonal and the exit button.

#include <QRect>

#include <array>

namespace layout::TMaQeelForm {

inline constexpr QRect BackImg{0, 0, 800, 600};
inline constexpr QRect Title10Img{597, 377, 131, 34};
inline constexpr QRect Title11Img{517, 437, 131, 34};
inline constexpr QRect Title12Img{437, 497, 131, 34};
// The three titles in keyboard order (topics 10, 11, 12).
inline constexpr std::array<QRect, 3> TitleImg{{Title10Img, Title11Img, Title12Img}};
inline constexpr QRect ExitImg{14, 564, 22, 22};

}  // namespace layout::TMaQeelForm
