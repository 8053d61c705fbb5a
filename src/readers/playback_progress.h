#pragma once
// The arithmetic of the title's players as their screens show it: elapsed and total time as text, the width
// of a progress bar and the position a press on the bar jumps to (the audio list and the album), and the
// story's time text and time bar, which count in frames at 24 per second.

#include <QByteArray>
#include <QtGlobal>

namespace readers {

// The time text of t milliseconds: "45", "2:5", "1:2:5" (no leading zeros).
QByteArray timeText(qint64 ms);

// The filled width of a bar `barWidth` wide: position div (length div barWidth), kept inside the bar. A
// recording shorter than the bar is in pixels (length div barWidth = 0) shows an empty bar.
int progressWidth(qint64 position, qint64 length, int barWidth);
// The position a press x pixels from the bar's left end moves to: x * (length div barWidth).
qint64 jumpPosition(int x, qint64 length, int barWidth);

inline constexpr int kStoryFramesPerSecond = 24;

// The story's time text of a frame: minutes ":" seconds at 24 frames per second ("1:2" for frame 1500).
QByteArray frameTimeText(int frame);
// The height of the story's time bar: ((frame div 24) * barHeight) div (total div 24) + 1, kept inside the
// bar; a movie shorter than a second shows one pixel.
int storyBarHeight(int frame, int totalFrames, int barHeight);
// The frame a press y pixels below the top of the time bar goes to: y * total div barHeight.
int storyBarFrame(int y, int totalFrames, int barHeight);
// The frame a jump of `delta` frames from `frame` goes to, kept inside the movie.
int storyJumpFrame(int frame, int delta, int totalFrames);

}  // namespace readers
