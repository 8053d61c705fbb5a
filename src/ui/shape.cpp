#include "ui/shape.h"

#include <QPainter>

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

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_brush.isValid()) p.fillRect(rect(), m_brush);
    if (m_penWidth <= 0) return;
    // The outline lies inside the rectangle, as a frame drawn over a line of text would.
    const int w = m_penWidth;
    p.fillRect(0, 0, width(), w, m_pen);
    p.fillRect(0, height() - w, width(), w, m_pen);
    p.fillRect(0, 0, w, height(), m_pen);
    p.fillRect(width() - w, 0, w, height(), m_pen);
}

}  // namespace ui
