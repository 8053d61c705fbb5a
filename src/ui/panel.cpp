/*
 * Paints a colour with a picture over it and lets the left button drag the widget about in its
 * parent. A press records the grabbed point, moves during the drag turn the pointer into a wanted
 * top left corner that clampInto limits, and the release ends it. The mouse events still go on to
 * Control.
 */
#include "ui/panel.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace ui {

QPoint clampInto(const QRect& bounds, QSize size, QPoint wanted) {
    // The max keeps the range valid when the size exceeds the bounds, pinning it to the left edge;
    // a width of 200 in bounds 0 to 800 stops at 600.
    const int x = std::clamp(wanted.x(), bounds.left(), std::max(bounds.left(), bounds.left() + bounds.width() - size.width()));
    const int y = std::clamp(wanted.y(), bounds.top(), std::max(bounds.top(), bounds.top() + bounds.height() - size.height()));
    return {x, y};
}

Panel::Panel(QWidget* parent, const QString& name, const QRect& geometry) : Control(parent, name, geometry) {
    setAttribute(Qt::WA_NoSystemBackground);
}

void Panel::setColor(const QColor& c) {
    m_color = c;
    update();
}

void Panel::setPicture(const QImage& picture, const QString& name) {
    m_picture = picture;
    m_source = picture.isNull() ? QString() : name;
    update();
}

void Panel::setDraggable(bool on, QRect bounds) {
    m_draggable = on;
    m_bounds = bounds;
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_color.isValid()) p.fillRect(rect(), m_color);
    if (!m_picture.isNull()) p.drawImage(0, 0, m_picture);
}

void Panel::mousePressEvent(QMouseEvent* e) {
    if (m_draggable && e->button() == Qt::LeftButton) {
        m_dragging = true;
        m_grab = e->position().toPoint();
    }
    Control::mousePressEvent(e);
}

void Panel::mouseMoveEvent(QMouseEvent* e) {
    if (m_dragging && parentWidget()) {
        const QRect bounds = m_bounds.isNull() ? parentWidget()->rect() : m_bounds;
        // Keeps the grabbed point under the pointer: grabbed at (10, 5), with the pointer at (110,
        // 55) in the parent, the panel wants (100, 50).
        const QPoint wanted = mapToParent(e->position().toPoint()) - m_grab;
        const QPoint at = clampInto(bounds, size(), wanted);
        if (at != pos()) {
            move(at);
            if (onMoved) onMoved(*this);
        }
    }
    Control::mouseMoveEvent(e);
}

void Panel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) m_dragging = false;
    Control::mouseReleaseEvent(e);
}

}  // namespace ui
