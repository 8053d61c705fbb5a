/*
 * Builds Qt mouse, wheel and key events and delivers them with sendEvent, so the receiver's
 * handlers have run by the time a function returns. Clicks are composed from single presses and
 * releases.
 */
#include "ui/input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>


namespace ui {
namespace {

void mouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons) {
    const QPointF global = w->mapToGlobal(QPointF(local));
    QMouseEvent e(type, QPointF(local), global, button, buttons, QApplication::keyboardModifiers());
    QApplication::sendEvent(w, &e);
}

}  // namespace

void sendMove(QWidget* w, QPoint p, Qt::MouseButtons held) { mouse(w, QEvent::MouseMove, p, Qt::NoButton, held); }
void sendPress(QWidget* w, QPoint p, Qt::MouseButton b) {
    mouse(w, QEvent::MouseButtonPress, p, b, b);
}
void sendRelease(QWidget* w, QPoint p, Qt::MouseButton b) {
    // The held buttons are those after the event: none here, while a press includes its own.
    mouse(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}
void sendClick(QWidget* w, QPoint p, Qt::MouseButton b) {
    sendPress(w, p, b);
    sendRelease(w, p, b);
}
void sendDoubleClick(QWidget* w, QPoint p, Qt::MouseButton b) {
    sendClick(w, p, b);
    // Qt delivers the second press of a double click as this event in place of a press.
    mouse(w, QEvent::MouseButtonDblClick, p, b, b);
    sendRelease(w, p, b);
}

void sendWheel(QWidget* w, QPoint p, int notches) {
    const QPointF global = w->mapToGlobal(QPointF(p));
    // Qt counts eighths of a degree and a usual notch is 15 degrees, so 2 notches give 240.
    QWheelEvent e(QPointF(p), global, QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                  QApplication::keyboardModifiers(), Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

void sendKey(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text) {
    // Chosen once: the release goes to the same widget even when the press moves the focus, so
    // that widget must outlive the press.
    QWidget* target = w->window()->focusWidget() ? w->window()->focusWidget() : w;
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &up);
}

void sendChar(QWidget* w, QChar c) {
    QWidget* target = w->window()->focusWidget() ? w->window()->focusWidget() : w;
    QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &e);
}

}  // namespace ui
