#pragma once
// Panorama: the main menu's looped skyline, a window of the strip blended over the background through a mask.
//
// The mask (scaled to the layer) gives each pixel's opacity in its blue channel. Most of the layer is either
// clear (the background shows: drawn once) or opaque (the strip is copied); only the fading pixels are blended,
// with the background's share precomputed. So a step costs little more than copying the strip's window.

#include <QImage>

#include <cstdint>
#include <vector>

namespace app {

class Panorama {
public:
    // strip: the looped picture; mask and background: the layer's size.
    Panorama(const QImage& strip, const QImage& mask, const QImage& background);

    QSize size() const { return m_size; }
    int stripWidth() const { return m_strip.width(); }
    // Draws the window whose right edge is at `offset` (strip pixels, wrapping) into out. The clear parts are
    // not written: out holds the background there (it is made from the background when it has another size).
    void draw(int offset, QImage& out) const;
    // The strip's window ending at offset, unblended.
    QImage window(int offset) const;

private:
    // Clear and opaque runs shorter than this inside fades are blended with them.
    static constexpr int kShortRun = 16;
    enum class Kind : std::uint8_t { Clear, Opaque, Fade };
    struct Run {
        int x0, x1;  // [x0, x1)
        Kind kind;
        std::size_t fade;  // index of the run's first pixel in the fade arrays
    };
    // The fading pixels of all runs, one array per value so the blend loop is plain arithmetic: the
    // background's channels times (255 − a), and a.
    struct Fade {
        std::vector<std::uint16_t> r, g, b, a;
    };
    QImage m_strip;
    QImage m_background;
    QSize m_size;
    std::vector<std::vector<Run>> m_rows;
    Fade m_fade;
};

}  // namespace app
