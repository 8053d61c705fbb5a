#include "title/scale.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <xcb/xcb.h>

namespace app {

double fittingScale(int w, int h) {
    const double f = std::min(w / 800.0, h / 600.0);
    // Whole and half steps keep pictures crisp.
    return std::max(1.0, std::floor(f * 2) / 2);
}

namespace {

class XcbProbe final : public DisplayProbe {
public:
    explicit XcbProbe(xcb_connection_t* c) : m_connection(c) {}
    ~XcbProbe() override { xcb_disconnect(m_connection); }

private:
    xcb_connection_t* m_connection;
};

}  // namespace

std::unique_ptr<DisplayProbe> applyScale(std::optional<double> scale) {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return nullptr;  // the user's own setting wins
    std::unique_ptr<DisplayProbe> probe;
    if (!scale) {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (!platform.isEmpty() && !platform.startsWith("xcb")) return nullptr;
        int screenNumber = 0;
        xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
        if (!c || xcb_connection_has_error(c)) {
            if (c) xcb_disconnect(c);
            return nullptr;
        }
        probe = std::make_unique<XcbProbe>(c);
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
        if (it.rem) scale = fittingScale(it.data->width_in_pixels, it.data->height_in_pixels);
    }
    if (scale && *scale != 1.0) qputenv("QT_SCALE_FACTOR", QByteArray::number(*scale));
    return probe;
}

}  // namespace app
