/*
 * Draws a frame, hollow or filled, in one of two ways: rounded corners use an antialiased pen
 * path, square ones four filled strips. Both keep the outline inside the widget, since painting
 * beyond its edge would be cut off. The setters store their values and request a repaint.
 */
#include "ui/shape.h"

#include <QPainter>

#include <algorithm>

namespace ui {

Shape::Shape(QWidget* parent, const QString& name, const QRect& geometry, QColor pen, int penWidth)
    : Control(parent, name, geometry), m_pen(pen), m_penWidth(penWidth) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Shape::setPen(const QColor& c, int width) {
    m_pen = c;
    m_penWidth = width;
    update();
}

void Shape::setBrush(const QColor& c) {
    m_brush = c;
    update();
}

void Shape::setCornerRadius(int radius) {
    m_radius = std::max(radius, 0);
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_radius > 0) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(m_penWidth > 0 ? QPen(m_pen, m_penWidth + 0.5) : QPen(Qt::NoPen));
        p.setBrush(m_brush.isValid() ? QBrush(m_brush) : QBrush(Qt::NoBrush));
        // A quarter of the height caps the radius, so a hit frame 20 pixels high gets corners of
        // 5, not 8.
        const qreal r = std::min<qreal>(m_radius, height() / 4.0);
        // The pen is centred on its path, so half its width comes off each side: width 1 strokes
        // 1.5 and insets 0.75.
        const qreal inset = (m_penWidth + 0.5) / 2.0;
        p.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), r, r);
        return;
    }
    if (m_brush.isValid()) p.fillRect(rect(), m_brush);
    if (m_penWidth <= 0) return;
    // The outline lies inside the rectangle, as a frame drawn over a line of text would.
    const int w = m_penWidth;
    p.fillRect(0, 0, width(), w, m_pen);
    p.fillRect(0, height() - w, width(), w, m_pen);
    p.fillRect(0, 0, w, height(), m_pen);
    p.fillRect(width() - w, 0, w, height(), m_pen);
}

Shape* makeHitFrame(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* frame = new Shape(parent, name, geometry, Qt::red, 1);
    frame->setCornerRadius(8);
    frame->hide();
    return frame;
}

}  // namespace ui
