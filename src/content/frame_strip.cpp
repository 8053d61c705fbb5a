/*
 * Cuts a strip into separately stored images at construction, so a lookup is only a range check
 * and an index. A default-constructed strip has no frames, and frame() throws for any index.
 */
#include "content/frame_strip.h"

#include "content/content_error.h"

namespace content {

namespace {

std::string sizeText(QSize s) {
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

} // namespace

FrameStrip::FrameStrip(const QImage& strip, QSize frameSize, const std::string& name)
    : m_name(name), m_frameSize(frameSize) {
    // Must come before the division below, which a zero width would break.
    if (frameSize.width() <= 0 || frameSize.height() <= 0)
        throw ContentError(name, "the frame size " + sizeText(frameSize) + " is empty.");
    if (frameSize.width() > strip.width() || frameSize.height() > strip.height())
        throw ContentError(name, "the frame size " + sizeText(frameSize) + " is larger than the picture (" +
                                     sizeText(strip.size()) + ").");
    // Whole frames only: a strip 100 wide with frames 32 wide gives 3, and frame 2 covers columns
    // 64 to 95.
    const int n = strip.width() / frameSize.width();
    m_frames.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        m_frames.push_back(strip.copy(k * frameSize.width(), 0, frameSize.width(), frameSize.height()));
}

// The reference is into this object's vector and must not outlive it.
const QImage& FrameStrip::frame(int k) const {
    if (k < 0 || k >= count())
        throw ContentError(m_name, "there is no frame " + std::to_string(k) + " (the strip has " +
                                       std::to_string(count()) + " frames of " + sizeText(m_frameSize) +
                                       ").");
    return m_frames[static_cast<std::size_t>(k)];
}

} // namespace content
