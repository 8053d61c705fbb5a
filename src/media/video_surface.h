#pragma once
// media::VideoSurface: where a player or movie puts its pictures.
//
// The widget that shows video implements it (it lives with the controls, not here). Frames arrive on the GUI
// thread, already scaled to frameSize() with the picture's aspect kept (black bars fill the rest). A null
// image means "nothing to show": the file was closed or the movie emptied.

#include <QImage>
#include <QSize>

namespace media {

class VideoSurface {
  public:
    virtual ~VideoSurface() = default;
    // The size in pixels a frame should have; read before each frame, so a surface may change size.
    virtual QSize frameSize() const = 0;
    virtual void presentFrame(const QImage& frame) = 0;
};

} // namespace media
