/*
 * Paints two small images in memory with QPainter and returns them by value, leaving it to the
 * caller where they appear.
 */
#include "games/game_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace games {

QImage keyIndicator(QSize size, char letter, bool leftPlayer) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the corners outside the rounded cap must be cleared
    // first.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = leftPlayer ? QColor(0x2A, 0x5C, 0xC8) : QColor(0x2E, 0x9E, 0x3A);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, base.lighter(150));
    g.setColorAt(1, base.darker(130));
    p.setBrush(g);
    p.setPen(QPen(QColor(0xE8, 0xC8, 0x6A), 1.5));
    // The one-pixel inset keeps the pen, which is centred on the outline, inside the image.
    p.drawRoundedRect(QRectF(img.rect()).adjusted(1, 1, -1, -1), 5, 5);
    QFont f("DejaVu Sans");
    f.setPixelSize(size.height() * 3 / 5);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(img.rect(), Qt::AlignCenter, QString(QChar(letter)));
    return img;
}

QImage hoverGlow(const QImage& under) {
    // The painter works on this copy, so the caller's picture stays unchanged.
    QImage img = under.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(img.rect(), QColor(255, 236, 170, 70));
    p.setPen(QPen(QColor(0xE8, 0xC8, 0x6A), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(img.rect()).adjusted(1, 1, -1, -1), 8, 8);
    return img;
}

}  // namespace games
