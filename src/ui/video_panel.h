#pragma once
// ui::VideoPanel: a black panel that shows the pictures of a player or movie (a media::VideoSurface).

#include <QImage>

#include "media/video_surface.h"
#include "ui/control.h"

namespace ui {

class VideoPanel final : public Control, public media::VideoSurface {
    Q_OBJECT
public:
    VideoPanel(QWidget* parent, const QString& name, const QRect& geometry);

    QSize frameSize() const override { return size(); }
    void presentFrame(const QImage& frame) override;
    bool showsPicture() const { return !m_frame.isNull(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage m_frame;
};

}  // namespace ui
