/*
 * Settles one scale factor, given or worked out from the X screen's pixel size, and passes it to
 * Qt through the environment.
 */
#include "app/scale.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <xcb/xcb.h>

namespace app {

double fittingScale(int w, int h) {
    // For 1920x1080 the ratios are 2.4 and 1.8; the smaller, 1.8, is rounded down to 1.5.
    const double f = std::min(w / 800.0, h / 600.0);
    // Whole and half steps keep pictures crisp.
    return std::max(1.0, std::floor(f * 2) / 2);
}

void applyScale(std::optional<double> scale) {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return;  // the user's own setting wins
    if (!scale) {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (!platform.isEmpty() && !platform.startsWith("xcb")) return;
        int screenNumber = 0;
        xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
        // xcb_connect returns an object even on failure, and that object must still be
        // disconnected.
        if (!c || xcb_connection_has_error(c)) {
            if (c) xcb_disconnect(c);
            return;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        // A screen number past the last root ends with rem at 0, leaving the scale unset.
        for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
        if (it.rem) scale = fittingScale(it.data->width_in_pixels, it.data->height_in_pixels);
        xcb_disconnect(c);
    }
    if (scale && *scale != 1.0) qputenv("QT_SCALE_FACTOR", QByteArray::number(*scale));
}

}  // namespace app
