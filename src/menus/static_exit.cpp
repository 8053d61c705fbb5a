/*
 * Sets the move and press handlers of an exit image; they hold the control and the strip by
 * reference, so both must outlive the handlers.
 */
#include "menus/static_exit.h"

namespace menus {

void wireStaticExit(ui::ImageControl& exit, const ui::ImageList& frames, std::function<void()> onMove) {
    exit.onMouseMove = [&exit, &frames, onMove = std::move(onMove)](ui::Control&, const ui::MouseArgs&) {
        if (onMove)
            onMove();
        // A pressed exit already has a picture, so moving over it keeps frame 1.
        if (!exit.hasPicture())
            exit.showFrame(frames, 0);
    };
    exit.onMouseDown = [&exit, &frames](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton)
            exit.showFrame(frames, 1);
    };
}

} // namespace menus
