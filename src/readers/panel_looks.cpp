/*
 * Draws a ring-shaped highlight on an otherwise transparent picture.
 */
#include "readers/panel_looks.h"

#include <QPainter>

namespace readers {

QImage closeButtonLight(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xE8, 0xC5, 0x6A), 1.5));
    // The inset holds the 1.5-pixel pen, 0.75 on each side.
    p.drawEllipse(QRectF(img.rect()).adjusted(1, 1, -1, -1));
    return img;
}

}  // namespace readers
