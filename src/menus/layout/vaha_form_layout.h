#pragma once
// Geometry of the oasis menu (TVahaForm): twelve activity titles (140x39) along a path and the exit button.
// TitleImg[K − 1] is TitleImgK.

#include <QRect>

#include <array>

namespace layout::TVahaForm {

inline constexpr QRect BackImg{0, 0, 800, 600};
inline constexpr std::array<QRect, 12> TitleImg{{
    {153, 43, 140, 39},   // story
    {181, 90, 140, 39},   // question quiz
    {222, 137, 140, 39},  // audio list 3
    {265, 183, 140, 39},  // audio list 4
    {312, 229, 140, 39},  // audio list 5
    {362, 276, 140, 39},  // audio list 6
    {420, 323, 140, 39},  // matching menu
    {478, 369, 140, 39},  // persons quiz
    {548, 419, 140, 39},  // picture puzzle
    {628, 467, 140, 39},  // ordering puzzle
    {359, 447, 140, 39},  // number guessing
    {409, 496, 140, 39},  // album
}};
inline constexpr QRect ExitImg{17, 550, 36, 36};

}  // namespace layout::TVahaForm
