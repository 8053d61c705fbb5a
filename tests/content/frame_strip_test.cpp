/*
 * Cuts strips of known pixels into frames and compares each frame with its source columns, then
 * checks that unusable frame sizes and frame numbers raise ContentError. The frame count is the
 * strip width divided by the frame width, rounded down.
 */
#include "content/frame_strip.h"

#include <gtest/gtest.h>

#include "content/content_error.h"

namespace content {
namespace {

// Every pixel carries its own column and row, so any shift or wrong cut shows.
QImage coordinateStrip(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    // Red and green together hold the column, as one byte is too small for a strip 682 wide:
    // column 300 is red 44, green 1. Blue holds the row, so heights must stay within 256.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, x >> 8, y));
    return image;
}

struct StripCase {
    int stripWidth, stripHeight, frameWidth, frameHeight, frames;
};

class FrameStripTest : public testing::TestWithParam<StripCase> {};

TEST_P(FrameStripTest, FrameKIsColumnsKwToKwPlusWMinusOne) {
    const StripCase& c = GetParam();
    const QImage source = coordinateStrip(c.stripWidth, c.stripHeight);
    const FrameStrip strip(source, QSize(c.frameWidth, c.frameHeight), "S009");
    // Fatal, because the loop below runs to the strip's own count and a wrong count would skip or
    // add frames.
    ASSERT_EQ(strip.count(), c.frames);
    EXPECT_EQ(strip.frameSize(), QSize(c.frameWidth, c.frameHeight));
    for (int k = 0; k < strip.count(); ++k) {
        const QImage& f = strip.frame(k);
        ASSERT_EQ(f.size(), QSize(c.frameWidth, c.frameHeight));
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x)
                ASSERT_EQ(f.pixel(x, y), source.pixel(k * c.frameWidth + x, y))
                    << "frame " << k << " at " << x << "," << y;
    }
}

// 682 / 22 is exactly 31, while 105 / 10 leaves 5 columns over and 19 / 10 gives a single frame.
INSTANTIATE_TEST_SUITE_P(Table, FrameStripTest,
                         testing::Values(StripCase{682, 22, 22, 22, 31}, // the exit strip: 31 frames
                                         StripCase{100, 10, 10, 10, 10},
                                         StripCase{105, 10, 10, 10, 10}, // the rest of the strip is unused
                                         StripCase{19, 7, 10, 7, 1},
                                         StripCase{30, 20, 10, 12, 3}, // frames take the top rows
                                         StripCase{40, 5, 40, 5, 1}));

TEST(FrameStrip, FrameLargerThanThePictureIsAContentError) {
    const QImage source = coordinateStrip(50, 20);
    // One column too wide, then one row too high, an empty width, a negative height and a null
    // picture.
    EXPECT_THROW(FrameStrip(source, QSize(51, 20)), ContentError);
    EXPECT_THROW(FrameStrip(source, QSize(10, 21)), ContentError);
    EXPECT_THROW(FrameStrip(source, QSize(0, 20)), ContentError);
    EXPECT_THROW(FrameStrip(source, QSize(10, -1)), ContentError);
    EXPECT_THROW(FrameStrip(QImage(), QSize(1, 1)), ContentError);
}

TEST(FrameStrip, FrameOutsideTheStripIsAContentError) {
    const FrameStrip strip(coordinateStrip(30, 10), QSize(10, 10), "S050");
    // 30 / 10 gives three frames, numbered 0 to 2, so 3 is the first number past the end.
    EXPECT_NO_THROW(strip.frame(2));
    EXPECT_THROW(strip.frame(3), ContentError);
    EXPECT_THROW(strip.frame(-1), ContentError);
}

} // namespace
} // namespace content
