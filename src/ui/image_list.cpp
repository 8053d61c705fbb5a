#include "ui/image_list.h"

namespace ui {

void ImageList::fill(const QImage& strip, const QString& pictureName) {
    m_picture = pictureName;
    m_frames.clear();
    const int w = m_frameSize.width(), h = m_frameSize.height();
    if (w <= 0 || h <= 0) return;
    for (int x = 0; x + w <= strip.width(); x += w) m_frames.push_back(strip.copy(x, 0, w, h));
}

const QImage& ImageList::frame(int k) const {
    static const QImage none;
    return k >= 0 && k < count() ? m_frames[static_cast<std::size_t>(k)] : none;
}

}  // namespace ui
