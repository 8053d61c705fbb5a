#pragma once
// Geometry of the about-the-maker reader (TAboutTolvaneForm): the list and text panes, the title picture,
// the two links, the print, save and search buttons and where its panels open. Screen coordinates; the
// panels' insides are in title_panels_layout.h (reachable through this namespace). The background S092 draws
// the resting look of these controls.

#include <QRect>

#include <array>

#include "readers/layout/title_panels_layout.h"

namespace layout::TAboutTolvaneForm {

using namespace layout::TitlePanels;

inline constexpr QRect BackImg{0, 0, 800, 600};
// The animated exit button has no given place here; it stands where the sayings reader has it.
inline constexpr QRect ExitImg{14, 564, 22, 22};

inline constexpr std::array<QRect, 6> ListLbl{{
    {386, 152, 206, 25},
    {386, 177, 206, 25},
    {386, 202, 206, 25},
    {386, 227, 206, 25},
    {386, 252, 206, 25},
    {386, 277, 206, 25},
}};
inline constexpr QRect ListUpLbl{461, 310, 20, 20};
inline constexpr QRect ListDownLbl{496, 310, 20, 20};
inline constexpr QRect ListUpImg = ListUpLbl;
inline constexpr QRect ListDownImg = ListDownLbl;

inline constexpr std::array<QRect, 6> MatnLbl{{
    {135, 361, 537, 25},
    {135, 386, 537, 25},
    {135, 411, 537, 25},
    {135, 436, 537, 25},
    {135, 461, 537, 25},
    {135, 486, 537, 25},
}};
inline constexpr QRect MatnGauge{117, 391, 6, 92};
inline constexpr QRect MatnScrollLbl = MatnGauge;
inline constexpr QRect MatnScollUpLbl{116, 380, 8, 11};
inline constexpr QRect MatnScollDownLbl{116, 484, 8, 11};
inline constexpr QRect MatnScollUpImg = MatnScollUpLbl;
inline constexpr QRect MatnScollDownImg = MatnScollDownLbl;
inline constexpr int SearchShp1Top = 361;
inline constexpr int SearchShp2Top = 386;
inline constexpr int SearchShpHeight = 25;

inline constexpr QRect CDImg{203, 153, 153, 153};

inline constexpr QRect InternetLbl{425, 538, 131, 16};
inline constexpr QRect InternetImg = InternetLbl;
inline constexpr QRect EMailLbl{146, 538, 165, 16};
inline constexpr QRect EMailImg = EMailLbl;

inline constexpr QRect PrintImg{450, 340, 64, 16};
inline constexpr QRect SaveImg{516, 340, 64, 16};
inline constexpr QRect SearchImg{582, 340, 64, 16};

inline constexpr QRect SearchPnl{251, 359, 299, 173};
inline constexpr QRect SavePnl{251, 392, 299, 104};
inline constexpr QRect PrintPnl{251, 392, 299, 104};
inline constexpr QRect EndSearchPnl{49, 52, 202, 52}; // inside SearchPnl

} // namespace layout::TAboutTolvaneForm
