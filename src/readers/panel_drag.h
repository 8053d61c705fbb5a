#pragma once
// readers::PanelDrag: moving a topic reader's panel (search, save, print) by its background. While the left
// button is held the pressed point stays under the pointer, wherever that takes the panel; when the button is
// let go the panel comes to rest at least 8 pixels inside its screen (readers::keepInside).

#include <QPoint>

#include "ui/control.h"

namespace ui {
class Panel;
}

namespace readers {

class PanelDrag {
public:
    PanelDrag() = default;
    explicit PanelDrag(ui::Panel* panel) : m_panel(panel) {}

    // The handle's mouse events, in the handle's own coordinates (the handle moves with the panel).
    void press(const ui::MouseArgs& a);
    void move(const ui::MouseArgs& a);
    void release(const ui::MouseArgs& a);
    // A panel closed during a drag does not go on dragging when it opens again.
    void cancel() { m_dragging = false; }
    bool dragging() const { return m_dragging; }

private:
    ui::Panel* m_panel = nullptr;
    bool m_dragging = false;
    QPoint m_grab;
};

}  // namespace readers
