#include "title/scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>
#include <cmath>

namespace app {

double fittingScale(int w, int h) {
    const double f = std::min(w / 800.0, h / 600.0);
    return std::max(1.0, std::floor(f * 2) / 2);
}

ScaleChoice chooseScale(QSize screen, std::optional<double> requested) {
    const double fitting = fittingScale(screen.width(), screen.height());
    if (!requested) return {fitting, {}};
    const double s = *requested;
    if (800 * s <= screen.width() + 0.5 && 600 * s <= screen.height() + 0.5) return {s, {}};
    if (s <= fitting) return {s, {}};  // a screen smaller than 800x600 keeps the scale asked for below 1
    return {fitting, QStringLiteral("the scale %1 does not fit the %2x%3 screen (800x600 at %1 is %4x%5); "
                                    "using %6")
                         .arg(s)
                         .arg(screen.width())
                         .arg(screen.height())
                         .arg(std::lround(800 * s))
                         .arg(std::lround(600 * s))
                         .arg(fitting)};
}

ScaleChoice applyScale(std::optional<double> requested, bool window) {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {  // the user's own setting wins
        if (!requested) return {};
        return {1, QStringLiteral("QT_SCALE_FACTOR is set, so the scale %1 is not used").arg(*requested)};
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const ScaleChoice choice = chooseScale(window ? screen->availableSize() : screen->size(), requested);
    // Qt's global factor, the one QT_SCALE_FACTOR sets at start, set here once the screen's size is known.
    if (choice.scale != 1.0) QHighDpiScaling::setGlobalFactor(choice.scale);
    return choice;
}

}  // namespace app
