#include "ui/image_list.h"

namespace ui {

void ImageList::fill(const QImage& strip, const QString& pictureName) {
    m_picture = pictureName;
    m_frames.clear();
    const int w = m_frameSize.width(), h = m_frameSize.height();
    if (w <= 0 || h <= 0) return;
    // The frames are read-only views on the strip's pixels (a write to one detaches it), and each holds a share
    // of the strip, so lists cut from the same picture hold its pixels once, and nothing is copied here.
    const int bytesPerPixel = strip.depth() / 8;
    const bool view = strip.depth() % 8 == 0 && bytesPerPixel > 0 && h <= strip.height() && strip.colorCount() == 0;
    for (int x = 0; x + w <= strip.width(); x += w) {
        if (!view) {
            m_frames.push_back(strip.copy(x, 0, w, h));
            continue;
        }
        auto* owner = new QImage(strip);
        m_frames.emplace_back(owner->constBits() + static_cast<qsizetype>(x) * bytesPerPixel, w, h,
                              owner->bytesPerLine(), owner->format(),
                              [](void* info) { delete static_cast<QImage*>(info); }, owner);
    }
}

const QImage& ImageList::frame(int k) const {
    static const QImage none;
    return k >= 0 && k < count() ? m_frames[static_cast<std::size_t>(k)] : none;
}

}  // namespace ui
