/*
 * Pure integer arithmetic without shared state, converting between playing time or frames and text
 * or bar pixels. Out-of-range positions are clamped, and empty lengths or bars are caught before
 * any division.
 */
#include "readers/playback_progress.h"

#include <algorithm>

namespace readers {

QByteArray timeText(qint64 ms) {
    ms = std::max<qint64>(0, ms);
    const qint64 s = ms / 1000;
    if (s < 60) return QByteArray::number(s);
    if (s >= 3600) {
        const qint64 h = ms / 3600000;
        // 3725000 ms is 3725 s: hour 1, then 125 / 60 = 2 and 3725 % 60 = 5, so "1:2:5".
        return QByteArray::number(h) + ':' + QByteArray::number((s - 3600 * h) / 60) + ':' + QByteArray::number(s % 60);
    }
    return QByteArray::number(ms / 60000) + ':' + QByteArray::number(s % 60);
}

int progressWidth(qint64 position, qint64 length, int barWidth) {
    const qint64 step = barWidth > 0 ? length / barWidth : 0;
    if (step <= 0) return 0;
    // Length 1000 on 300 pixels makes the step 3; position 950 would give 316 and is held at 300.
    return static_cast<int>(std::clamp<qint64>(position / step, 0, barWidth));
}

qint64 jumpPosition(int x, qint64 length, int barWidth) {
    if (barWidth <= 0) return 0;
    return static_cast<qint64>(std::clamp(x, 0, barWidth)) * (std::max<qint64>(0, length) / barWidth);
}

QByteArray frameTimeText(int frame) {
    frame = std::max(0, frame);
    return QByteArray::number(frame / (60 * kStoryFramesPerSecond)) + ':' +
           QByteArray::number((frame / kStoryFramesPerSecond) % 60);
}

int storyBarHeight(int frame, int totalFrames, int barHeight) {
    const int seconds = totalFrames / kStoryFramesPerSecond;
    if (seconds <= 0) return std::min(1, barHeight);
    // Frame 1200 of 2400 on 200 pixels gives 50 * 200 / 100 + 1 = 101.
    const long long h = static_cast<long long>(std::max(0, frame) / kStoryFramesPerSecond) * barHeight / seconds + 1;
    return static_cast<int>(std::clamp<long long>(h, 0, barHeight));
}

int storyBarFrame(int y, int totalFrames, int barHeight) {
    if (barHeight <= 0 || totalFrames <= 0) return 0;
    const long long f = static_cast<long long>(std::clamp(y, 0, barHeight)) * totalFrames / barHeight;
    // A press at the very bottom would give totalFrames, one past the last frame.
    return static_cast<int>(std::min<long long>(f, totalFrames - 1));
}

int storyJumpFrame(int frame, int delta, int totalFrames) {
    if (totalFrames <= 0) return 0;
    return std::clamp(frame + delta, 0, totalFrames - 1);
}

}  // namespace readers
