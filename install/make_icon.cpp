// zerbin-icon OUT.png [SIZE]: draws the title's desktop icon — a gold eight-pointed star with a dome on the
// title's night blue — so the icon is ours and made at build time like the rest of the demo content.

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

QPolygonF square(QPointF c, double r, double turn) {
    QPolygonF p;
    for (int k = 0; k < 4; ++k) {
        const double a = turn + k * M_PI / 2;
        p << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: zerbin-icon OUT.png [SIZE]\n", stderr);
        return 2;
    }
    const int size = argc > 2 ? std::atoi(argv[2]) : 256;
    if (size < 16 || size > 1024) return 2;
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
    p.drawEllipse(QPointF(132, 67), 7.5, 7.5);
    p.setBrush(gold);
    for (int k = 0; k < 3; ++k) p.drawRoundedRect(QRectF(100 + k * 22, 140, 12, 22), 6, 6);
    p.end();

    if (!img.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "zerbin-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
