#pragma once
// Panorama: the main menu's looped skyline, a window of the strip blended over the background through a mask.
//
// The mask (scaled to the layer) gives each pixel's opacity in its blue channel. Most of the layer is either
// clear (the background is copied) or opaque (the strip is copied); only the fading pixels are blended, with the
// background's colour and opacity packed in one word a pixel. The wide clear runs never change, so a step needs
// only the moving region; its cost is then little more than copying the strip's window.

#include <QImage>
#include <QRegion>

#include <cstdint>
#include <vector>

namespace app {

class Panorama {
public:
    // strip: the looped picture; mask and background: the layer's size.
    Panorama(const QImage& strip, const QImage& mask, const QImage& background);

    QSize size() const { return m_size; }
    int stripWidth() const { return m_strip.width(); }
    // Draws the window whose right edge is at `offset` (strip pixels, wrapping) into out (made the layer's size
    // when it has another size or format).
    void draw(int offset, QImage& out) const;
    // Writes every pixel of `area` (layer coordinates) of that window into target (32-bit, opaque pixels) with
    // the layer's top left at `at`: clear pixels from the background, the rest from the strip. So a paint event
    // can draw the layer straight into the window's backing store, without a layer picture to copy.
    void compose(int offset, QImage& target, QPoint at, const QRect& area) const;
    // The part of the layer a step changes: every pixel but the wide clear runs, in few rectangles (rows with
    // the same runs make one band). The clear pixels outside it never change.
    const QRegion& movingRegion() const { return m_moving; }
    // The strip's window ending at offset, unblended.
    QImage window(int offset) const;

private:
    // Clear and opaque runs shorter than this inside fades are blended with them.
    static constexpr int kShortRun = 16;
    // Clear runs narrower than this stay inside the moving region: one rectangle costs more than a few pixels.
    static constexpr int kNarrowClear = 48;
    enum class Kind : std::uint8_t { Clear, Opaque, Fade };
    struct Run {
        int x0, x1;  // [x0, x1)
        Kind kind;
        std::size_t fade;  // index of the run's first pixel in m_fade
    };
    // The fading pixels of all runs: the background's colour with the mask's opacity in the top byte, four bytes
    // a pixel (the step is bound by the memory it reads, not by the arithmetic).
    QImage m_strip;
    QImage m_background;
    QSize m_size;
    std::vector<std::vector<Run>> m_rows;
    std::vector<std::uint32_t> m_fade;
    QRegion m_moving;
};

}  // namespace app
