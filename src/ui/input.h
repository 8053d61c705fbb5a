#pragma once
// Synthesised input: real Qt events delivered to a widget as if the user made them. Drive scripts and screen
// tests use these, so they exercise the same paths as the mouse and keyboard.

#include <QPoint>
#include <QWidget>

namespace ui {

void sendMove(QWidget* w, QPoint local, Qt::MouseButtons held = Qt::NoButton);
void sendPress(QWidget* w, QPoint local, Qt::MouseButton button = Qt::LeftButton);
void sendRelease(QWidget* w, QPoint local, Qt::MouseButton button = Qt::LeftButton);
void sendClick(QWidget* w, QPoint local, Qt::MouseButton button = Qt::LeftButton);
void sendDoubleClick(QWidget* w, QPoint local, Qt::MouseButton button = Qt::LeftButton);
void sendWheel(QWidget* w, QPoint local, int notches);  // positive: away from the user (up)
// Key down and up on the widget that has the focus in w's window (or w itself).
void sendKey(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});
// One character event (no key code), as typing produces.
void sendChar(QWidget* w, QChar c);

}  // namespace ui
