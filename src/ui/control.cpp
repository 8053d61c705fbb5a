#include "ui/control.h"

#include <QMouseEvent>

namespace ui {
namespace {

MouseArgs argsOf(const QMouseEvent* e) {
    return {e->button(), e->buttons(), e->modifiers(), e->position().toPoint()};
}

}  // namespace

Control::Control(QWidget* parent, const QString& name, const QRect& geometry) : QWidget(parent) {
    setObjectName(name);
    setGeometry(geometry);
    setMouseTracking(true);
}

void Control::mouseMoveEvent(QMouseEvent* e) {
    if (onMouseMove) onMouseMove(*this, argsOf(e));
}

void Control::mousePressEvent(QMouseEvent* e) { press(argsOf(e)); }
void Control::mouseReleaseEvent(QMouseEvent* e) { release(argsOf(e)); }
void Control::mouseDoubleClickEvent(QMouseEvent* e) { doubleClick(argsOf(e)); }

void Control::press(const MouseArgs& a) {
    m_pressedInside = a.button == Qt::LeftButton;
    m_inDoubleClick = false;
    if (onMouseDown) onMouseDown(*this, a);
}

void Control::release(const MouseArgs& a) {
    const bool click = a.button == Qt::LeftButton && m_pressedInside && !m_inDoubleClick && rect().contains(a.pos);
    m_pressedInside = false;
    m_inDoubleClick = false;
    if (click && onClick) onClick(*this);
    if (onMouseUp) onMouseUp(*this, a);
}

void Control::doubleClick(const MouseArgs& a) {
    m_pressedInside = false;
    m_inDoubleClick = true;
    if (onMouseDown) onMouseDown(*this, a);
    if (a.button == Qt::LeftButton && onDblClick) onDblClick(*this);
}

}  // namespace ui
