// Text too large for Qt's glyph cache, drawn from glyph pictures: where and as Qt draws it, cut to its rectangle.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ui/large_glyphs.h"

namespace ui {
namespace {

constexpr qreal kScale = 3.5;

QFont font32() {
    QFont f("Noto Sans");
    f.setPixelSize(32);
    return f;
}

// A 300x60 picture at device scale `scale`, white, with the text drawn in black by QPainter or by drawLargeText.
QImage line(const QString& text, int flags, bool own, qreal scale = kScale, QRectF rect = QRectF(10, 5, 280, 50)) {
    QImage img((QSizeF(300, 60) * scale).toSize(), QImage::Format_RGB32);
    img.setDevicePixelRatio(scale);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(font32());
    p.setPen(Qt::black);
    if (own) drawLargeText(p, rect, flags, text);
    else p.drawText(rect, flags, text);
    return img;
}

// The box of the pixels darker than mid grey, and their number.
struct Ink {
    QRect box;
    int count = 0;
};
Ink inkOf(const QImage& img) {
    Ink ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                ink.box |= QRect(x, y, 1, 1);
                ++ink.count;
            }
    return ink;
}

TEST(LargeGlyphs, OnlyBeyondTheGlyphCacheOfARasterPainterThatScales) {
    QImage img(10, 10, QImage::Format_RGB32);
    for (const auto& [scale, expected] : {std::pair{1.0, false}, {2.0, false}, {2.5, true}, {3.5, true}}) {
        img.setDevicePixelRatio(scale);
        QPainter p(&img);
        EXPECT_EQ(drawsLargeGlyphs(p, font32()), expected) << scale;
        p.rotate(30);
        EXPECT_FALSE(drawsLargeGlyphs(p, font32())) << "a rotated painter: " << scale;
    }
}

TEST(LargeGlyphs, TheLineLiesWhereQtDrawsItAtEachAlignment) {
    const struct {
        int flags;
        const char* what;
    } cases[] = {
        {Qt::AlignRight | Qt::AlignVCenter, "right, centred vertically"},
        {Qt::AlignLeft | Qt::AlignVCenter, "left"},
        {Qt::AlignHCenter | Qt::AlignTop, "centred, at the top"},
        {Qt::AlignLeft | Qt::AlignBottom, "at the bottom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Ink qt = inkOf(line(" Hamburg ", c.flags, false));
        const Ink own = inkOf(line(" Hamburg ", c.flags, true));
        ASSERT_GT(qt.count, 1000);
        // Each glyph is put at most half a device pixel from its place; the fill is the same outline's.
        EXPECT_LE(std::abs(own.box.left() - qt.box.left()), 1);
        EXPECT_LE(std::abs(own.box.right() - qt.box.right()), 1);
        EXPECT_LE(std::abs(own.box.top() - qt.box.top()), 1);
        EXPECT_LE(std::abs(own.box.bottom() - qt.box.bottom()), 1);
        EXPECT_NEAR(own.count, qt.count, qt.count / 20);
    }
}

TEST(LargeGlyphs, ALineWiderThanItsRectangleIsCutThere) {
    const QRectF narrow(100, 5, 60, 50);
    const QImage img = line("Wide words of a long line", Qt::AlignRight | Qt::AlignVCenter, true, kScale, narrow);
    const Ink ink = inkOf(img);
    ASSERT_GT(ink.count, 0);
    const QRect device = QRectF(narrow.topLeft() * kScale, narrow.size() * kScale).toAlignedRect();
    EXPECT_TRUE(device.contains(ink.box)) << "ink outside the rectangle";
}

TEST(LargeGlyphs, BelowTheCacheLimitItIsQtsOwnDrawing) {
    const QImage qt = line(" Hamburg ", Qt::AlignRight | Qt::AlignVCenter, false, 2.0);
    EXPECT_EQ(line(" Hamburg ", Qt::AlignRight | Qt::AlignVCenter, true, 2.0), qt);
}

TEST(LargeGlyphs, TheGlyphsTakeThePensColour) {
    // The same glyphs in one colour and then another: each drawing in its own colour only.
    for (const auto& [colour, other] : {std::pair{QColor(Qt::red), QColor(Qt::blue)}, {QColor(Qt::blue), QColor(Qt::red)}}) {
        QImage img((QSizeF(300, 60) * kScale).toSize(), QImage::Format_RGB32);
        img.setDevicePixelRatio(kScale);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setFont(font32());
        p.setPen(colour);
        drawLargeText(p, QRectF(10, 5, 280, 50), Qt::AlignLeft | Qt::AlignVCenter, "HH");
        p.end();
        int full = 0, wrong = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                full += img.pixel(x, y) == colour.rgb();
                wrong += img.pixel(x, y) == other.rgb();
            }
        EXPECT_GT(full, 500) << colour.name().toStdString();
        EXPECT_EQ(wrong, 0) << colour.name().toStdString();
    }
}

}  // namespace
}  // namespace ui
