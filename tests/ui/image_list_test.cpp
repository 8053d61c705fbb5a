// Frames cut from a strip: the strip's pixels, alive as long as a frame is, and never written through.
#include <gtest/gtest.h>

#include "ui/image_list.h"

namespace ui {
namespace {

// Pixels are set in RGB32 and converted afterwards, because setPixel on an indexed image expects a
// palette index instead of a colour.
QImage stripOf(QImage::Format format) {
    QImage strip(50, 6, QImage::Format_RGB32);
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x) strip.setPixel(x, y, qRgb(x * 5, y * 40, (x * y) % 256));
    return strip.convertToFormat(format);
}

TEST(ImageList, FramesAreTheStripsColumns) {
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_Indexed8}) {
        const QImage strip = stripOf(format);
        // A 50-pixel strip holds four frames of 12 with 2 columns left over, and its sixth row
        // lies below the frames.
        ImageList list("L", {12, 5});
        list.fill(strip, "S137");
        ASSERT_EQ(list.count(), 4) << format;  // the partial frame at the right end is dropped
        for (int k = 0; k < 4; ++k) {
            ASSERT_EQ(list.frame(k).size(), QSize(12, 5));
            // The four corners are enough to catch a frame shifted or cut by one pixel.
            for (int y : {0, 4})
                for (int x : {0, 11}) ASSERT_EQ(list.frame(k).pixel(x, y), strip.pixel(k * 12 + x, y)) << format;
        }
        EXPECT_TRUE(list.frame(4).isNull());
    }
}

TEST(ImageList, AFrameOutlivesItsListAndNeverWritesTheStrip) {
    QImage kept;
    const QImage strip = stripOf(QImage::Format_RGB32);
    const QRgb original = strip.pixel(13, 2);
    {
        ImageList list("L", {10, 6});
        // The list gets a temporary copy, so once the block ends only the kept frame can hold
        // those pixels. Pixel 3 of frame 1 is strip column 10 + 3 = 13.
        list.fill(strip.copy(), "S1");
        kept = list.frame(1);
    }
    EXPECT_EQ(kept.pixel(3, 2), original);
    ImageList a("A", {10, 6}), b("B", {10, 6});
    a.fill(strip, "S1");
    b.fill(strip, "S1");
    QImage frame = a.frame(1);
    // Writing must detach the frame's own copy; the strip and both lists filled from it keep the
    // old colour.
    frame.setPixel(3, 2, qRgb(1, 2, 3));
    EXPECT_EQ(strip.pixel(13, 2), original);
    EXPECT_EQ(a.frame(1).pixel(3, 2), original);
    EXPECT_EQ(b.frame(1).pixel(3, 2), original);
}

}  // namespace
}  // namespace ui
