#pragma once
// ui::Shape: an outline (or filled) rectangle over other controls, as the screens use to frame a line or a
// cell; square or with rounded corners (the searches' hit frames). Transparent to the pointer unless told
// otherwise.

#include <QColor>

#include "ui/control.h"

namespace ui {

class Shape final : public Control {
    Q_OBJECT
public:
    Shape(QWidget* parent, const QString& name, const QRect& geometry, QColor pen = Qt::black, int penWidth = 1);

    void setPen(const QColor& c, int width = 1);
    void setBrush(const QColor& c);  // an invalid colour: no fill
    // Rounded corners of at most `radius` pixels (never more than a quarter of the height); 0: square.
    void setCornerRadius(int radius);
    QColor pen() const { return m_pen; }
    void setTakesPointer(bool on) { setAttribute(Qt::WA_TransparentForMouseEvents, !on); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_pen;
    int m_penWidth;
    QColor m_brush;
    int m_radius = 0;
};

// The frame a search puts around a hit: a rounded red outline, no fill, hidden until placed.
Shape* makeHitFrame(QWidget* parent, const QString& name, const QRect& geometry);

}  // namespace ui
