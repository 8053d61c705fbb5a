#pragma once
// Quake: the screen shake a game plays when time runs out. The window sweeps left and right, then up and down,
// with the amplitude falling from 10 to 0, in 2-pixel steps (odd coordinates are skipped). It runs to its end
// before anything else happens, each position drawn as it is reached.

#include <QPoint>

#include <vector>

class QWidget;

namespace games {

// Every position the shake passes through, starting from (left, top), in order.
std::vector<QPoint> quakePath(int left, int top);

// Shakes the window along quakePath, repainting at every step.
void Quake(QWidget& window);

}  // namespace games
