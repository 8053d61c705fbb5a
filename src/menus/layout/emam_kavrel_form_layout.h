#pragma once
// Geometry of the biography menu (TEmamKavrelForm): nine title buttons in a column and the exit button.
// Title k (1..9) is Title<k>Img; Title9Img opens the sayings sub-menu.

#include <QRect>

#include <array>

namespace layout::TEmamKavrelForm {

inline constexpr QRect BackImg{0, 0, 800, 600};
// Title1Img..Title9Img: left 59, top 96 + 48 × (k − 1); the ninth (480) continues the same step.
inline constexpr std::array<QRect, 9> TitleImg{{
    {59, 96, 131, 34},
    {59, 144, 131, 34},
    {59, 192, 131, 34},
    {59, 240, 131, 34},
    {59, 288, 131, 34},
    {59, 336, 131, 34},
    {59, 384, 131, 34},
    {59, 432, 131, 34},
    {59, 480, 131, 34},
}};
inline constexpr QRect ExitImg{14, 564, 22, 22};

}  // namespace layout::TEmamKavrelForm
