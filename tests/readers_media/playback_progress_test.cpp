// The players' arithmetic: time texts, bar widths and heights, and where presses and jumps land.
#include <gtest/gtest.h>

#include "readers/playback_progress.h"

namespace readers {
namespace {

// The players' sums are plain functions without a form or a player, so each test feeds in numbers
// and compares results. Positions and lengths of recordings are in milliseconds, those of stories
// in frames at 24 a second. All divisions drop the remainder, which is why the cases sit just
// below and on each boundary: 59999 ms is still "59", 60000 is "1:0".
TEST(TimeText, SecondsMinutesAndHoursWithoutLeadingZeros) {
    struct Case {
        qint64 ms;
        const char* text;
    };
    for (const Case& c : {Case{0, "0"}, Case{999, "0"}, Case{45000, "45"}, Case{59999, "59"}, Case{60000, "1:0"},
                          Case{75000, "1:15"}, Case{125000, "2:5"}, Case{3599999, "59:59"}, Case{3600000, "1:0:0"},
                          Case{3725000, "1:2:5"}, Case{7384000, "2:3:4"}})
        EXPECT_EQ(timeText(c.ms), QByteArray(c.text)) << c.ms;
}

// The step is length div width, here 176000 div 88 = 2000, so 1999 gives 0 and 175999 gives 87.
TEST(ProgressBar, WidthFollowsThePositionInStepsOfLengthDivWidth) {
    struct Case {
        qint64 position, length;
        int width;
    };
    for (const Case& c : {Case{0, 176000, 0}, Case{88000, 176000, 44}, Case{175999, 176000, 87},
                          Case{176000, 176000, 88}, Case{1999, 176000, 0},
                          // 100 ms of recording in 88 pixels: each pixel is 1 ms, the last 12 ms stay at 88.
                          Case{100, 100, 88}, Case{95, 100, 88}})
        EXPECT_EQ(progressWidth(c.position, c.length, 88), c.width) << c.position << "/" << c.length;
}

// 87 div 88 is a step of 0, which must be caught before the position is divided by it.
TEST(ProgressBar, ARecordingShorterThanTheBarShowsNoProgressInsteadOfDividingByZero) {
    EXPECT_EQ(progressWidth(40, 87, 88), 0);
    EXPECT_EQ(progressWidth(0, 0, 88), 0);
}

TEST(ProgressBar, APressJumpsToXTimesLengthDivWidth) {
    EXPECT_EQ(jumpPosition(44, 176000, 88), 88000);
    EXPECT_EQ(jumpPosition(0, 176000, 88), 0);
    EXPECT_EQ(jumpPosition(87, 176000, 88), 174000);
    EXPECT_EQ(jumpPosition(-3, 176000, 88), 0) << "a press left of the bar stays at its start";
    EXPECT_EQ(jumpPosition(10, 50, 88), 0) << "a recording shorter than the bar has no steps";
}

// Frame 1439 is 59 whole seconds and 1440 is 60. Minutes are written even when they are 0, unlike
// in the recordings' text.
TEST(StoryTime, FramesAt24PerSecond) {
    struct Case {
        int frame;
        const char* text;
    };
    for (const Case& c : {Case{0, "0:0"}, Case{23, "0:0"}, Case{24, "0:1"}, Case{1439, "0:59"}, Case{1440, "1:0"},
                          Case{1500, "1:2"}, Case{3600, "2:30"}})
        EXPECT_EQ(frameTimeText(c.frame), QByteArray(c.text)) << c.frame;
}

TEST(StoryTime, BarHeightGrowsOnePixelAboveTheSecondsShare) {
    EXPECT_EQ(storyBarHeight(0, 3600, 256), 1);
    EXPECT_EQ(storyBarHeight(1800, 3600, 256), 129);  // 75 s of 150 s: 128, plus one
    // Frame 3599 is second 149 of 150: 149 * 256 div 150 is 254, plus one.
    EXPECT_EQ(storyBarHeight(3599, 3600, 256), 255);
    EXPECT_EQ(storyBarHeight(3609, 3610, 256), 256) << "the last second would reach 257: it stays inside the bar";
    EXPECT_EQ(storyBarHeight(10, 20, 256), 1) << "a movie shorter than a second does not divide by zero";
}

// The last frame is the count minus one, so a press at 256, which works out as 3600, lands on
// 3599.
TEST(StoryTime, BarPressAndJumpsStayInsideTheMovie) {
    EXPECT_EQ(storyBarFrame(128, 3600, 256), 1800);
    EXPECT_EQ(storyBarFrame(0, 3600, 256), 0);
    EXPECT_EQ(storyBarFrame(256, 3600, 256), 3599);
    EXPECT_EQ(storyJumpFrame(50, -100, 3600), 0);
    EXPECT_EQ(storyJumpFrame(3550, 100, 3600), 3599);
    EXPECT_EQ(storyJumpFrame(1000, 100, 3600), 1100);
    EXPECT_EQ(storyJumpFrame(1000, -100, 3600), 900);
    EXPECT_EQ(storyJumpFrame(5, 100, 0), 0) << "an empty movie has only its start";
}

}  // namespace
}  // namespace readers
