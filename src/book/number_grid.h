#pragma once
// book::NumberGrid: the set chooser of the search, save and print panels — the numbers "0" to "83" in 11
// columns of 13-pixel rows, from the right (Arabic order); a click toggles a number's selection.

#include <functional>
#include <vector>

#include "ui/control.h"

namespace book {

class NumberGrid final : public ui::Control {
    Q_OBJECT
public:
    static constexpr int kColumns = 11;
    static constexpr int kRowHeight = 13;
    static constexpr int kCount = 84;

    NumberGrid(QWidget* parent, const QString& name, const QRect& geometry);

    const std::vector<bool>& selection() const { return m_selected; }
    void toggle(int n);
    void clearSelection();
    // The number under a point of the grid, or -1.
    int numberAt(QPoint pos) const;
    // Where number n is drawn (for tests and drive scripts that click it).
    QRect cellRect(int n) const;

    std::function<void(int n)> onToggle;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<bool> m_selected;
};

}  // namespace book
