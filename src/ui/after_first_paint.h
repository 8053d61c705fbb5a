#pragma once
// ui::afterFirstPaint: runs a step on the event-loop turn after a widget was first painted.
//
// For work that should not compete with the first picture on screen (the title starts loading its media
// library only once the intro is drawn: Qt makes its drawing threads on the first large draw, and a thread made
// while that library loads waits for the whole load).

#include <QWidget>

#include <functional>

namespace ui {

// Once: the next paint event of `widget` (not its children) queues `step`; nothing runs if the widget goes
// first.
void afterFirstPaint(QWidget* widget, std::function<void()> step);

}  // namespace ui
