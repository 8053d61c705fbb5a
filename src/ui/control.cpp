/*
 * Turns Qt's mouse events into calls of the handlers a screen has set. Press, release and
 * double-click events are reduced to MouseArgs and go through guarded() to press(), release() and
 * doubleClick(), which share two flags that decide whether a release counts as a click. Controls
 * can also be looked up by name.
 */
#include "ui/control.h"

#include <QMouseEvent>

#include "ui/error_report.h"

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
    const MouseArgs a = argsOf(e);
    if (onMouseMove) guarded([&] { onMouseMove(*this, a); });
}

void Control::mousePressEvent(QMouseEvent* e) {
    const MouseArgs a = argsOf(e);
    guarded([&] { press(a); });
}
void Control::mouseReleaseEvent(QMouseEvent* e) {
    const MouseArgs a = argsOf(e);
    guarded([&] { release(a); });
}
void Control::mouseDoubleClickEvent(QMouseEvent* e) {
    const MouseArgs a = argsOf(e);
    guarded([&] { doubleClick(a); });
}

void setMergedName(QWidget* control, const QString& otherName) { control->setProperty("mergedName", otherName); }

QWidget* findControl(QWidget* screen, const QString& name) {
    if (auto* w = screen->findChild<QWidget*>(name)) return w;
    // A control's own name wins anywhere in the screen before a merged name is considered.
    for (auto* w : screen->findChildren<QWidget*>())
        if (w->property("mergedName").toString() == name) return w;
    return nullptr;
}

void Control::press(const MouseArgs& a) {
    m_pressedInside = a.button == Qt::LeftButton;
    m_inDoubleClick = false;
    if (onMouseDown) onMouseDown(*this, a);
}

void Control::release(const MouseArgs& a) {
    // A double click arrives as press, release, double click, release. The last release finds
    // m_pressedInside cleared and m_inDoubleClick set, so onClick runs once, for the first.
    const bool click = a.button == Qt::LeftButton && m_pressedInside && !m_inDoubleClick && rect().contains(a.pos);
    m_pressedInside = false;
    m_inDoubleClick = false;
    if (click && onClick) guarded([&] { onClick(*this); });
    if (onMouseUp) onMouseUp(*this, a);
}

void Control::doubleClick(const MouseArgs& a) {
    m_pressedInside = false;
    m_inDoubleClick = true;
    if (onMouseDown) onMouseDown(*this, a);
    if (a.button == Qt::LeftButton && onDblClick) onDblClick(*this);
}

}  // namespace ui
