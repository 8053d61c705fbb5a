#pragma once
// ui::ListBox: a list of captions (glyph text or Latin) with one selected row, drawn in the title's fonts, with
// its own scrolling by rows. Drive scripts read its items and selection.

#include <QByteArray>
#include <QColor>
#include <QFont>

#include <functional>
#include <vector>

#include "ui/control.h"

namespace ui {

class ListBox final : public Control {
    Q_OBJECT
public:
    ListBox(QWidget* parent, const QString& name, const QRect& geometry, const QString& family, int pixelSize,
            int rowHeight);

    void setItems(std::vector<QByteArray> items);
    const std::vector<QByteArray>& items() const { return m_items; }
    int count() const { return static_cast<int>(m_items.size()); }
    int selected() const { return m_selected; }  // -1 for none
    void setSelected(int row);                   // keeps the row in view
    int topRow() const { return m_top; }
    void setTopRow(int row);
    int rowHeight() const { return m_rowHeight; }
    int visibleRows() const { return m_rowHeight > 0 ? height() / m_rowHeight : 0; }
    int rowAt(QPoint pos) const;  // -1 outside the items
    bool isGlyphFont() const { return m_glyph; }
    QString fontFamily() const { return m_font.family(); }
    // A row's caption as Unicode in reading order.
    QString itemText(int row) const;

    void setColors(const QColor& text, const QColor& back, const QColor& selectedText, const QColor& selectedBack);
    void setAlignment(Qt::Alignment a) { m_alignment = a; update(); }
    // The user chose a row (a click on it, or Up/Down while it has the focus).
    std::function<void(ListBox&, int row)> onSelect;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    std::vector<QByteArray> m_items;
    QFont m_font;
    bool m_glyph;
    int m_rowHeight;
    int m_selected = -1;
    int m_top = 0;
    QColor m_text = Qt::black, m_back = Qt::white, m_selText = Qt::white, m_selBack = QColor(0x0E, 0x4A, 0x52);
    Qt::Alignment m_alignment = Qt::AlignRight | Qt::AlignVCenter;
};

}  // namespace ui
