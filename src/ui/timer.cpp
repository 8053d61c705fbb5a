/*
 * Runs a handler on a coarse QTimer whose timeouts go through fire().
 */
#include "ui/timer.h"

#include <algorithm>

#include "ui/error_report.h"

namespace ui {

Timer::Timer(QObject* parent, const QString& name, int intervalMs, std::function<void()> handler)
    : QObject(parent), m_interval(intervalMs), m_handler(std::move(handler)) {
    setObjectName(name);
    m_timer.setTimerType(Qt::CoarseTimer);
    // Only the running timer is clamped: for 1 it ticks every 16 ms, while interval() still
    // returns 1.
    m_timer.setInterval(std::max(intervalMs, kShortestInterval));
    connect(&m_timer, &QTimer::timeout, this, &Timer::fire);
}

void Timer::setInterval(int ms) {
    m_interval = ms;
    m_timer.setInterval(std::max(ms, kShortestInterval));
}

void Timer::setEnabled(bool on) {
    // Starting an active QTimer again would restart its current wait.
    if (on == m_timer.isActive()) return;
    if (on) m_timer.start();
    else m_timer.stop();
}

void Timer::fire() {
    if (m_handler) guarded(m_handler);
}

}  // namespace ui
