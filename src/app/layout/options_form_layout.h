#pragma once
// Geometry of the options screen (TOptionsForm, client area 552x353 = its background S096).
//
// The radio pairs are given by their places (423,169 / 319,169 and 423,234 / 319,234); the radio mark is a
// 13x13 picture of the screen at that place, and each label is the caption to the left of its mark (captions
// run right to left, so the mark stands at the caption's right end) and takes the clicks for it. The captions
// of the colour swatches stand to their right; both are drawn by the background.

#include <QRect>

namespace layout::TOptionsForm {

inline constexpr QRect ClientRect{0, 0, 552, 353};
inline constexpr QRect BackImg{0, 0, 552, 353};

inline constexpr QRect MatnColorLbl{382, 54, 35, 15};
inline constexpr QRect ListColorLbl{238, 54, 35, 15};
inline constexpr QRect ZerbinColorLbl{382, 95, 35, 15};
inline constexpr QRect SharhColorLbl{238, 95, 35, 15};
inline constexpr QRect MostalahColorLbl{78, 96, 35, 15};

inline constexpr QRect Radio1Img{423, 169, 13, 13};  // transitions on
inline constexpr QRect Radio1Lbl{339, 167, 80, 17};
inline constexpr QRect Radio2Img{319, 169, 13, 13};  // transitions off
inline constexpr QRect Radio2Lbl{235, 167, 80, 17};
inline constexpr QRect Radio3Img{423, 234, 13, 13};  // music on
inline constexpr QRect Radio3Lbl{339, 232, 80, 17};
inline constexpr QRect Radio4Img{319, 234, 13, 13};  // music off
inline constexpr QRect Radio4Lbl{235, 232, 80, 17};

inline constexpr QRect VolumeImg{46, 227, 73, 26};  // full width; the bar's width shows the level (0..73)
inline constexpr QRect VolumeLbl{46, 227, 73, 26};
inline constexpr int VolumeBarMax = 73;

inline constexpr QRect PrinterSettingsImg{200, 265, 151, 35};
inline constexpr QRect CancelImg{175, 313, 97, 28};
inline constexpr QRect OkImg{280, 313, 97, 28};

}  // namespace layout::TOptionsForm
