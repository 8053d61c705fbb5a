/*
 * Works out the whole shake as a list of positions first, then moves the window through it. The
 * start is read once, before the first move, so the sweeps stay centred on it.
 */
#include "games/quake.h"

#include <QWidget>

namespace games {

std::vector<QPoint> quakePath(int left, int top) {
    std::vector<QPoint> path;
    QPoint at(left, top);
    auto setX = [&](int v) {
        // With left = 100 and a = 10, the rightward sweep records 90, 92 and so on to 110.
        if (v % 2 != 0) return;
        at.setX(v);
        path.push_back(at);
    };
    auto setY = [&](int v) {
        if (v % 2 != 0) return;
        at.setY(v);
        path.push_back(at);
    };
    for (int a = 10; a >= 0; --a) {
        for (int v = left - a; v <= left + a; ++v) setX(v);
        for (int v = top - a; v <= top + a; ++v) setY(v);
        for (int v = left + a; v >= left - a; --v) setX(v);
        for (int v = top + a; v >= top - a; --v) setY(v);
    }
    return path;
}

void Quake(QWidget& window) {
    const QPoint start = window.pos();
    for (const QPoint& p : quakePath(start.x(), start.y())) {
        window.move(p);
        // Drawn now: the shake runs without returning to the event loop.
        if (QWidget* host = window.parentWidget()) host->repaint();
        else window.repaint();
    }
}

}  // namespace games
