#pragma once
// The scale of the title's drawing: the 800x600 screens drawn F times larger on a large screen. Chosen once the
// application has its screens (from QScreen, on every platform) and before any window exists, as Qt's
// device-independent scale of the whole program (drawing and input alike).

#include <QSize>
#include <QString>

#include <optional>

namespace app {

// The largest whole or half step at which 800x600 fits a screen of this size (at least 1): pictures stay crisp.
double fittingScale(int screenWidth, int screenHeight);

struct ScaleChoice {
    double scale = 1;
    QString note;  // why a requested scale was not taken; empty when it was, or when none was asked for
};
// The scale for a screen of this size: the requested one when 800x600 fits at it, else the fitting one (said in
// the note); without a request, the fitting one.
ScaleChoice chooseScale(QSize screen, std::optional<double> requested);

// Chooses the scale for the primary screen (its whole area full screen, the area free of panels for a window)
// and makes it the program's scale. Call after the application object exists, before any window is made. A
// scale the user set through QT_SCALE_FACTOR is left as it is (a requested one is then not used, and the note
// says so).
ScaleChoice applyScale(std::optional<double> requested, bool window);

}  // namespace app
