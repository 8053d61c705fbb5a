#pragma once
// The scale of the title's drawing: the 800x600 screens drawn F times larger on a large display. Set before the
// application starts (Qt's device-independent scaling applies to every window, input included).

#include <memory>
#include <optional>

namespace app {

// The largest scale at which 800x600 fits a display of this size (at least 1).
double fittingScale(int displayWidth, int displayHeight);
// The connection to the X display made to ask its size, kept until Qt has its own: an X server whose only
// client closes resets itself, which a kiosk-style session (the title alone on its display) would wait for.
class DisplayProbe {
public:
    virtual ~DisplayProbe() = default;
};
// Applies an explicit scale, or the fitting one for the X display when it can be asked before Qt starts. The
// caller keeps the returned probe (if any) until the application object exists.
std::unique_ptr<DisplayProbe> applyScale(std::optional<double> scale);

}  // namespace app
