#pragma once
// Geometry of the story screen (TStoryForm): the two story buttons, the animation panel (normal and
// enlarged), the vertical time bar with its two jump buttons, the play/pause button and the time captions.
// Screen coordinates; the background S061 draws the resting look of these controls.

#include <QRect>

namespace layout::TStoryForm {

inline constexpr QRect BackImg{0, 0, 800, 600};
// The animated exit button has no given place here; it stands where the sayings reader has it.
inline constexpr QRect ExitImg{14, 564, 22, 22};

inline constexpr QRect TitleImg1{652, 146, 123, 31};
inline constexpr QRect TitleImg2{652, 184, 123, 31};

inline constexpr QRect FlashPnl{208, 165, 400, 300};
inline constexpr QRect FlashPnlFull{0, 0, 800, 600};
inline constexpr QRect SWFQ{0, 0, 400, 300}; // fills FlashPnl

inline constexpr QRect Play_PauseImg{389, 522, 22, 22};

// The time bar; the progress picture has the bar's place and grows 0..256 downwards.
inline constexpr QRect ScrollLbl{187, 187, 10, 256};
inline constexpr QRect ScrollImg = ScrollLbl;
inline constexpr QRect UpLbl{187, 169, 10, 17};
inline constexpr QRect DownLbl{187, 444, 10, 17};
inline constexpr QRect UpImg = UpLbl;
inline constexpr QRect DownImg = DownLbl;

inline constexpr QRect CurrentTimeLbl{297, 479, 92, 34};
inline constexpr QRect TotalTimeLbl{411, 479, 92, 34};

} // namespace layout::TStoryForm
