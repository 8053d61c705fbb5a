// A path drawn in groups of subpaths that do not meet gives the pixels of the path drawn whole.

#include "media/swf/subpath_groups.h"

#include <QFont>
#include <QImage>
#include <QPainterPathStroker>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QPainterPath rays() {
    QPainterPath p;
    p.addEllipse(QPointF(0, 0), 800, 800);
    for (int k = 0; k < 12; ++k) {
        QPainterPath ray;
        ray.addRect(900, -60, 600, 120);
        p.addPath(QTransform().rotate(k * 30).map(ray));
    }
    return p;
}

QPainterPath outlineOf(const QPainterPath& path, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    QPainterPath outline = stroker.createStroke(path);
    outline.setFillRule(Qt::WindingFill);
    return outline;
}

QPainterPath text() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(600);
    QPainterPath p;
    p.addText(QPointF(-1500, 200), font, QStringLiteral("Oasis of 80"));
    p.setFillRule(Qt::OddEvenFill);
    return p;
}

// Nested squares, each a hole in the one around it, and a separate piece.
QPainterPath rings() {
    QPainterPath p;
    p.setFillRule(Qt::OddEvenFill);
    for (int k = 0; k < 4; ++k)
        p.addRect(-1200 + k * 200, -1200 + k * 200, 2400 - k * 400, 2400 - k * 400);
    p.addEllipse(QPointF(1600, 0), 300, 300);
    return p;
}

// Pieces half a pixel apart: the pixel between them is covered by both.
QPainterPath close() {
    QPainterPath p;
    for (int k = 0; k < 4; ++k)
        p.addRect(-1600 + k * 810, -500, 800, 1000);
    return p;
}

// Pieces inside each other's boxes but outside each other: a square in the notch of an L, half a pixel
// from it, and a dot in a ring's hole half a pixel from its inner edge (both touch a common pixel), and
// a square far inside the notch (apart).
QPainterPath nested() {
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(2000, 0);
    p.lineTo(2000, 400);
    p.lineTo(400, 400);
    p.lineTo(400, 2000);
    p.lineTo(0, 2000);
    p.closeSubpath();
    p.addRect(410, 410, 300, 300);
    p.addRect(1200, 1200, 400, 400);
    QPainterPath ring;
    ring.addEllipse(QPointF(3400, 1000), 900, 900);
    ring.addEllipse(QPointF(3400, 1000), 700, 700);
    p.addPath(ring);
    p.addEllipse(QPointF(3400, 1000 - 700 + 160), 150, 150);
    p.setFillRule(Qt::OddEvenFill);
    return p;
}

// visible: the painter clipped to it, and the groups told.
QImage drawn(const QPainterPath& path, const QTransform& m, bool inGroups, const QRegion* visible = nullptr) {
    QImage image(240, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    if (visible)
        p.setClipRegion(*visible);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 40, 20));
    if (inGroups) {
        swf::SubpathGroups(path).draw(p, m, visible);
    } else {
        p.setTransform(m);
        p.drawPath(path);
    }
    return image;
}

TEST(SwfSubpathGroups, DrawsThePixelsOfTheWholePath) {
    const struct {
        const char* name;
        QPainterPath path;
    } paths[] = {{"rays", rays()}, {"outline of rays", outlineOf(rays(), 30)}, {"text", text()}, {"rings", rings()}, {"close pieces", close()}, {"nested pieces", nested()}};
    for (const auto& c : paths)
        for (double turn : {0.0, 17.0, 45.0})
            for (double scale : {1.0, 1.5}) {
                SCOPED_TRACE(std::string(c.name) + " turned " + std::to_string(turn) + " at " + std::to_string(scale));
                const QTransform m = QTransform().rotate(turn) * QTransform::fromScale(scale / 20, scale / 20) *
                                     QTransform::fromTranslate(120.3, 80.6);
                EXPECT_EQ(drawn(c.path, m, true), drawn(c.path, m, false));
            }
}

TEST(SwfSubpathGroups, KeepsApartPiecesWhoseBoxesMeet) {
    // A ring with four rays on its diagonals, stroked: the rays lie inside the ring's box but a few pixels
    // from the ring, so each is a group of its own (its two outlines) beside the ring's, turned or not.
    QPainterPath sun;
    sun.addEllipse(QPointF(0, 0), 800, 800);
    for (int k = 0; k < 4; ++k) {
        QPainterPath ray;
        ray.addRect(900, -60, 600, 120);
        sun.addPath(QTransform().rotate(45 + k * 90).map(ray));
    }
    const swf::SubpathGroups outline(outlineOf(sun, 30));
    for (double turn : {0.0, 17.0, 45.0})
        for (double scale : {1.0, 1.5}) {
            const QTransform m = QTransform().rotate(turn) * QTransform::fromScale(scale / 20, scale / 20);
            EXPECT_EQ(outline.groupCount(m), 5u) << turn << " " << scale;
        }
    // Shrunk until the gaps are less than the pixels they need, they draw as one.
    EXPECT_EQ(outline.groupCount(QTransform::fromScale(0.01, 0.01)), 1u);
}

TEST(SwfSubpathGroups, LeavesOutOnlyWhatLiesOutsideTheVisiblePart) {
    const QTransform m = QTransform().rotate(10) * QTransform::fromScale(1.0 / 20, 1.0 / 20) * QTransform::fromTranslate(120.3, 80.6);
    // Strips two pixels wide: most groups reach into one by a little only.
    QRegion strips;
    for (int x = 3; x < 240; x += 9)
        strips += QRect(x, 0, 2, 160);
    for (const QPainterPath& path : {text(), outlineOf(rays(), 30)})
        EXPECT_EQ(drawn(path, m, true, &strips), drawn(path, m, false, &strips));
    // Squares ten pixels wide, apart, each seen only by the pixel column at its left edge.
    QPainterPath squares;
    QRegion edges;
    for (int k = 0; k < 6; ++k) {
        squares.addRect((10 + k * 30) * 20, 400, 200, 200);
        edges += QRect(10 + k * 30, 0, 1, 160);
    }
    const QTransform exact = QTransform::fromScale(1.0 / 20, 1.0 / 20) * QTransform::fromTranslate(0.5, 0);
    const QImage ours = drawn(squares, exact, true, &edges);
    EXPECT_EQ(ours, drawn(squares, exact, false, &edges));
    EXPECT_NE(ours.pixel(10, 25), qRgb(255, 255, 255));
}

} // namespace
