#pragma once
// FrameStrip: a picture holding equal frames side by side, cut into frames of a fixed size.
//
// With w the frame width, frame k is the strip's columns k*w .. k*w+w-1 (rows 0 .. h-1). A strip whose width
// is not a multiple of w has floor(W/w) frames; the rest of it is never shown. Frames are drawn opaquely.

#include <QImage>
#include <QSize>

#include <string>
#include <vector>

namespace content {

class FrameStrip {
  public:
    FrameStrip() = default;
    // ContentError when a frame is empty or larger than the picture. `name` is for messages ("S009").
    FrameStrip(const QImage& strip, QSize frameSize, const std::string& name = "frame strip");

    int count() const { return static_cast<int>(m_frames.size()); }
    QSize frameSize() const { return m_frameSize; }
    // Frame k; ContentError when k is not 0 .. count()-1.
    const QImage& frame(int k) const;

  private:
    std::string m_name;
    QSize m_frameSize;
    std::vector<QImage> m_frames;
};

} // namespace content
