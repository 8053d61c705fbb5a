/*
 * Keyboard walk over a menu's items, done by moving the real pointer. keyDown changes the index
 * first; SetCursorTitles then clears the old hover, runs prepare and only afterwards asks for the
 * item's rectangle, since preparing may move it. EnterTitles clicks nothing unless index,
 * rectangle and pointer position all agree.
 */
#include "app/menu_keys.h"

#include "ui/pointer.h"

namespace app {

int nextKeyIndex(int keyIndex, int n) {
    return keyIndex == n ? 1 : keyIndex + 1;
}

// From the fresh index 0 this gives -1; two Downs then lead through 0 to item 1.
int previousKeyIndex(int keyIndex, int n) {
    return keyIndex == 1 ? n : keyIndex - 1;
}

// QRect::right() is left + width - 1, hence the sums: a 22-wide item at x 389 accepts 389 to 411.
bool coversWithEdges(const QRect& r, QPoint p) {
    return p.x() >= r.left() && p.x() <= r.left() + r.width() && p.y() >= r.top() &&
           p.y() <= r.top() + r.height();
}

MenuKeys::MenuKeys(QWidget& screen, Items items) : m_screen(screen), m_items(std::move(items)) {}

QPoint MenuKeys::screenOrigin() const {
    return m_screen.mapToGlobal(QPoint(0, 0));
}

bool MenuKeys::keyDown(int& key) {
    if (key == Qt::Key_Down) {
        m_index = nextKeyIndex(m_index, m_items.count);
        SetCursorTitles();
    } else if (key == Qt::Key_Up) {
        m_index = previousKeyIndex(m_index, m_items.count);
        SetCursorTitles();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        EnterTitles();
    } else {
        return false;
    }
    key = 0;
    return true;
}

void MenuKeys::SetCursorTitles() {
    if (m_items.reset)
        m_items.reset();
    if (m_index < 1 || m_index > m_items.count)
        return;
    if (m_items.prepare)
        m_items.prepare(m_index);
    const QRect r = m_items.rect(m_index);
    if (r.isNull())
        return;
    const QPoint origin = screenOrigin();
    ui::Pointer::instance().moveTo(
        QPoint(r.left() + origin.x() + r.width() / 2, r.top() + origin.y() + r.height() / 2));
}

void MenuKeys::EnterTitles() {
    if (m_index < 1 || m_index > m_items.count)
        return;
    const QRect r = m_items.rect(m_index);
    if (r.isNull())
        return;
    if (!coversWithEdges(r, ui::Pointer::instance().pos() - screenOrigin()))
        return;
    m_items.act(m_index);
}

} // namespace app
