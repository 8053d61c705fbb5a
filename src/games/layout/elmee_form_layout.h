#pragma once
// Geometry of the question quiz (TElmeeForm): the question, the three answers with their marks, the scores,
// the clock, the six key indicators, the new-game button and the player-count panel.
// Screen coordinates; the background S062 draws the resting look of these controls.

#include <QRect>

#include <array>

#include "games/layout/one_two_panel_layout.h"

namespace layout::TElmeeForm {

using namespace layout::One_TwoPnl;

inline constexpr QRect BackImg{0, 0, 800, 600};
inline constexpr QRect QuestionLbl{66, 62, 669, 65};
// Answers 1..3 step down from the top right to the bottom left; each mark stands at the right end of its row.
inline constexpr std::array<QRect, 3> AnswerLbl{{
    {237, 157, 433, 65},
    {141, 261, 433, 65},
    {44, 363, 433, 65},
}};
inline constexpr std::array<QRect, 3> AnswerImg{{
    {697, 158, 73, 73},
    {601, 262, 73, 73},
    {504, 364, 73, 73},
}};
inline constexpr QRect GreenScoreLbl{633, 512, 125, 31};
inline constexpr QRect BlueScoreLbl{46, 512, 125, 31};
inline constexpr QRect TimeLbl{363, 508, 78, 42};
// Key indicators, rising by 8 pixels from the inner key to the outer one.
inline constexpr QRect JImg{645, 471, 29, 31};
inline constexpr QRect KImg{680, 463, 29, 31};
inline constexpr QRect LImg{715, 455, 29, 31};
inline constexpr QRect ZImg{58, 471, 29, 31};
inline constexpr QRect XImg{93, 463, 29, 31};
inline constexpr QRect CImg{128, 455, 29, 31};
inline constexpr QRect NewGameLbl{12, 155, 146, 59};
inline constexpr QRect NewGameImg = NewGameLbl;
inline constexpr QRect ExitImg{14, 564, 22, 22};
inline constexpr QRect One_TwoPnl{194, 233, 412, 133};

} // namespace layout::TElmeeForm
