/*
 * Keeps the last presented frame and paints it stretched over a black panel.
 */
#include "ui/video_panel.h"

#include <QPainter>

namespace ui {

VideoPanel::VideoPanel(QWidget* parent, const QString& name, const QRect& geometry) : Control(parent, name, geometry) {
    // paintEvent fills the whole rectangle, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VideoPanel::presentFrame(const QImage& frame) {
    m_frame = frame;
    update();
}

void VideoPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!m_frame.isNull()) p.drawImage(QRect(QPoint(0, 0), size()), m_frame);
}

}  // namespace ui
