#include "readers/panel_drag.h"

#include "readers/title_search.h"
#include "ui/panel.h"

namespace readers {

void PanelDrag::press(const ui::MouseArgs& a) {
    if (a.button != Qt::LeftButton || !m_panel) return;
    m_dragging = true;
    m_grab = a.pos;
}

void PanelDrag::move(const ui::MouseArgs& a) {
    // Qt keeps the pointer on the pressed control until the release, so the press and the release bracket
    // the drag.
    if (m_dragging && m_panel) m_panel->move(m_panel->pos() + a.pos - m_grab);
}

void PanelDrag::release(const ui::MouseArgs& a) {
    if (a.button != Qt::LeftButton || !m_dragging || !m_panel) return;
    m_dragging = false;
    if (QWidget* screen = m_panel->parentWidget()) m_panel->move(keepInside(m_panel->geometry(), screen->size()));
}

}  // namespace readers
