/*
 * Paints a vertical gradient in three stops, light at the top and dark at the bottom, over an
 * image of the requested size.
 */
#include "readers/progress_fill.h"

#include <QLinearGradient>
#include <QPainter>

namespace readers {

QImage progressFill(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0xF0, 0xD8, 0x8A));
    g.setColorAt(0.5, QColor(0xC9, 0xA5, 0x4A));
    g.setColorAt(1, QColor(0x8A, 0x6C, 0x26));
    p.fillRect(img.rect(), g);
    return img;
}

}  // namespace readers
