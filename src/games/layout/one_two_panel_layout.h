#pragma once
// Geometry inside the player-count panel of the two quizzes (One_TwoPnl, 412x133; each quiz's layout header
// gives where it stands). Coordinates are relative to the panel.
//
// The panel has a one-pixel lowered bevel, so its picture S133 (410x131) starts at 1,1. The two highlight
// pictures S134 and S135 (180x84) stand side by side, one player on the right, two players on the left,
// 18 pixels apart and centred in the panel; each label has its highlight's place.

#include <QRect>

namespace layout::One_TwoPnl {

inline constexpr QRect One_TwoPnlSize{0, 0, 412, 133};
inline constexpr QRect One_TwoBackImg{1, 1, 410, 131};
inline constexpr QRect OnePlayerImg{215, 25, 180, 84};
inline constexpr QRect TwoPlayersImg{17, 25, 180, 84};
inline constexpr QRect OnePlayerLbl = OnePlayerImg;
inline constexpr QRect TwoPlayersLbl = TwoPlayersImg;

} // namespace layout::One_TwoPnl
