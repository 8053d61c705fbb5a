#pragma once
// Geometry of the persons quiz (TKnowPersonsForm): the three animation panes, the key marks, the decorative
// lights, the new-game button with its idle ball, the exit button, the scores and the player-count panel.
// Screen coordinates; the background S080 draws the resting look of these controls.
//
// The key marks are 57 wide but Z, X, C stand 58 and 56 apart and J, K, L 56 apart, so X and C, J and K, K
// and L share one pixel column; the marks are drawn so that this column is background.

#include <QRect>

#include <array>

#include "games/layout/one_two_panel_layout.h"

namespace layout::TKnowPersonsForm {

using namespace layout::One_TwoPnl;

inline constexpr QRect BackImg{0, 0, 800, 600};
// Panes 1..3, left to right; each click label covers its pane.
inline constexpr std::array<QRect, 3> MafSw{{
    {44, 125, 210, 200},
    {295, 125, 210, 200},
    {549, 125, 210, 200},
}};
inline constexpr std::array<QRect, 3> MafLbl = MafSw;

inline constexpr QRect ZImg{63, 325, 57, 64};
inline constexpr QRect XImg{121, 325, 57, 64};
inline constexpr QRect CImg{177, 325, 57, 64};
inline constexpr QRect JImg{570, 325, 57, 64};
inline constexpr QRect KImg{626, 325, 57, 64};
inline constexpr QRect LImg{682, 325, 57, 64};

inline constexpr QRect LLight1Img{68, 417, 30, 30};
inline constexpr QRect LLight2Img{117, 456, 73, 5};
inline constexpr QRect LLight3Img{225, 480, 33, 33};
inline constexpr QRect RLight1Img{702, 417, 30, 30};
inline constexpr QRect RLight2Img{611, 456, 73, 5};
inline constexpr QRect RLight3Img{543, 480, 33, 33};

inline constexpr QRect BallImg{382, 439, 37, 36};
inline constexpr QRect NewGameLbl{327, 373, 147, 88};
inline constexpr QRect NewGameImg = NewGameLbl;
inline constexpr QRect ExitLbl{383, 560, 36, 36};
inline constexpr QRect ExitImg = ExitLbl;

inline constexpr QRect GreenScoreLbl{585, 462, 125, 31};
inline constexpr QRect BlueScoreLbl{92, 462, 125, 31};
inline constexpr QRect One_TwoPnl{194, 157, 412, 133};

} // namespace layout::TKnowPersonsForm
