#pragma once
// ui::Gauge: a progress bar (a thumb of a paged view, a time bar), vertical or horizontal, Progress of
// MinValue..MaxValue drawn as the filled part in ForeColor over BackColor.

#include <QColor>

#include "ui/control.h"

namespace ui {

class Gauge final : public Control {
    Q_OBJECT
public:
    Gauge(QWidget* parent, const QString& name, const QRect& geometry, Qt::Orientation orientation = Qt::Vertical);

    int progress() const { return m_progress; }
    void setProgress(int p);  // kept inside MinValue..MaxValue
    int minValue() const { return m_min; }
    int maxValue() const { return m_max; }
    void setRange(int min, int max);
    void setColors(const QColor& fore, const QColor& back);
    // Transparent background: only the filled part is drawn.
    void setTransparentBack(bool on);
    // A vertical gauge fills from the bottom up unless told to fill from the top.
    void setFillFromTop(bool on);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Qt::Orientation m_orientation;
    bool m_fromTop = false;
    int m_min = 0, m_max = 100, m_progress = 0;
    QColor m_fore = QColor(0xC9, 0xA5, 0x4A), m_back = Qt::transparent;
};

}  // namespace ui
