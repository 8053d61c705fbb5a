#pragma once
// Geometry of the book reader screen (TZerbinForm): the top bar, the title row, the four text lines, the
// recitation bar, the commentary selectors and pane, the navigation row and where the six floating panels
// open. The panels' own controls are in zerbin_list_panels_layout.h and zerbin_search_panels_layout.h.
//
// Screen coordinates. The background picture S059 draws the resting look of every button here; the screen
// builds its controls from the same rectangles, so the two cannot drift apart.
//
// Fixed (behaviour depends on them): the text lines, the commentary lines, the panel rectangles of
// List1Pnl..List3Pnl, the x of the supplication arrows, the sizes of the bar buttons (85x29 strip frames),
// the player buttons (23x17 at x 96, 118, 140), the progress strip (88x9), the reciter picture (125x21), the
// cover strip (609x23), the page list (40 wide) and the exit button (22x22 frames). Everything else is our
// arrangement, derived as noted.

#include <QRect>

#include <array>

namespace layout::TZerbinForm {

inline constexpr QRect BackImg{0, 0, 800, 600};
// Owns the glossary overlays; it covers the whole screen.
inline constexpr QRect BackPnl{0, 0, 800, 600};

// Top bar: six 85x29 buttons, right to left, 6 pixels apart, centred on the screen (130..670).
inline constexpr QRect DoaaListLbl{585, 14, 85, 29};
inline constexpr QRect SubjectListLbl{494, 14, 85, 29};
inline constexpr QRect WordListLbl{403, 14, 85, 29};
inline constexpr QRect searchLbl{312, 14, 85, 29};
inline constexpr QRect SaveLbl{221, 14, 85, 29};
inline constexpr QRect PrintLbl{130, 14, 85, 29};
inline constexpr QRect DoaaListImg = DoaaListLbl;
inline constexpr QRect SubjectListImg = SubjectListLbl;
inline constexpr QRect WordListImg = WordListLbl;
inline constexpr QRect searchImg = searchLbl;
inline constexpr QRect SaveImg = SaveLbl;
inline constexpr QRect PrintImg = PrintLbl;
// The bar buttons in KeyIndex order 1..6 (right to left).
inline constexpr std::array<QRect, 6> TopBar{DoaaListLbl, SubjectListLbl, WordListLbl,
                                             searchLbl,   SaveLbl,        PrintLbl};

// Title row, between the bar and the text; the supplication list (List1Pnl, top 97) opens just below it.
// Wide, because titles are long and the arrows live in the navigation row.
inline constexpr QRect ZerbinTitleLbl{150, 54, 500, 30};

// The four text lines.
inline constexpr std::array<QRect, 4> ZerbinLbl{{
    {102, 93, 594, 60},
    {102, 153, 594, 60},
    {102, 213, 594, 60},
    {102, 273, 594, 60},
}};
// The red frame of a line found through the word index: that line's label, one pixel wider on each side.
constexpr QRect lineSelectShp(int row /* 0..3 */) {
    return {ZerbinLbl[0].left() - 1, ZerbinLbl[0].top() + row * ZerbinLbl[0].height(),
            ZerbinLbl[0].width() + 2, ZerbinLbl[0].height()};
}
// Search hits over the text lines and the commentary pane: only their tops and heights are fixed.
inline constexpr int SearchShpTop = 93; // + 60 per row
inline constexpr int SearchShpHeight = 60;
inline constexpr int SharhShp1Top = 409;
inline constexpr int SharhShp2Top = 433;
inline constexpr int SharhShpHeight = 24;

// Recitation bar, under the text (text ends at 333). The cover strip spans the whole bar from 93 to 702; the
// player buttons are centred in its 23-pixel height. The 22-pixel pitch of the 23-pixel buttons makes
// neighbouring buttons share one column.
inline constexpr QRect CoverLbl{93, 342, 609, 23};
inline constexpr QRect PlayLbl{96, 345, 23, 17};
inline constexpr QRect PauseLbl{118, 345, 23, 17};
inline constexpr QRect StopLbl{140, 345, 23, 17};
inline constexpr QRect PlayImg = PlayLbl;
inline constexpr QRect PauseImg = PauseLbl;
inline constexpr QRect StopImg = StopLbl;
inline constexpr QRect CurrentTimeLbl{168, 342, 48, 23};
inline constexpr QRect ScrolLbl{220, 349, 88, 9};
inline constexpr QRect ScrolImg = ScrolLbl; // full width; the fill is 0..88 wide from the left
inline constexpr QRect TotalTimeLbl{312, 342, 48, 23};
inline constexpr QRect QareeNameImg{574, 343, 125, 21};

// Commentary selectors under the bar, right to left (commentary 1 on the right), 120x26, 10 apart, centred.
inline constexpr QRect BexolLbl{535, 372, 120, 26};
inline constexpr QRect PelvoniLbl{405, 372, 120, 26};
inline constexpr QRect TravendilLbl{275, 372, 120, 26};
inline constexpr QRect EnglishLbl{145, 372, 120, 26};
inline constexpr QRect BexolImg = BexolLbl;
inline constexpr QRect PelvoniImg = PelvoniLbl;
inline constexpr QRect TravendilImg = TravendilLbl;
inline constexpr QRect EnglishImg = EnglishLbl;

// Commentary pane: five lines.
inline constexpr std::array<QRect, 5> SharhLbl{{
    {101, 409, 594, 24},
    {101, 433, 594, 24},
    {101, 457, 594, 24},
    {101, 481, 594, 24},
    {101, 505, 594, 24},
}};
// The invisible line breaker of the English translation: the pane's width, 113 high.
inline constexpr QRect EngRichEdit{101, 409, 594, 113};
// Gauge 6x92 left of the pane, centred on its 120-pixel height; the small arrows 8x11 just above and below,
// placed against the gauge as in the paged line view (up = gauge top - 11, down = gauge top + 93).
inline constexpr QRect SharhGauge{82, 423, 6, 92};
inline constexpr QRect SharhScrollLbl = SharhGauge;
inline constexpr QRect SharhScollUpLbl{81, 412, 8, 11};
inline constexpr QRect SharhScollDownLbl{81, 516, 8, 11};
inline constexpr QRect SharhScollUpImg = SharhScollUpLbl;
inline constexpr QRect SharhScollDownImg = SharhScollDownLbl;

// Navigation row under the pane: « supplication  ‹ page › supplication ». The supplication arrows stand at
// the given x; 40 wide makes the pair symmetric about the screen centre (278 + 482 + 40 = 2 x 400). The page
// controls sit between them, previous on the right as the text runs right to left.
inline constexpr QRect NextDoaaLbl{278, 540, 40, 28};
inline constexpr QRect PreviousDoaaLbl{482, 540, 40, 28};
inline constexpr QRect NextDoaaImg = NextDoaaLbl;
inline constexpr QRect PreviousDoaaImg = PreviousDoaaLbl;
inline constexpr QRect NextPageLbl{336, 542, 24, 24};
inline constexpr QRect PageNoLbl{380, 540, 40, 28};
inline constexpr QRect PreviousPageLbl{440, 542, 24, 24};
inline constexpr QRect NextPageImg = NextPageLbl;
inline constexpr QRect PreviousPageImg = PreviousPageLbl;
// The page list opens upwards from the navigation row: its bottom stays 2 pixels above PageNoLbl, so its top
// follows its height (14 x pages + 4, at most 144).
inline constexpr int PagesListBoxMaxHeight = 144;
constexpr QRect pagesListBox(int height) {
    return {PageNoLbl.left(), PageNoLbl.top() - 2 - height, PageNoLbl.width(), height};
}

inline constexpr QRect ExitImg{14, 564, 22, 22};

// Where the floating panels open (they can be dragged). The first three have fixed places; the other
// three take their picture's size (S130..S132) and open centred under the title row like the others.
inline constexpr QRect List1Pnl{277, 97, 245, 238};
inline constexpr QRect List2Pnl{117, 97, 565, 238};
inline constexpr QRect List3Pnl{202, 97, 395, 238};
inline constexpr QRect List4Pnl{190, 97, 420, 300};
inline constexpr QRect List5Pnl{190, 97, 420, 260};
inline constexpr QRect List6Pnl{190, 97, 420, 260};

} // namespace layout::TZerbinForm
