// Pictures at device resolution: made once, exact at whole steps, and bounded.
#include <gtest/gtest.h>

#include "ui/device_pictures.h"

namespace ui {
namespace {

QImage checker(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return img;
}

TEST(DevicePicture, AWholeStepRepeatsEachPixelAndIsMadeOnce) {
    const QImage p = checker(7, 5);
    EXPECT_EQ(devicePicture(p, 1.0).cacheKey(), p.cacheKey()) << "scale 1 is the picture itself";
    const QImage d = devicePicture(p, 2.0);
    ASSERT_EQ(d.size(), QSize(14, 10));
    EXPECT_EQ(d.devicePixelRatio(), 2.0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 14; ++x) ASSERT_EQ(d.pixel(x, y), p.pixel(x / 2, y / 2)) << x << "," << y;
    EXPECT_EQ(devicePicture(p, 2.0).cacheKey(), d.cacheKey()) << "painted again, the same copy";
    EXPECT_EQ(devicePicture(p, 1.5).size(), QSize(11, 8)) << "another scale, another copy";
}

TEST(DevicePicture, CopiesBeyondTheBoundAreDroppedLeastRecentFirst) {
    // Pictures of 4 MB at scale 2 (16 MB copies): the bound holds three; the first, painted again after three
    // others, is made anew.
    const QImage first = checker(1024, 1024);
    const qint64 key = devicePicture(first, 2.0).cacheKey();
    std::vector<QImage> others;
    for (int i = 0; i < 3; ++i) {
        others.push_back(checker(1024, 1024));
        devicePicture(others.back(), 2.0);
    }
    EXPECT_NE(devicePicture(first, 2.0).cacheKey(), key);
    EXPECT_EQ(devicePicture(others.back(), 2.0).size(), QSize(2048, 2048));
}

}  // namespace
}  // namespace ui
