#pragma once
// Geometry of the sayings-by-topic reader (TTitlesForm): the list and text panes, the animated saying with
// its two step buttons, the English, print, save and search buttons, and where its panels open.
// Screen coordinates; the panels' insides are in title_panels_layout.h (reachable through this namespace).
// Every topic background (S047..S058) draws the resting look of these controls.

#include <QRect>

#include <array>

#include "readers/layout/title_panels_layout.h"

namespace layout::TTitlesForm {

using namespace layout::TitlePanels;

inline constexpr QRect BackImg{0, 0, 800, 600};
inline constexpr QRect ExitImg{14, 564, 22, 22};

// List pane: six rows 25 apart.
inline constexpr std::array<QRect, 6> ListLbl{{
    {310, 165, 206, 25},
    {310, 190, 206, 25},
    {310, 215, 206, 25},
    {310, 240, 206, 25},
    {310, 265, 206, 25},
    {310, 290, 206, 25},
}};
inline constexpr QRect ListUpLbl{385, 323, 20, 20};
inline constexpr QRect ListDownLbl{420, 323, 20, 20};
inline constexpr QRect ListUpImg = ListUpLbl;
inline constexpr QRect ListDownImg = ListDownLbl;

// Text pane: six rows 25 apart, the gauge and its arrows on the left.
inline constexpr std::array<QRect, 6> MatnLbl{{
    {136, 384, 537, 25},
    {136, 409, 537, 25},
    {136, 434, 537, 25},
    {136, 459, 537, 25},
    {136, 484, 537, 25},
    {136, 509, 537, 25},
}};
inline constexpr QRect MatnGauge{117, 414, 6, 92};
inline constexpr QRect MatnScrollLbl = MatnGauge;
inline constexpr QRect MatnScollUpLbl{116, 403, 8, 11};
inline constexpr QRect MatnScollDownLbl{116, 507, 8, 11};
inline constexpr QRect MatnScollUpImg = MatnScollUpLbl;
inline constexpr QRect MatnScollDownImg = MatnScollDownLbl;
// The search outlines stand at the tops of the first two text rows; their left and width follow the hit.
inline constexpr int SearchShp1Top = 384;
inline constexpr int SearchShp2Top = 409;
inline constexpr int SearchShpHeight = 25;

// The English line breaker (hidden): the text rows' width.
inline constexpr QRect EngRichEdit{136, 384, 537, 142};

inline constexpr QRect EnglishImg{153, 363, 64, 16};
inline constexpr QRect PrintImg{450, 363, 64, 16};
inline constexpr QRect SaveImg{516, 363, 64, 16};
inline constexpr QRect SearchImg{582, 363, 64, 16};

// The animated saying and its step buttons.
inline constexpr QRect Sw{47, 107, 105, 73};
inline constexpr QRect NextHadithImg{170, 125, 14, 36};
inline constexpr QRect PreviousHadithImg{14, 125, 14, 36};

// The panels. Save and print open at the given place; the search panel has no given place, so it
// opens 33 pixels above them, as in the about-the-maker reader (search 359, save and print 392).
inline constexpr QRect SearchPnl{250, 377, 299, 173};
inline constexpr QRect SavePnl{250, 410, 299, 104};
inline constexpr QRect PrintPnl{250, 410, 299, 104};
inline constexpr QRect EndSearchPnl{49, 36, 202, 52}; // inside SearchPnl

} // namespace layout::TTitlesForm
