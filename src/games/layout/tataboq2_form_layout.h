#pragma once
// Geometry of the matching game (TTataboq2Form): the sixteen cards, the hidden working image of the set
// picture, the set title, the new-game button, the clock and the exit button. Screen coordinates; the three
// backgrounds S068..S070 draw the resting look of these controls (a face-down card is background).
//
// The cards span 70..730 x 66..578, one pixel beyond the 658x510 working image at 71,67 on every side (not
// only the left and top), so the outer pieces of all four sides carry a one-pixel strip from outside it.

#include <QRect>

#include <array>

namespace layout::TTataboq2Form {

inline constexpr QRect BackImg{0, 0, 800, 600};
inline constexpr QRect AllImg{71, 67, 658, 510};
inline constexpr QRect TitleImg{296, 15, 200, 27};
inline constexpr QRect NewGameImg{597, 15, 147, 34};
inline constexpr QRect TimeLbl{64, 16, 133, 31};
inline constexpr QRect ExitImg{15, 565, 22, 22};

// Card t (1..16): row (t-1) div 4; within the row counted from the right.
inline constexpr std::array<int, 4> CardTop{66, 195, 324, 453};
inline constexpr std::array<int, 4> CardLeftFromRight{568, 402, 236, 70};
constexpr QRect card(int t /* 1..16 */) {
    return {CardLeftFromRight[(t - 1) % 4], CardTop[(t - 1) / 4], 162, 125};
}
// The area of the set picture that piece p shows: the place of card p, in working-image coordinates.
constexpr QRect piece(int p) {
    return card(p).translated(-AllImg.left(), -AllImg.top());
}

} // namespace layout::TTataboq2Form
