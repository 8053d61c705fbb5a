// The panorama layer against a plain per-pixel blend: clear, opaque and fading pixels, across the strip's wrap.
#include <gtest/gtest.h>

#include <random>

#include "app/panorama.h"

namespace app {
namespace {

QImage noise(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(rng() % 256, rng() % 256, rng() % 256));
    return img;
}

// The masks a compressed picture gives: long runs, fades with single clear and opaque pixels scattered through
// them (blended with the fades), and short runs that stand alone.
int maskValue(int pattern, int x, std::mt19937& rng) {
    switch (pattern) {
    case 0: return x < 6 ? 0 : x < 12 ? 255 : static_cast<int>(rng() % 256);
    case 1: return x % 5 == 0 ? 255 : x % 7 == 0 ? 0 : 1 + static_cast<int>(rng() % 254);
    default: return x < 20 ? (x % 4 < 2 ? 0 : 255) : 128;
    }
}

// The plain per-pixel blend the layer must equal.
QRgb blendOf(QRgb s, QRgb b, int a) {
    auto mix = [a](int sv, int bv) { return (sv * a + bv * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(s), qRed(b)), mix(qGreen(s), qGreen(b)), mix(qBlue(s), qBlue(b)));
}

QImage maskOf(int pattern, int w, int h) {
    QImage mask(w, h, QImage::Format_RGB32);
    std::mt19937 rng(3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) mask.setPixel(x, y, qRgb(0, 0, maskValue(pattern, x, rng)));
    return mask;
}

TEST(Panorama, DrawEqualsTheBlendOfTheWindowOverTheBackground) {
    const QImage strip = noise(97, 5, 1), back = noise(40, 5, 2);
    for (int pattern : {0, 1, 2}) {
        const QImage mask = maskOf(pattern, 40, 5);
        const Panorama p(strip, mask, back);
        QImage out;
        for (int offset : {97, 60, 20, 3}) {  // the last ones wrap round the strip's end
            p.draw(offset, out);
            const QImage window = p.window(offset);
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 40; ++x) {
                    const int a = qBlue(mask.pixel(x, y));
                    ASSERT_EQ(out.pixel(x, y), blendOf(window.pixel(x, y), back.pixel(x, y), a))
                        << "mask " << pattern << " offset " << offset << " at " << x << "," << y << " a " << a;
                }
        }
    }
}

TEST(Panorama, StepsComposedInTheMovingRegionEqualThePerPixelBlendAllRoundTheStrip) {
    // Fades long enough for the wide vector loops and every length of their tails, between opaque and clear runs;
    // the strip's width is odd, so over a whole loop the wrap falls at every column of every run.
    const int w = 190, h = 4, W = 233;
    const QImage strip = noise(W, h, 5), back = noise(w, h, 6);
    QImage mask(w, h, QImage::Format_RGB32);
    std::mt19937 rng(7);
    for (int y = 0; y < h; ++y) {
        int x = 0;
        for (int len = 1 + y; x < w; len += 5) {
            for (int i = 0; i < len && x < w; ++i, ++x)
                mask.setPixel(x, y, qRgb(0, 0, 1 + static_cast<int>(rng() % 254)));
            for (int i = 0; i < 20 && x < w; ++i, ++x) mask.setPixel(x, y, qRgb(0, 0, (len / 5) % 2 ? 255 : 0));
        }
    }
    const Panorama p(strip, mask, back);
    QImage target(w + 9, h + 3, QImage::Format_RGB32);
    target.fill(qRgb(1, 2, 3));
    const QPoint at(5, 2);
    for (int offset = W; offset > -W; offset -= 2) {
        for (const QRect& r : p.movingRegion()) p.compose(offset, target, at, r);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!p.movingRegion().contains(QPoint(x, y))) continue;
                const QRgb s = strip.pixel(((offset - w + x) % W + W) % W, y);
                ASSERT_EQ(target.pixel(at + QPoint(x, y)), blendOf(s, back.pixel(x, y), qBlue(mask.pixel(x, y))))
                    << "offset " << offset << " at " << x << "," << y;
            }
    }
}

TEST(Panorama, ComposeWritesExactlyItsAreaAndOnlyTheMovingRegionEverChanges) {
    const QImage strip = noise(97, 5, 1), back = noise(60, 5, 2);
    QImage mask(60, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)  // a wide clear run in the middle rows, fades and opaque pixels around it
        for (int x = 0; x < 60; ++x) mask.setPixel(x, y, qRgb(0, 0, (y >= 1 && y <= 3 && x < 50) ? 0 : (x * 37) % 256));
    const Panorama p(strip, mask, back);
    QImage full;
    p.draw(41, full);
    QImage target(70, 9, QImage::Format_RGB32);
    target.fill(qRgb(9, 9, 9));
    const QRect area(5, 1, 30, 3);
    p.compose(41, target, QPoint(7, 2), area);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 70; ++x) {
            const QPoint layer(x - 7, y - 2);
            ASSERT_EQ(target.pixel(x, y), area.contains(layer) ? full.pixel(layer) : qRgb(9, 9, 9)) << x << "," << y;
        }
    EXPECT_FALSE(p.movingRegion().contains(QPoint(20, 2)));
    for (int offset : {97, 50, 3}) {
        p.draw(offset, full);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 60; ++x)
                if (!p.movingRegion().contains(QPoint(x, y))) {
                    ASSERT_EQ(full.pixel(x, y), back.pixel(x, y)) << x << "," << y;
                }
    }
}

TEST(Panorama, AtADisplayScaleTheLayerIsTheBlendOfThePicturesScaledOnce) {
    // Device pixels: the layer is scale times the pictures, a step of 2 moves 2 × scale device columns, and
    // every composed pixel is the blend of the scaled strip's window over the scaled background.
    const QImage strip = noise(97, 6, 1), back = noise(40, 6, 2), mask = maskOf(0, 40, 6);
    for (qreal scale : {1.5, 2.0, 3.5}) {
        const Panorama p(strip, mask, back, scale);
        const QSize device(qRound(40 * scale), qRound(6 * scale));
        ASSERT_EQ(p.size(), device) << scale;
        const QImage s = strip.scaled(qRound(97 * scale), device.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage b = back.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
        const QImage m = mask.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QImage out;
        for (int offset : {97, 41, 3}) {
            p.draw(offset, out);
            const int d = qRound(offset * scale), W = s.width();
            for (int y = 0; y < device.height(); ++y)
                for (int x = 0; x < device.width(); ++x) {
                    const QRgb sp = s.pixel(((d - device.width() + x) % W + W) % W, y);
                    ASSERT_EQ(out.pixel(x, y), blendOf(sp, b.pixel(x, y), qBlue(m.pixel(x, y))))
                        << "scale " << scale << " offset " << offset << " at " << x << "," << y;
                }
        }
        // What a widget updates covers the moving region's device pixels.
        for (const QRect& r : p.movingRegion()) {
            const QRectF logical(r.x() / scale, r.y() / scale, r.width() / scale, r.height() / scale);
            ASSERT_TRUE(p.logicalMovingRegion().contains(logical.toAlignedRect())) << scale;
        }
    }
}

}  // namespace
}  // namespace app
