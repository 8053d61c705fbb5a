/*
 * Waits by running an event loop that tests a condition every 5 ms, so timers and queued signals
 * are still handled until it holds or time runs out.
 */
#include "wait.h"

#include <QEventLoop>
#include <QTimer>

namespace media_test {

bool waitUntil(const std::function<bool()>& condition, int safetyMs) {
    if (condition())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    QTimer::singleShot(safetyMs, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    // Asked once more, so a condition that comes true right at the limit still counts.
    return condition();
}

} // namespace media_test
