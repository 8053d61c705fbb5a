#pragma once
// Geometry inside the book reader's search, save and print panels (List4Pnl 420x300, List5Pnl and List6Pnl
// 420x260; their pictures S130..S132 are drawn at 0,0). Coordinates are relative to the panel; the number
// choosers' children are relative to their chooser panel.
//
// Fixed: the controls and a few sizes (the 93x27 panel buttons, the 14x14 check boxes, the 22x19
// English button, the 235-pixel query, the 10x10 option dot); the arrangement is ours. Arabic runs right to
// left: each option has its box or dot on the right of its caption, and the options of a group are laid
// out from the right. The five scope check boxes stand 80 apart (8 pixels between a caption and the next
// box), the supplication choices 133 apart.
// The number chooser lists "0".."83" in 11 columns, that is 8 rows of 13 pixels.
//
// The close buttons of the save and print panels are named after List4ExitLbl.

#include <QRect>

#include <array>

namespace layout::TZerbinForm {

// Check box k (0..4) of a row at the given top; its caption label to its left.
constexpr QRect checkImg(int k, int top) {
    return {393 - 80 * k, top + 1, 14, 14};
}
constexpr QRect checkLbl(int k, int top) {
    return {335 - 80 * k, top, 56, 16};
}
// Option k (0..2) of a row of choices; its dot (S007) on the right of its caption.
constexpr QRect optionImg(int k, int top) {
    return {397 - 133 * k, top + 3, 10, 10};
}
constexpr QRect optionLbl(int k, int top) {
    return {297 - 133 * k, top, 96, 16};
}

// Inside a number chooser (List4NumsPnl, List5NumsPnl, List6NumsPnl).
inline constexpr QRect NumsLblInPnl{4, 4, 384, 18};
inline constexpr QRect NumsListBoxInPnl{4, 26, 384, 108};
inline constexpr int NumsListBoxColumns = 11;
inline constexpr int NumsListBoxItemHeight = 13;

// ---- List4Pnl: search --------------------------------------------------------------------------------
inline constexpr QRect List4ExitLbl{7, 7, 13, 12};
inline constexpr QRect List4ExitImg = List4ExitLbl;
// Query row: go button, English switch, the query (235 pixels of text and the caret).
inline constexpr QRect List4GoSearchLbl{14, 32, 93, 27};
inline constexpr QRect List4GoSearchImg = List4GoSearchLbl;
inline constexpr QRect EnImg{120, 36, 22, 19};
inline constexpr QRect List4SearchLbl{170, 36, 237, 20};
inline constexpr QRect List4SearchEdit = List4SearchLbl;
inline constexpr QRect List4CursorPnl{405, 37, 1, 17};
// Scopes: text, commentary 1, 2, 3, English, from the right.
inline constexpr int List4ChecksTop = 68;
inline constexpr std::array<QRect, 5> List4CheckImg{checkImg(0, List4ChecksTop), checkImg(1, List4ChecksTop),
                                                    checkImg(2, List4ChecksTop), checkImg(3, List4ChecksTop),
                                                    checkImg(4, List4ChecksTop)};
inline constexpr std::array<QRect, 5> List4CheckLbl{checkLbl(0, List4ChecksTop), checkLbl(1, List4ChecksTop),
                                                    checkLbl(2, List4ChecksTop), checkLbl(3, List4ChecksTop),
                                                    checkLbl(4, List4ChecksTop)};
// Which supplications: this one, a chosen set, all.
inline constexpr int List4DoaaTop = 94;
inline constexpr QRect List4ThisDoaaLbl = optionLbl(0, List4DoaaTop);
inline constexpr QRect List4SomeDoaaLbl = optionLbl(1, List4DoaaTop);
inline constexpr QRect List4AllDoaaLbl = optionLbl(2, List4DoaaTop);
inline constexpr QRect List4ThisDoaaImg = optionImg(0, List4DoaaTop);
inline constexpr QRect List4SomeDoaaImg = optionImg(1, List4DoaaTop);
inline constexpr QRect List4AllDoaaImg = optionImg(2, List4DoaaTop);
// Match mode: similar, exact.
inline constexpr int List4MatchTop = 118;
inline constexpr QRect List4MoshabehLbl = optionLbl(0, List4MatchTop);
inline constexpr QRect List4MotabeqLbl = optionLbl(1, List4MatchTop);
inline constexpr QRect List4MoshabehImg = optionImg(0, List4MatchTop);
inline constexpr QRect List4MotabeqImg = optionImg(1, List4MatchTop);
inline constexpr QRect List4NumsPnl{14, 142, 392, 138};
inline constexpr QRect List4NumsLbl = NumsLblInPnl;
inline constexpr QRect List4NumsListBox = NumsListBoxInPnl;
inline constexpr QRect List4EndSearchPnl{109, 124, 202, 52}; // centred on the panel
inline constexpr QRect List4EndSearchImg{1, 1, 200, 50};

// ---- List5Pnl: save ----------------------------------------------------------------------------------
inline constexpr QRect List5ExitLbl{7, 7, 13, 12};
inline constexpr QRect List5ExitImg = List5ExitLbl;
inline constexpr int List5DoaaTop = 36;
inline constexpr QRect List5ThisDoaaLbl = optionLbl(0, List5DoaaTop);
inline constexpr QRect List5SomeDoaaLbl = optionLbl(1, List5DoaaTop);
inline constexpr QRect List5AllDoaaLbl = optionLbl(2, List5DoaaTop);
inline constexpr QRect List5ThisDoaaImg = optionImg(0, List5DoaaTop);
inline constexpr QRect List5SomeDoaaImg = optionImg(1, List5DoaaTop);
inline constexpr QRect List5AllDoaaImg = optionImg(2, List5DoaaTop);
inline constexpr int List5ChecksTop = 60;
inline constexpr std::array<QRect, 5> List5CheckImg{checkImg(0, List5ChecksTop), checkImg(1, List5ChecksTop),
                                                    checkImg(2, List5ChecksTop), checkImg(3, List5ChecksTop),
                                                    checkImg(4, List5ChecksTop)};
inline constexpr std::array<QRect, 5> List5CheckLbl{checkLbl(0, List5ChecksTop), checkLbl(1, List5ChecksTop),
                                                    checkLbl(2, List5ChecksTop), checkLbl(3, List5ChecksTop),
                                                    checkLbl(4, List5ChecksTop)};
inline constexpr QRect List5NumsPnl{14, 84, 392, 138};
inline constexpr QRect List5NumsLbl = NumsLblInPnl;
inline constexpr QRect List5NumsListBox = NumsListBoxInPnl;
inline constexpr QRect List5GoSaveLbl{163, 228, 93, 27};
inline constexpr QRect List5GoSaveImg = List5GoSaveLbl;

// ---- List6Pnl: print (the save panel's layout, with printer set-up beside the go button)
// -------------------
inline constexpr QRect List6ExitLbl = List5ExitLbl;
inline constexpr QRect List6ExitImg = List5ExitLbl;
inline constexpr QRect List6ThisDoaaLbl = List5ThisDoaaLbl;
inline constexpr QRect List6SomeDoaaLbl = List5SomeDoaaLbl;
inline constexpr QRect List6AllDoaaLbl = List5AllDoaaLbl;
inline constexpr QRect List6ThisDoaaImg = List5ThisDoaaImg;
inline constexpr QRect List6SomeDoaaImg = List5SomeDoaaImg;
inline constexpr QRect List6AllDoaaImg = List5AllDoaaImg;
inline constexpr std::array<QRect, 5> List6CheckImg = List5CheckImg;
inline constexpr std::array<QRect, 5> List6CheckLbl = List5CheckLbl;
inline constexpr QRect List6NumsPnl = List5NumsPnl;
inline constexpr QRect List6NumsLbl = NumsLblInPnl;
inline constexpr QRect List6NumsListBox = NumsListBoxInPnl;
// Print on the right (where Arabic starts), set-up on its left, the pair centred.
inline constexpr QRect List6GoPrintLbl{227, 228, 93, 27};
inline constexpr QRect List6PrintSettingLbl{100, 228, 93, 27};
inline constexpr QRect List6GoPrintImg = List6GoPrintLbl;
inline constexpr QRect List6PrintSettingImg = List6PrintSettingLbl;

} // namespace layout::TZerbinForm
