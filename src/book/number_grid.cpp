/*
 * Keeps one flag per number and maps numbers to cells and back: a click goes through numberAt,
 * flips the flag and then calls onToggle, while direct calls of toggle do not notify. cellRect and
 * numberAt are inverses and must change together, or clicks select other numbers than those drawn.
 */
#include "book/number_grid.h"

#include <QPainter>

#include "ui/glyph_text.h"

namespace book {

NumberGrid::NumberGrid(QWidget* parent, const QString& name, const QRect& geometry)
    : Control(parent, name, geometry), m_selected(kCount, false) {
    onMouseDown = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button != Qt::LeftButton) return;
        const int n = numberAt(a.pos);
        if (n < 0) return;
        toggle(n);
        if (onToggle) onToggle(n);
    };
}

void NumberGrid::toggle(int n) {
    if (n < 0 || n >= kCount) return;
    m_selected[static_cast<std::size_t>(n)] = !m_selected[static_cast<std::size_t>(n)];
    update();
}

void NumberGrid::clearSelection() {
    m_selected.assign(kCount, false);
    update();
}

QRect NumberGrid::cellRect(int n) const {
    // Integer division leaves spare pixels at the left: a width of 384 gives 34-pixel cells and 10
    // unused.
    const int w = width() / kColumns;
    const int col = n % kColumns;
    return {width() - (col + 1) * w, (n / kColumns) * kRowHeight, w, kRowHeight};
}

int NumberGrid::numberAt(QPoint pos) const {
    const int w = width() / kColumns;
    if (w <= 0 || pos.x() < 0 || pos.y() < 0 || pos.x() >= width()) return -1;
    const int col = (width() - 1 - pos.x()) / w;
    const int n = (pos.y() / kRowHeight) * kColumns + col;
    // At width 384, x 9 gives column 11; unchecked, it would select the next row's first number.
    return col < kColumns && n < kCount ? n : -1;
}

void NumberGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setFont(ui::titleFont(ui::kTahoma, 11));
    for (int n = 0; n < kCount; ++n) {
        const QRect r = cellRect(n);
        const bool on = m_selected[static_cast<std::size_t>(n)];
        if (on) p.fillRect(r, QColor(0x0E, 0x4A, 0x52));
        p.setPen(on ? Qt::white : Qt::black);
        p.drawText(r, Qt::AlignCenter, QString::number(n));
    }
}

}  // namespace book
