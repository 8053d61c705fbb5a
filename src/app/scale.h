#pragma once
// The scale of the title's drawing: the 800x600 screens drawn F times larger on a large display. Set before the
// application starts (Qt's device-independent scaling applies to every window, input included).

#include <optional>

namespace app {

// The largest scale at which 800x600 fits a display of this size (at least 1).
double fittingScale(int displayWidth, int displayHeight);
// Applies an explicit scale, or the fitting one for the X display when it can be asked before Qt starts.
void applyScale(std::optional<double> scale);

}  // namespace app
