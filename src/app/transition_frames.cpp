#include "app/transition_frames.h"

#include <QPainter>

#include <cmath>

namespace app {
namespace {

constexpr int W = kTransitionWidth, H = kTransitionHeight;
constexpr Rect kWhole{0, 0, W, H};

DrawStep a(Rect from, Rect to) { return {Source::A, from, to}; }
DrawStep b(Rect from, Rect to) { return {Source::B, from, to}; }

// Effect 0: A slides left over B while B slides right; then B, now on top, slides back over A.
std::vector<TransitionFrame> exchangeSlide() {
    std::vector<TransitionFrame> f;
    for (int c = 0; c <= 400; c += 10) f.push_back({b(kWhole, {c, 0, c + W, H}), a(kWhole, {-c, 0, W - c, H})});
    for (int c = 400; c >= 0; c -= 10) f.push_back({a(kWhole, {-c, 0, W - c, H}), b(kWhole, {c, 0, c + W, H})});
    return f;
}

// Effect 1: the quarters of A fly apart over B until all four are outside the picture.
std::vector<TransitionFrame> quartersFlyApart() {
    std::vector<TransitionFrame> f;
    for (int k = 0; k <= 50; ++k) {
        const int dx = 8 * k, dy = 6 * k;
        f.push_back({
            b(kWhole, kWhole),
            a({0, 0, 400, 300}, {-dx, -dy, 400 - dx, 300 - dy}),
            a({0, 300, 400, 600}, {-dx, 300 + dy, 400 - dx, 600 + dy}),
            a({400, 0, 800, 300}, {400 + dx, -dy, 800 + dx, 300 - dy}),
            a({400, 300, 800, 600}, {400 + dx, 300 + dy, 800 + dx, 600 + dy}),
        });
    }
    return f;
}

// Effect 2: the bands of B drop from the top to their places, the bottom band first.
std::vector<TransitionFrame> fallingBands() {
    std::vector<TransitionFrame> f;
    for (int y = 560; y >= 0; y -= 40)
        for (int d = 0; d <= y; d += 40) f.push_back({b({0, y, W, y + 40}, {0, d, W, d + 40})});
    return f;
}

// Effect 3: A is squeezed to the left while B grows from the right.
std::vector<TransitionFrame> squeeze() {
    std::vector<TransitionFrame> f;
    for (int w = 800; w >= 0; w -= 20) f.push_back({a(kWhole, {0, 0, w, H}), b(kWhole, {w, 0, W, H})});
    return f;
}

// Effect 4: B grows from the centre while the halves of A are pressed towards the edges.
std::vector<TransitionFrame> openingWindow() {
    std::vector<TransitionFrame> f;
    for (int k = 1; k <= 25; ++k) {
        const int v = 12 * k, h = 16 * k;
        TransitionFrame frame;
        if (k == 1) frame.push_back(b(kWhole, kWhole));  // once, before the first frame
        frame.push_back(a({0, 0, 800, 300}, {0, 0, 800, 300 - v}));
        frame.push_back(a({0, 300, 800, 600}, {0, 300 + v, 800, 600}));
        frame.push_back(a({0, 0, 400, 600}, {0, 0, 400 - h, 600}));
        frame.push_back(a({400, 0, 800, 600}, {400 + h, 0, 800, 600}));
        frame.push_back(b(kWhole, {400 - h, 300 - v, 400 + h, 300 + v}));
        f.push_back(std::move(frame));
    }
    return f;
}

// Effect 5: the edges of B appear at the middle line and slide outwards; A stays visible outside them.
std::vector<TransitionFrame> openingFromTheMiddle() {
    std::vector<TransitionFrame> f;
    for (int c = 10; c <= 400; c += 10)
        f.push_back({b({0, 0, c + 1, H}, {400 - c, 0, 401, H}), b({W - c, 0, W, H}, {400, 0, 400 + c, H})});
    return f;
}

// Effect 6: A shrinks to nothing on black, then B grows from the centre.
std::vector<TransitionFrame> shrinkAndGrow() {
    std::vector<TransitionFrame> f;
    for (int k = 0; k <= 25; ++k)
        f.push_back({{Source::Black, {}, kWhole}, a(kWhole, {16 * k, 12 * k, W - 16 * k, H - 12 * k})});
    for (int k = 0; k <= 25; ++k) f.push_back({b(kWhole, {400 - 16 * k, 300 - 12 * k, 400 + 16 * k, 300 + 12 * k})});
    return f;
}

QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

}  // namespace

std::vector<TransitionFrame> transitionFrames(int effect) {
    switch (effect) {
    case 0: return exchangeSlide();
    case 1: return quartersFlyApart();
    case 2: return fallingBands();
    case 3: return squeeze();
    case 4: return openingWindow();
    case 5: return openingFromTheMiddle();
    case 6: return shrinkAndGrow();
    default: return {};
    }
}

QRegion drawTransitionFrame(const TransitionFrame& frame, const QImage& a, const QImage& b, QImage& target) {
    const qreal scale = target.devicePixelRatio();
    // The pixels are drawn as they are: views of the pictures without their pixel ratio, so the painter neither
    // scales the target nor shrinks the sources.
    auto view = [](const QImage& i) { return QImage(i.constBits(), i.width(), i.height(), i.bytesPerLine(), i.format()); };
    QImage out(target.bits(), target.width(), target.height(), target.bytesPerLine(), target.format());
    const QImage va = view(a), vb = view(b);
    auto device = [scale](const Rect& r) {
        if (scale == 1.0) return toQRect(r);
        auto at = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
        return QRect(at(r.left), at(r.top), at(r.right) - at(r.left), at(r.bottom) - at(r.top));
    };
    // Every step is opaque and covers what the steps before it drew where they overlap, so each step is drawn
    // only where no later step draws: a pixel is written once a frame (the quarters flying apart over B, or the
    // halves of A pressed over it, drew B's whole picture under them at every frame).
    const QRect bounds = out.rect();
    std::vector<QRegion> visible(frame.size());
    QRegion later;
    for (std::size_t i = frame.size(); i-- > 0;) {
        if (frame[i].to.isEmpty()) continue;
        const QRect to = device(frame[i].to) & bounds;
        visible[i] = QRegion(to) - later;
        later += to;
    }
    QPainter p(&out);
    // Nearest-pixel scaling: the effects are motion, and an equal-sized copy stays an exact copy.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const DrawStep& s = frame[i];
        if (visible[i].isEmpty()) continue;
        if (s.source == Source::Black) {
            for (const QRect& r : visible[i]) p.fillRect(r, Qt::black);
            continue;
        }
        const QImage& src = s.source == Source::A ? va : vb;
        const QRect to = device(s.to), from = device(s.from);
        if (from.size() == to.size()) {
            // A plain copy: each visible rectangle from the same place of the source.
            const QPoint shift = from.topLeft() - to.topLeft();
            for (const QRect& r : visible[i]) p.drawImage(r.topLeft(), src, r.translated(shift));
        } else {
            // Scaled: drawn whole, under a clip where a later step covers part of it, so each pixel comes from the
            // source pixel it did unclipped. (A clip of one rectangle keeps the painter's fast scaling path.)
            const bool whole = visible[i].rectCount() == 1 && visible[i].boundingRect() == (to & bounds);
            if (!whole) {
                if (visible[i].rectCount() == 1) p.setClipRect(visible[i].boundingRect());
                else p.setClipRegion(visible[i]);
            }
            p.drawImage(to, src, from);
            if (!whole) p.setClipping(false);
        }
    }
    return later;
}

}  // namespace app
