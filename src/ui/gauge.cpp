/*
 * Keeps a value inside a range and paints its share of it as a filled bar. Setters store state and
 * request a repaint; paintEvent recomputes the bar from range and size.
 */
#include "ui/gauge.h"

#include <QPainter>

#include <algorithm>

namespace ui {

Gauge::Gauge(QWidget* parent, const QString& name, const QRect& geometry, Qt::Orientation orientation)
    : Control(parent, name, geometry), m_orientation(orientation) {
    setAttribute(Qt::WA_NoSystemBackground);
}

void Gauge::setProgress(int p) {
    // std::clamp needs an upper bound not below the lower one; with min above max the value
    // becomes min.
    p = std::clamp(p, m_min, std::max(m_min, m_max));
    if (p == m_progress) return;
    m_progress = p;
    update();
}

void Gauge::setRange(int min, int max) {
    m_min = min;
    m_max = max;
    m_progress = std::clamp(m_progress, m_min, std::max(m_min, m_max));
    update();
}

void Gauge::setColors(const QColor& fore, const QColor& back) {
    m_fore = fore;
    m_back = back;
    update();
}

void Gauge::setTransparentBack(bool on) {
    if (on) m_back = Qt::transparent;
    update();
}

void Gauge::setFillFromTop(bool on) {
    m_fromTop = on;
    update();
}

void Gauge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_back.alpha() > 0) p.fillRect(rect(), m_back);
    const int span = m_max - m_min;
    if (span <= 0) return;
    const double f = double(m_progress - m_min) / span;
    if (m_orientation == Qt::Vertical) {
        // Adding 0.5 rounds to the nearest pixel: 25 of 0..100 at height 30 gives 7.5 + 0.5, so 8.
        const int h = int(height() * f + 0.5);
        p.fillRect(0, m_fromTop ? 0 : height() - h, width(), h, m_fore);
    } else {
        const int w = int(width() * f + 0.5);
        p.fillRect(0, 0, w, height(), m_fore);
    }
}

}  // namespace ui
