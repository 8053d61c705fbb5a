/*
 * Shows byte-string captions as rows of equal height and lets the mouse, wheel and arrow keys work
 * on them. Painting and hit testing both count rows from m_top, the first one shown, so their
 * arithmetic has to change together. Selecting by program only scrolls and repaints; the click and
 * key handlers select first, then call onSelect.
 */
#include "ui/list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

#include "ui/glyph_text.h"

namespace ui {

ListBox::ListBox(QWidget* parent, const QString& name, const QRect& geometry, const QString& family, int pixelSize,
                 int rowHeight)
    : Control(parent, name, geometry), m_font(titleFont(family, pixelSize)), m_rowHeight(rowHeight) {
    m_glyph = isGlyphFamily(family);
    setFocusPolicy(Qt::StrongFocus);
}

void ListBox::mousePressEvent(QMouseEvent* e) {
    // A click selects the row under the pointer before the screen's own handlers run.
    const int row = e->button() == Qt::LeftButton ? rowAt(e->position().toPoint()) : -1;
    // A press on the row already selected calls onSelect again, unlike an arrow key that leaves
    // the row unchanged.
    if (row >= 0) {
        setSelected(row);
        if (onSelect) onSelect(*this, row);
    }
    Control::mousePressEvent(e);
}

QString ListBox::itemText(int row) const {
    return row >= 0 && row < count() ? unicodeText(m_items[std::size_t(row)], m_font.family()) : QString();
}

void ListBox::setItems(std::vector<QByteArray> items) {
    m_items = std::move(items);
    m_selected = -1;
    m_top = 0;
    update();
}

void ListBox::setSelected(int row) {
    m_selected = row >= 0 && row < count() ? row : -1;
    if (m_selected >= 0) {
        if (m_selected < m_top) m_top = m_selected;
        // Scrolls just far enough to make the row the last full one: with 5 visible rows and m_top
        // 0, selecting row 7 gives m_top 3.
        if (m_selected >= m_top + visibleRows()) m_top = m_selected - visibleRows() + 1;
    }
    update();
}

void ListBox::setTopRow(int row) {
    // The inner max holds the limit at 0 when all rows fit; 20 items with 5 visible stop at 15.
    m_top = std::clamp(row, 0, std::max(0, count() - visibleRows()));
    update();
}

int ListBox::rowAt(QPoint pos) const {
    if (m_rowHeight <= 0 || !rect().contains(pos)) return -1;
    const int row = m_top + pos.y() / m_rowHeight;
    return row < count() ? row : -1;
}

void ListBox::setColors(const QColor& text, const QColor& back, const QColor& selectedText, const QColor& selectedBack) {
    m_text = text;
    m_back = back;
    m_selText = selectedText;
    m_selBack = selectedBack;
    update();
}

void ListBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_back);
    p.setFont(m_font);
    // One row beyond the full ones is drawn, so that a partly visible row at the bottom is not
    // left blank.
    for (int r = 0; r < visibleRows() + 1 && m_top + r < count(); ++r) {
        const int row = m_top + r;
        const QRect line(2, r * m_rowHeight, width() - 4, m_rowHeight);
        const bool sel = row == m_selected;
        if (sel) p.fillRect(QRect(0, line.top(), width(), m_rowHeight), m_selBack);
        p.setPen(sel ? m_selText : m_text);
        const QByteArray& item = m_items[static_cast<std::size_t>(row)];
        p.drawText(line, static_cast<int>(m_alignment), m_glyph ? glyphString(item) : QString::fromLatin1(item));
    }
}

void ListBox::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Down || e->key() == Qt::Key_Up) {
        // With nothing selected in a filled list, either key lands on row 0, as both 0 and -2
        // clamp to it.
        const int row = std::clamp(m_selected + (e->key() == Qt::Key_Down ? 1 : -1), 0, count() - 1);
        if (row != m_selected && count() > 0) {
            setSelected(row);
            if (onSelect) onSelect(*this, row);
        }
        return;
    }
    Control::keyPressEvent(e);
}

void ListBox::wheelEvent(QWheelEvent* e) {
    setTopRow(m_top + (e->angleDelta().y() > 0 ? -1 : 1));
}

}  // namespace ui
