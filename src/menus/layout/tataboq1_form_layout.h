#pragma once
// Geometry of the matching menu (TTataboq1Form): nine set titles in a column and the exit button.

#include <QRect>

#include <array>

namespace layout::TTataboq1Form {

inline constexpr QRect BackImg{0, 0, 800, 600};
// Title1Img..Title9Img: left 551, top 125 + 38 × (k − 1).
inline constexpr std::array<QRect, 9> TitleImg{{
    {551, 125, 228, 36},
    {551, 163, 228, 36},
    {551, 201, 228, 36},
    {551, 239, 228, 36},
    {551, 277, 228, 36},
    {551, 315, 228, 36},
    {551, 353, 228, 36},
    {551, 391, 228, 36},
    {551, 429, 228, 36},
}};
inline constexpr QRect ExitImg{14, 564, 22, 22};

}  // namespace layout::TTataboq1Form
