#pragma once
// Errors inside a handler step: a content error (missing picture, unplayable file) abandons the rest of the
// step and is reported to the user, and the program goes on. Every entry from the event loop into screen code
// (pointer and key handlers, timer ticks, player notifications, continuations) runs through `guarded`.

#include <QString>

#include <functional>

namespace ui {

// How errors reach the user: the application sets a message box; without one they go to the log.
void setErrorReporter(std::function<void(const QString&)> reporter);
void reportError(const QString& message);
// Reports a message only the first time it comes in the run: a failure met again at every repaint or retry
// (a picture that cannot be decoded) is told once, not once per try.
void reportErrorOnce(const QString& message);

// Runs the step; an exception ends it and is reported.
void guarded(const std::function<void()>& step);

}  // namespace ui
