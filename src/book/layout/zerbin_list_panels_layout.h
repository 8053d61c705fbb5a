#pragma once
// Geometry inside the book reader's three index panels: the supplication list (List1Pnl, 245x238), the
// subject index (List2Pnl, 565x238) and the word index (List3Pnl, 395x238).
//
// Coordinates are relative to the panel (its background picture S127, S128, S129 is drawn at 0,0); the
// panels' places on the screen are in zerbin_form_layout.h. Row sizes and counts, query widths and the
// 92-pixel gauges are fixed; their arrangement is ours: a header strip with the close button (0..28), the
// query row (33..53), the rows from y 56, the line buttons under the rows, the gauge left of its rows (the
// arrows against it as in the paged line view: up = gauge top - 11, down = gauge top + 93). Arabic runs right
// to left, so a query box has its go button on its left and the subject column is the rightmost.
//
// The close buttons are named after the search panel's List4ExitLbl.

#include <QRect>

#include <array>

namespace layout::TZerbinForm {

// Shared sizes of the panel parts.
inline constexpr QRect PanelExit{7, 7, 13, 12};          // close button of every book panel
inline constexpr QRect EndSearchImgInPnl{1, 1, 200, 50}; // S126 inside its 202x52 holder panel

// ---- List1Pnl: the supplication list ------------------------------------------------------------------
inline constexpr QRect List1ExitLbl = PanelExit;
inline constexpr QRect List1ExitImg = PanelExit;
inline constexpr QRect List1GoSearchLbl{14, 34, 35, 18};
inline constexpr QRect List1GoSearchImg = List1GoSearchLbl;
// 164 pixels of query text plus the caret's 2.
inline constexpr QRect List1SearchLbl{55, 33, 166, 20};
inline constexpr QRect List1CursorPnl{219, 34, 1, 17}; // at rest: the right end of the empty caption
inline constexpr std::array<QRect, 7> List1Lbl{{
    {26, 56, 206, 22},
    {26, 78, 206, 22},
    {26, 100, 206, 22},
    {26, 122, 206, 22},
    {26, 144, 206, 22},
    {26, 166, 206, 22},
    {26, 188, 206, 22},
}};
inline constexpr QRect List1Gauge{12, 87, 6, 92};
inline constexpr QRect List1ScrollLbl = List1Gauge;
inline constexpr QRect List1ScollUpLbl{11, 76, 8, 11};
inline constexpr QRect List1ScollDownLbl{11, 180, 8, 11};
inline constexpr QRect List1ScollUpImg = List1ScollUpLbl;
inline constexpr QRect List1ScollDownImg = List1ScollDownLbl;
// Line buttons 20x20 under the rows, centred on them, 15 apart (as the paged line view's pair).
inline constexpr QRect List1UpLbl{102, 213, 20, 20};
inline constexpr QRect List1DownLbl{137, 213, 20, 20};
inline constexpr QRect List1UpImg = List1UpLbl;
inline constexpr QRect List1DownImg = List1DownLbl;
inline constexpr QRect List1EndSearchPnl{21, 93, 202, 52}; // centred over the rows
inline constexpr QRect List1EndSearchImg = EndSearchImgInPnl;

// ---- List2Pnl: the subject index (places | sub-subjects | subjects, left to right) ----------------------
inline constexpr QRect List2ExitLbl = PanelExit;
inline constexpr QRect List2ExitImg = PanelExit;
// Subjects, the rightmost column, with the gauge on their left.
inline constexpr QRect List2GoSearchLbl{404, 34, 35, 18};
inline constexpr QRect List2GoSearchImg = List2GoSearchLbl;
inline constexpr QRect List2SearchLbl{443, 33, 99, 20}; // limit 97
inline constexpr QRect List2CursorPnl{540, 34, 1, 17};
inline constexpr std::array<QRect, 7> List2Lbl{{
    {422, 56, 120, 22},
    {422, 78, 120, 22},
    {422, 100, 120, 22},
    {422, 122, 120, 22},
    {422, 144, 120, 22},
    {422, 166, 120, 22},
    {422, 188, 120, 22},
}};
inline constexpr QRect List2Gauge{404, 87, 6, 92};
inline constexpr QRect List2ScrollLbl = List2Gauge;
inline constexpr QRect List2ScollUpLbl{403, 76, 8, 11};
inline constexpr QRect List2ScollDownLbl{403, 180, 8, 11};
inline constexpr QRect List2ScollUpImg = List2ScollUpLbl;
inline constexpr QRect List2ScollDownImg = List2ScollDownLbl;
inline constexpr QRect List2UpLbl{455, 213, 20, 20};
inline constexpr QRect List2DownLbl{490, 213, 20, 20};
inline constexpr QRect List2UpImg = List2UpLbl;
inline constexpr QRect List2DownImg = List2DownLbl;
// Sub-subjects, the middle column, with the second query box.
inline constexpr QRect List2GoSearchBLbl{236, 34, 35, 18};
inline constexpr QRect List2GoSearchBImg = List2GoSearchBLbl;
inline constexpr QRect List2SearchBLbl{274, 33, 110, 20}; // limit 108
inline constexpr QRect List2CursorBPnl{382, 34, 1, 17};
inline constexpr std::array<QRect, 7> List2LblB{{
    {244, 56, 140, 22},
    {244, 78, 140, 22},
    {244, 100, 140, 22},
    {244, 122, 140, 22},
    {244, 144, 140, 22},
    {244, 166, 140, 22},
    {244, 188, 140, 22},
}};
inline constexpr QRect List2UpBLbl{287, 213, 20, 20};
inline constexpr QRect List2DownBLbl{322, 213, 20, 20};
inline constexpr QRect List2UpBImg = List2UpBLbl;
inline constexpr QRect List2DownBImg = List2DownBLbl;
// Places of a sub-subject, the leftmost column: nine rows of 17.
inline constexpr std::array<QRect, 9> List2ALbl{{
    {18, 56, 206, 17},
    {18, 73, 206, 17},
    {18, 90, 206, 17},
    {18, 107, 206, 17},
    {18, 124, 206, 17},
    {18, 141, 206, 17},
    {18, 158, 206, 17},
    {18, 175, 206, 17},
    {18, 192, 206, 17},
}};
inline constexpr QRect List2AUpLbl{94, 213, 20, 20};
inline constexpr QRect List2ADownLbl{129, 213, 20, 20};
inline constexpr QRect List2AUpImg = List2AUpLbl;
inline constexpr QRect List2ADownImg = List2ADownLbl;
inline constexpr QRect List2EndSearchPnl{181, 93, 202, 52};
inline constexpr QRect List2EndSearchImg = EndSearchImgInPnl;

// ---- List3Pnl: the word index (places | words, left to right) --------------------------------------------
inline constexpr QRect List3ExitLbl = PanelExit;
inline constexpr QRect List3ExitImg = PanelExit;
inline constexpr QRect List3GoSearchLbl{240, 34, 35, 18};
inline constexpr QRect List3GoSearchImg = List3GoSearchLbl;
inline constexpr QRect List3SearchLbl{279, 33, 99, 20}; // limit 97
inline constexpr QRect List3CursorPnl{376, 34, 1, 17};
inline constexpr std::array<QRect, 7> List3Lbl{{
    {258, 56, 120, 22},
    {258, 78, 120, 22},
    {258, 100, 120, 22},
    {258, 122, 120, 22},
    {258, 144, 120, 22},
    {258, 166, 120, 22},
    {258, 188, 120, 22},
}};
inline constexpr QRect List3Gauge{240, 87, 6, 92};
inline constexpr QRect List3ScrollLbl = List3Gauge;
inline constexpr QRect List3ScollUpLbl{239, 76, 8, 11};
inline constexpr QRect List3ScollDownLbl{239, 180, 8, 11};
inline constexpr QRect List3ScollUpImg = List3ScollUpLbl;
inline constexpr QRect List3ScollDownImg = List3ScollDownLbl;
inline constexpr QRect List3UpLbl{291, 213, 20, 20};
inline constexpr QRect List3DownLbl{326, 213, 20, 20};
inline constexpr QRect List3UpImg = List3UpLbl;
inline constexpr QRect List3DownImg = List3DownLbl;
inline constexpr std::array<QRect, 9> List3ALbl{{
    {18, 56, 206, 17},
    {18, 73, 206, 17},
    {18, 90, 206, 17},
    {18, 107, 206, 17},
    {18, 124, 206, 17},
    {18, 141, 206, 17},
    {18, 158, 206, 17},
    {18, 175, 206, 17},
    {18, 192, 206, 17},
}};
inline constexpr QRect List3AUpLbl{94, 213, 20, 20};
inline constexpr QRect List3ADownLbl{129, 213, 20, 20};
inline constexpr QRect List3AUpImg = List3AUpLbl;
inline constexpr QRect List3ADownImg = List3ADownLbl;
inline constexpr QRect List3EndSearchPnl{96, 93, 202, 52};
inline constexpr QRect List3EndSearchImg = EndSearchImgInPnl;

} // namespace layout::TZerbinForm
