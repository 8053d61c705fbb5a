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

QImage drawn(const QPainterPath& path, const QTransform& m, bool inGroups) {
    QImage image(240, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 40, 20));
    if (inGroups) {
        swf::SubpathGroups(path).draw(p, m);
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
    } paths[] = {{"rays", rays()}, {"outline of rays", outlineOf(rays(), 30)}, {"text", text()}, {"rings", rings()}, {"close pieces", close()}};
    for (const auto& c : paths)
        for (double turn : {0.0, 17.0, 45.0})
            for (double scale : {1.0, 1.5}) {
                SCOPED_TRACE(std::string(c.name) + " turned " + std::to_string(turn) + " at " + std::to_string(scale));
                const QTransform m = QTransform().rotate(turn) * QTransform::fromScale(scale / 20, scale / 20) *
                                     QTransform::fromTranslate(120.3, 80.6);
                EXPECT_EQ(drawn(c.path, m, true), drawn(c.path, m, false));
            }
}

} // namespace
