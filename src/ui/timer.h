#pragma once
// ui::Timer: a window-system timer of a screen (Interval, Enabled, a handler), named by its control name so
// drive scripts and tests can run its handler without waiting (`fire()`).
//
// Pacing: the title's timers were written for a desktop whose timers tick at most about 64 times a second, and
// their effects were tuned to that (the panorama moves 2 pixels a tick, pollers ask "is it over yet"). So an
// interval shorter than 16 ms runs every 16 ms here: the panorama scrolls as designed instead of 1000 times a
// second, and idle screens do not burn a core.

#include <QObject>
#include <QTimer>

#include <functional>

namespace ui {

class Timer final : public QObject {
    Q_OBJECT
public:
    static constexpr int kShortestInterval = 16;

    Timer(QObject* parent, const QString& name, int intervalMs, std::function<void()> handler = {});

    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool enabled() const { return m_timer.isActive(); }
    void setEnabled(bool on);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }
    void setHandler(std::function<void()> h) { m_handler = std::move(h); }
    // Runs the handler once, as a tick would.
    void fire();

private:
    QTimer m_timer;
    int m_interval;
    std::function<void()> m_handler;
};

}  // namespace ui
