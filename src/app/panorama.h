#pragma once
// Panorama: the main menu's looped skyline, a window of the strip blended over the background through a mask.
//
// The mask (scaled to the layer) gives each pixel's opacity in its blue channel. Most of the layer is either
// clear (the background is copied) or opaque (the strip is copied); only the fading pixels are blended, with the
// background's colour and opacity packed in one word a pixel. The wide clear runs never change, so a step needs
// only the moving region; its cost is then little more than copying the strip's window.
//
// Between two steps (16 ms) the caches forget the strip, so a step reads it cold: the strip and the fading
// pixels are kept in one block on 2 MB pages where the kernel grants them, so that reading a window of 400 rows
// 24 KB apart does not cost a page-table walk a row. Where the processor has AVX2 the fades are blended eight
// pixels at a time, the channels of a pixel side by side in one multiply.
//
// At a display scale above 1 the panorama is made at device resolution: strip, mask and background are scaled
// once, when it is made, and every step composes device pixels, so no layer is scaled at a tick. Offsets stay
// in the strip's own pixels (a step is 2 of them), as the menu counts them.

#include <QImage>
#include <QRegion>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

namespace app {

class Panorama {
public:
    // strip: the looped picture; mask and background: the layer's size. scale: device pixels per pixel of the
    // pictures (the display's scale); the layer is then scale times their size.
    Panorama(const QImage& strip, const QImage& mask, const QImage& background, qreal scale = 1.0);

    qreal scale() const { return m_scale; }
    // The layer's size in device pixels.
    QSize size() const { return m_size; }
    int stripWidth() const { return m_strip.width(); }
    // The strip as kept here (its own copy of the pixels given).
    const QImage& strip() const { return m_strip; }
    // Draws the window whose right edge is at `offset` (pixels of the strip as given, wrapping) into out (made
    // the layer's size when it has another size or format).
    void draw(int offset, QImage& out) const;
    // Writes every pixel of `area` (layer coordinates, device pixels) of that window into target (32-bit,
    // opaque pixels) with the layer's top left at `at` (device pixels): clear pixels from the background, the rest from the strip. So a paint event
    // can draw the layer straight into the window's backing store, without a layer picture to copy.
    void compose(int offset, QImage& target, QPoint at, const QRect& area) const;
    // The part of the layer a step changes: every pixel but the wide clear runs, in few rectangles (rows with
    // the same runs make one band). The clear pixels outside it never change.
    const QRegion& movingRegion() const { return m_moving; }
    // The same region in the pictures' own pixels (what a widget's update takes): each rectangle rounded out.
    const QRegion& logicalMovingRegion() const { return m_logicalMoving; }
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
        std::uint32_t fade;  // index of the run's first pixel in m_fade
    };
    std::span<const Run> runs(int y) const {
        const auto row = static_cast<std::size_t>(y);
        return {m_runs.data() + m_rowStart[row], m_runs.data() + m_rowStart[row + 1]};
    }
    // Copies the strip and the fading pixels into one block, owned by m_strip.
    void keepPixels(const QImage& strip, const std::vector<std::uint32_t>& fade);
    // The strip's pixels, then the fading pixels of all runs: the background's colour with the mask's opacity in
    // the top byte, four bytes a pixel (the step is bound by the memory it reads, not by the arithmetic).
    QImage m_strip;  // over the block, which it frees
    const std::uint32_t* m_fade = nullptr;
    QImage m_background;
    QSize m_size;
    // The runs of all rows in one array (a step walks them all): row y's are [m_rowStart[y], m_rowStart[y + 1]).
    std::vector<Run> m_runs;
    std::vector<std::uint32_t> m_rowStart;
    QRegion m_moving;
    QRegion m_logicalMoving;
    qreal m_scale = 1.0;
    // Device offset of a given offset: offsets count the given strip's pixels.
    int deviceOffset(int offset) const;
};

}  // namespace app
