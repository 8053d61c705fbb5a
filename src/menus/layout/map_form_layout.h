#pragma once
// Geometry of the program map (TMapForm). Screen coordinates, except Image1..Image27 and MapImg, which are in
// map coordinates (inside the scrolled picture S095 of ScrollBox1).

#include <QRect>

#include <array>

namespace layout::TMapForm {

inline constexpr QRect BackPnl{0, 0, 800, 600};
inline constexpr QRect BackImg{0, 0, 800, 600};
inline constexpr QRect TitleLbl{136, 16, 528, 27};
inline constexpr QRect ScrollBox1{34, 60, 731, 494};
inline constexpr QRect MapImg{0, 0, 731, 1278};
inline constexpr QRect ExitImg{388, 571, 25, 25};

inline constexpr int BoxWidth = 179;
inline constexpr int BoxHeight = 45;
inline constexpr int WheelStep = 20;
inline constexpr int PageStep = 200;

// Image[k − 1] is box k (Image<k>), 179x45 each.
inline constexpr std::array<QRect, 27> Image{{
    {503, 11, 179, 45},    // 1 biography menu
    {273, 11, 179, 45},    // 2..9 sayings topics 1..8
    {273, 59, 179, 45},
    {273, 107, 179, 45},
    {273, 155, 179, 45},
    {273, 203, 179, 45},
    {273, 251, 179, 45},
    {273, 299, 179, 45},
    {273, 347, 179, 45},
    {273, 395, 179, 45},   // 10 sayings sub-menu
    {33, 395, 179, 45},    // 11..13 topics 10..12
    {33, 443, 179, 45},
    {33, 491, 179, 45},
    {503, 635, 179, 45},   // 14 book reader
    {503, 683, 179, 45},   // 15 oasis menu
    {273, 683, 179, 45},   // 16 story
    {273, 731, 179, 45},   // 17 question quiz
    {273, 779, 179, 45},   // 18..21 audio lists 3..6
    {273, 827, 179, 45},
    {273, 875, 179, 45},
    {273, 923, 179, 45},
    {273, 971, 179, 45},   // 22 matching menu
    {273, 1019, 179, 45},  // 23 persons quiz
    {273, 1067, 179, 45},  // 24 picture puzzle
    {273, 1115, 179, 45},  // 25 ordering puzzle
    {273, 1163, 179, 45},  // 26 number guessing
    {273, 1211, 179, 45},  // 27 album
}};

}  // namespace layout::TMapForm
