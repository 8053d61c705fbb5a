#pragma once
// Geometry inside the search, save and print panels that the sayings reader and the about-the-maker reader
// share (SearchPnl 299x173, SavePnl and PrintPnl 299x104; pictures S123, S124, S125 drawn at 0,0).
// Coordinates are relative to the panel. Where each reader opens the panels, and where its end-of-search
// notice stands, is in that reader's own layout header.
//
// Fixed: the query caption, caret, edit box and language button, the find-next, save-now,
// print-now and set-up buttons, the close buttons, the 10x10 option dots. The option rows are ours: each
// option has its dot on the right of its caption (Arabic runs right to left), the first option of a pair in
// the right half of the panel and the second in the left half.

#include <QRect>

namespace layout::TitlePanels {

// Option k (0: right half, 1: left half) of a row at the given top.
constexpr QRect optionImg(int k, int top) {
    return {276 - 141 * k, top + 3, 10, 10};
}
constexpr QRect optionLbl(int k, int top) {
    return {176 - 141 * k, top, 96, 16};
}

// ---- SearchPnl ----------------------------------------------------------------------------------------
inline constexpr QRect SearchImg1{0, 0, 299, 173};
inline constexpr QRect SearchExitLbl{7, 8, 13, 12};
inline constexpr QRect SearchExitImg = SearchExitLbl;
inline constexpr QRect EnImg{23, 13, 22, 19};
inline constexpr QRect SearchLbl{49, 13, 237, 20};
inline constexpr QRect SearchEdit{52, 13, 234, 20};
inline constexpr QRect SearchCursorPnl{283, 14, 1, 17}; // at first; it follows the typed text
inline constexpr int SearchMatchTop = 56;
inline constexpr QRect MoshabehLbl = optionLbl(0, SearchMatchTop);
inline constexpr QRect MotabeqLbl = optionLbl(1, SearchMatchTop);
inline constexpr QRect MoshabehImg = optionImg(0, SearchMatchTop);
inline constexpr QRect MotabeqImg = optionImg(1, SearchMatchTop);
inline constexpr int SearchScopeTop = 96;
inline constexpr QRect SearchThisTitleLbl = optionLbl(0, SearchScopeTop);
inline constexpr QRect SearchAllTitlesLbl = optionLbl(1, SearchScopeTop);
inline constexpr QRect SearchThisTitleImg = optionImg(0, SearchScopeTop);
inline constexpr QRect SearchAllTitlesImg = optionImg(1, SearchScopeTop);
inline constexpr QRect GoSearchLbl{103, 134, 93, 27};
inline constexpr QRect GoSearchImg = GoSearchLbl;
// The notice's picture inside its 202x52 holder (the holder's place differs per reader).
inline constexpr QRect EndSearchImg{1, 1, 200, 50};

// ---- SavePnl ------------------------------------------------------------------------------------------
inline constexpr QRect SaveImg1{0, 0, 299, 104};
inline constexpr QRect SaveExitLbl{7, 6, 13, 12};
inline constexpr QRect SaveExitImg = SaveExitLbl;
inline constexpr int SaveOptionsTop = 36;
inline constexpr QRect SaveThisTitleLbl = optionLbl(0, SaveOptionsTop);
inline constexpr QRect SaveAllTitlesLbl = optionLbl(1, SaveOptionsTop);
inline constexpr QRect SaveThisTitleImg = optionImg(0, SaveOptionsTop);
inline constexpr QRect SaveAllTitlesImg = optionImg(1, SaveOptionsTop);
inline constexpr QRect GoSaveLbl{104, 68, 93, 27};
inline constexpr QRect GoSaveImg = GoSaveLbl;

// ---- PrintPnl -----------------------------------------------------------------------------------------
inline constexpr QRect PrintImg1{0, 0, 299, 104};
inline constexpr QRect PrintExitLbl{7, 6, 13, 12};
inline constexpr QRect PrintExitImg = PrintExitLbl;
inline constexpr int PrintOptionsTop = 36;
inline constexpr QRect PrintThisTitleLbl = optionLbl(0, PrintOptionsTop);
inline constexpr QRect PrintAllTitlesLbl = optionLbl(1, PrintOptionsTop);
inline constexpr QRect PrintThisTitleImg = optionImg(0, PrintOptionsTop);
inline constexpr QRect PrintAllTitlesImg = optionImg(1, PrintOptionsTop);
inline constexpr QRect GoPrintLbl{167, 65, 93, 27};
inline constexpr QRect GoPrintImg = GoPrintLbl;
inline constexpr QRect PrintSettingLbl{40, 65, 93, 27};
inline constexpr QRect PrintSettingImg = PrintSettingLbl;

} // namespace layout::TitlePanels
