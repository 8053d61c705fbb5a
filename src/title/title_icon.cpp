/*
 * Paints the application icon in code and packs it at several sizes. Shapes are placed on a 256 by
 * 256 canvas that the painter scales to the requested size. Later shapes cover earlier ones, so
 * the drawing order matters.
 */
#include "title/title_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace app {
namespace {

QPolygonF square(QPointF c, double r, double turn) {
    QPolygonF p;
    for (int k = 0; k < 4; ++k) {
        // Corners lie r from the centre, a quarter turn apart: turn 0 puts them on the axes, an
        // eighth turn gives level sides.
        const double a = turn + k * M_PI / 2;
        p << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return p;
}

}  // namespace

QImage drawTitleIcon(int size) {
    const double s = size / 256.0;
    const QColor night(0x0F, 0x23, 0x40), teal(0x0E, 0x4A, 0x52), gold(0xC9, 0xA5, 0x4A), light(0xF3, 0xE9, 0xD2);

    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s, s);

    QRadialGradient bg(QPointF(128, 110), 150);
    bg.setColorAt(0, teal);
    bg.setColorAt(1, night);
    p.setPen(QPen(gold, 4));
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    // The star: two squares turned by an eighth of a turn.
    const QPointF c(128, 128);
    QPainterPath star;
    star.addPolygon(square(c, 92, M_PI / 4));
    star.closeSubpath();
    star.addPolygon(square(c, 92, 0));
    star.closeSubpath();
    // Both squares run the same way round, so winding fill counts their overlap as inside and
    // simplified() leaves one outline without inner edges.
    star.setFillRule(Qt::WindingFill);
    p.setPen(QPen(gold, 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(gold.red(), gold.green(), gold.blue(), 40));
    p.drawPath(star.simplified());

    // A dome with its drum and a crescent finial, in parchment.
    QPainterPath dome;
    dome.moveTo(84, 168);
    dome.lineTo(84, 150);
    dome.cubicTo(84, 112, 116, 104, 128, 84);
    dome.cubicTo(140, 104, 172, 112, 172, 150);
    dome.lineTo(172, 168);
    dome.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(dome);
    p.fillRect(QRectF(76, 168, 104, 10), light);
    p.setBrush(gold);
    p.drawEllipse(QPointF(128, 70), 9, 9);
    p.setBrush(teal);
    // Its centre is 5 units from the gold disc's, so a crescent up to 6.5 units thick remains at
    // the lower left.
    p.drawEllipse(QPointF(132, 67), 7.5, 7.5);
    p.setBrush(gold);
    // Left edges at 100, 122 and 144 keep the row centred on x = 128.
    for (int k = 0; k < 3; ++k) p.drawRoundedRect(QRectF(100 + k * 22, 140, 12, 22), 6, 6);
    p.end();
    return img;

}

QIcon titleIcon() {
    QIcon icon;
    // QPixmap needs the application object to exist first.
    for (int size : {16, 32, 48, 64, 128}) icon.addPixmap(QPixmap::fromImage(drawTitleIcon(size)));
    return icon;
}

}  // namespace app
