/*
 * Draws an outline that follows the widget's current size, created hidden until its owner shows
 * it.
 */
#include "book/hit_frame.h"

#include <QPainter>

#include <algorithm>

namespace book {

HitFrame::HitFrame(QWidget* parent, const QString& name, int height)
    : Control(parent, name, QRect(0, 0, 10, height)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void HitFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::red, 1.5));
    p.setBrush(Qt::NoBrush);
    const qreal radius = std::min(8.0, height() / 4.0);
    // The one-pixel inset keeps the 1.5-pixel stroke, centred on the path, from being clipped.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
}

} // namespace book
