#pragma once
// ui::Panel: a container of controls with a background colour or picture. A panel can be made draggable: a left
// press on the panel itself (not on a child that takes the pointer) and a move carry it along, kept inside its
// parent (or inside the rectangle the screen gives).

#include <QColor>
#include <QImage>

#include <functional>

#include "ui/control.h"

namespace ui {

class Panel final : public Control {
    Q_OBJECT
public:
    Panel(QWidget* parent, const QString& name, const QRect& geometry);

    void setColor(const QColor& c);
    void setPicture(const QImage& picture, const QString& name);
    const QString& source() const { return m_source; }

    // Dragging: while on, a left press and move carry the panel; `bounds` (in the parent's coordinates) keeps it
    // inside; by default the parent's rectangle.
    void setDraggable(bool on, QRect bounds = {});
    bool isDraggable() const { return m_draggable; }
    std::function<void(Panel&)> onMoved;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QColor m_color;
    QImage m_picture;
    QString m_source;
    bool m_draggable = false;
    QRect m_bounds;
    bool m_dragging = false;
    QPoint m_grab;
};

// The position a rectangle of this size takes at `wanted`, kept inside `bounds`.
QPoint clampInto(const QRect& bounds, QSize size, QPoint wanted);

}  // namespace ui
