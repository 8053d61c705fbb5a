#pragma once
// Geometry of the photo and video album (TAlbumForm): the two tabs, the photo section and the video section.
// The sections' children are relative to their panel (PhotoPnl, VideoPnl); the rest is in screen
// coordinates. The background S084 draws the resting tabs; the frames S085 and S086 draw the resting look
// of the section buttons and the progress bar.

#include <QRect>

namespace layout::TAlbumForm {

inline constexpr QRect BackImg{0, 0, 800, 600};
inline constexpr QRect ExitImg{14, 564, 22, 22};
inline constexpr QRect SPhotoImg{539, 55, 88, 39};
inline constexpr QRect SVideoImg{172, 55, 88, 39};

inline constexpr QRect PhotoPnl{89, 94, 622, 495};
inline constexpr QRect PhotoImg{0, 0, 622, 495};
inline constexpr QRect ShowPhotoImg{11, 11, 600, 450};
inline constexpr QRect PreviousImg{272, 473, 21, 19};
inline constexpr QRect AutoImg{301, 473, 21, 19};
inline constexpr QRect NextImg{330, 473, 21, 19};

inline constexpr QRect VideoPnl{221, 204, 358, 304};
inline constexpr QRect VideoImg{0, 0, 358, 304};
inline constexpr QRect DisplayVideoPnl{19, 14, 320, 240};
inline constexpr QRect Play_PauseImg{119, 276, 19, 19};
inline constexpr QRect ScrollLbl{145, 282, 88, 9};
inline constexpr QRect ScrollImg = ScrollLbl; // full width; the fill grows 0..88 from the left

// The photo wipe: 40x25 blocks, 15 columns by 18 rows over the 600x450 photo.
inline constexpr int WipeBlockWidth = 40;
inline constexpr int WipeBlockHeight = 25;

} // namespace layout::TAlbumForm
