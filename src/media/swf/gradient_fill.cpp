/*
 * Paints a linear or radial gradient into an image by blending one table colour per pixel,
 * weighted by how much of that pixel the outline covers. fillGradient() first turns away what it
 * cannot handle, then narrows the work to an area, gets coverage from a full row or from a scratch
 * picture, and builds the colour table. For each row of each clip rectangle it then fills a Span
 * and passes it to a blendSpan() instance chosen once for the whole fill. Colours stay
 * premultiplied from the table to the target.
 */
#include "media/swf/gradient_fill.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace swf {

namespace {

constexpr int kTable = 1024;

// x × a / 255 on the four channels at once, rounded as QPainter rounds.
inline QRgb byteMul(QRgb x, unsigned a) {
    // Red and blue sit in separate 16-bit lanes, so one multiplication serves both without one
    // running into the other.
    std::uint32_t t = (x & 0xff00ff) * a;
    // Adding the product's own high byte and a half stands in for the division by 255: 200 × 128
    // gives 25600, plus 100, plus 128, and shifted by 8 that is 100.
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    std::uint32_t u = ((x >> 8) & 0xff00ff) * a;
    // No shift back here: alpha and green belong in the upper byte of their lanes, where the
    // result already stands.
    u = (u + ((u >> 8) & 0xff00ff) + 0x800080);
    u &= 0xff00ff00;
    return t | u;
}

// The stops (colour transform applied) as 1024 premultiplied colours, interpolated between the stops.
void colourTable(const Gradient& g, const ColorTransform& cx, std::array<QRgb, kTable>& table) {
    std::vector<std::pair<double, Rgba>> stops;
    for (const auto& [at, c] : g.stops)
        stops.emplace_back(std::clamp(at, 0.0, 1.0), cx.apply(c));
    // With no stops the table becomes wholly transparent, and stops.front() and stops.back() below
    // stay valid.
    if (stops.empty())
        stops.emplace_back(0.0, Rgba{0, 0, 0, 0});
    // The sort must be stable: stops at the same position keep their given order, which decides
    // the colour on either side of a hard edge.
    std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto premultiplied = [](const Rgba& c) { return qPremultiply(qRgba(c.r, c.g, c.b, c.a)); };
    std::size_t s = 0;
    for (int i = 0; i < kTable; ++i) {
        const double pos = i / double(kTable - 1);
        // Moves on to the last stop at or before pos. The table is filled in rising order, so s
        // never has to go back.
        while (s + 1 < stops.size() && stops[s + 1].first <= pos)
            ++s;
        // Tests the first stop itself, not stop s: with black and red both at 0, entry 0 is black
        // and the entries after it start from red.
        if (pos <= stops.front().first) {
            table[static_cast<std::size_t>(i)] = premultiplied(stops.front().second);
        } else if (s + 1 >= stops.size()) {
            table[static_cast<std::size_t>(i)] = premultiplied(stops.back().second);
        } else {
            const double span = stops[s + 1].first - stops[s].first;
            const double f = span > 0 ? (pos - stops[s].first) / span : 0;
            // Mixing premultiplied colours means a fully transparent stop adds no colour of its
            // own to the blend.
            const QRgb a = premultiplied(stops[s].second), b = premultiplied(stops[s + 1].second);
            // Rounded half up, as lround rounds these (they are never negative).
            auto mix = [f](int x, int y) { return static_cast<int>(x + (y - x) * f + 0.5); };
            table[static_cast<std::size_t>(i)] = qRgba(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)),
                                                       mix(qBlue(a), qBlue(b)), mix(qAlpha(a), qAlpha(b)));
        }
    }
}

// The table index of a position along the gradient (in table steps, 0 at the start, kTable - 1 at the end).
template <Gradient::Spread spread> inline int tableIndex(double at) {
    if constexpr (spread == Gradient::Spread::Pad) {
        // The ends are compared before the cast, so a huge position never reaches the conversion
        // to int. In between, 10.4 gives 10 and 10.5 gives 11.
        return at <= 0 ? 0 : at >= kTable - 1 ? kTable - 1 : static_cast<int>(at + 0.5);
    } else {
        // Far away (a degenerate matrix) stays far enough to be any index.
        const double clamped = std::clamp(at, -1e9, 1e9);
        // floor rather than a plain cast, which would round negative positions towards zero and
        // make the step around 0 too wide.
        int i = static_cast<int>(std::floor(clamped + 0.5));
        if constexpr (spread == Gradient::Spread::Repeat) {
            // The remainder of a negative number is negative in C++, hence the correction: -1
            // becomes 1023 and 1024 becomes 0.
            i %= kTable;
            return i < 0 ? i + kTable : i;
        } else {
            // One period is the table forwards and then backwards, 2048 steps: 1023 and 1024 both
            // give 1023, 2047 gives 0, and so does -1.
            i %= 2 * kTable;
            i = i < 0 ? i + 2 * kTable : i;
            return i >= kTable ? 2 * kTable - 1 - i : i;
        }
    }
}

// One row of one clip rectangle, as blendSpan() needs it. Both pointers are indexed by device x,
// so `cover` may point before its buffer's start and is valid only from `from` to `to`.
struct Span {
    const QRgb* cover; // coverage row, indexed by device x
    bool whole;        // every pixel of the row wholly covered
    QRgb* line;        // target row
    int from, to;      // device x, inclusive
    double gx, gy;     // the gradient square's point at the centre of pixel `from`
    double dx, dy;     // its step a pixel
};

// One pixel: the colour at the pixel's coverage `a` (1..255) over what the target holds.
template <bool opaqueTarget> inline void paint(QRgb& target, QRgb c, unsigned a) {
    // Premultiplied colour is scaled by coverage in all four channels, alpha included, so the
    // source-over step below needs no separate coverage term.
    const QRgb src = a == 255 ? c : byteMul(c, a);
    const unsigned sa = qAlpha(src);
    QRgb out = sa == 255 ? src : src + byteMul(target, 255 - sa);
    if constexpr (opaqueTarget)
        out |= 0xff000000;
    target = out;
}

// The kind, spread and target format are template parameters so that the loop over pixels does not
// test them each time. On the linear scale a gx of -16384 gives 0, 0 gives 511.5 and 16384 gives
// 1023.
template <bool radial, Gradient::Spread spread, bool opaqueTarget>
void blendSpan(const Span& s, const std::array<QRgb, kTable>& table) {
    // Positions in table steps: linear from -16384 to 16384 along x, radial from the centre to 16384 away.
    constexpr double kScale = radial ? (kTable - 1) / 16384.0 : (kTable - 1) / 32768.0;
    if constexpr (!radial) {
        if (s.dx == 0) {
            // Along the row the gradient does not change (a sky from top to bottom): one colour.
            const QRgb c = table[static_cast<std::size_t>(tableIndex<spread>((s.gx + 16384) * kScale))];
            // An opaque colour over full coverage replaces the target, so the row can be filled
            // without reading it.
            if (s.whole && qAlpha(c) == 255) {
                std::fill(s.line + s.from, s.line + s.to + 1, c);
                return;
            }
            for (int x = s.from; x <= s.to; ++x)
                if (const unsigned a = qAlpha(s.cover[x]))
                    paint<opaqueTarget>(s.line[x], c, a);
            return;
        }
    }
    double gx = s.gx, gy = s.gy;
    // The steps are in the loop header so that a pixel skipped for zero coverage still moves the
    // gradient point on.
    for (int x = s.from; x <= s.to; ++x, gx += s.dx, gy += s.dy) {
        const unsigned a = qAlpha(s.cover[x]);
        if (!a)
            continue;
        const double at = radial ? std::sqrt(gx * gx + gy * gy) * kScale : (gx + 16384) * kScale;
        paint<opaqueTarget>(s.line[x], table[static_cast<std::size_t>(tableIndex<spread>(at))], a);
    }
}

using SpanBlender = void (*)(const Span&, const std::array<QRgb, kTable>&);

// Turns the run-time spread into a function pointer once per fill. A value outside the enumeration
// falls through to Pad.
template <bool radial, bool opaqueTarget> SpanBlender blenderFor(Gradient::Spread spread) {
    switch (spread) {
    case Gradient::Spread::Pad: return blendSpan<radial, Gradient::Spread::Pad, opaqueTarget>;
    case Gradient::Spread::Repeat: return blendSpan<radial, Gradient::Spread::Repeat, opaqueTarget>;
    case Gradient::Spread::Reflect: return blendSpan<radial, Gradient::Spread::Reflect, opaqueTarget>;
    }
    return blendSpan<radial, Gradient::Spread::Pad, opaqueTarget>;
}

// Fills the scratch picture's top-left `area`-sized part with the outline's antialiased coverage of `area`.
void coverage(QImage& scratch, const QRect& area, const QRegion& clip, const QPainterPath& path, const QTransform& m,
              const SubpathGroups* pieces) {
    // The scratch picture only grows, keeping the larger of old and new in each direction, so
    // fills of varying size do not allocate it again each time.
    if (scratch.width() < area.width() || scratch.height() < area.height() ||
        scratch.format() != QImage::Format_ARGB32_Premultiplied)
        scratch = QImage(std::max(area.width(), scratch.width()), std::max(area.height(), scratch.height()),
                         QImage::Format_ARGB32_Premultiplied);
    // What an earlier fill left here, or the unset pixels of a new image, would otherwise be read
    // as coverage. Only the part this fill reads is cleared.
    for (int y = 0; y < area.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(scratch.scanLine(y)), area.width(), 0u);
    QPainter p(&scratch);
    p.setClipRect(QRect(QPoint(0, 0), area.size()));
    p.setRenderHint(QPainter::Antialiasing);
    // Qt applies the left matrix first: shape to device, then the shift that puts the area's
    // corner at (0, 0).
    const QTransform toScratch = m * QTransform::fromTranslate(-area.left(), -area.top());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    if (pieces) {
        // `clip` is in device pixels, so it takes the same shift as the path.
        const QRegion visible = (clip & area).translated(-area.topLeft());
        pieces->draw(p, toScratch, &visible);
    } else {
        p.setTransform(toScratch);
        p.drawPath(path);
    }
}

} // namespace

QRect wholePixelRect(const QPainterPath& path, const QTransform& m) {
    // Four elements are a move and three lines with the last edge left open; five include the line
    // back to the start.
    const int n = path.elementCount();
    if ((n != 4 && n != 5) || m.type() == QTransform::TxProject)
        return {};
    std::array<QPoint, 5> at;
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (i == 0 ? !e.isMoveTo() : !e.isLineTo())
            return {};
        const QPointF p = m.map(QPointF(e.x, e.y));
        const double x = std::round(p.x()), y = std::round(p.y());
        // The tolerance absorbs rounding in the matrix, and the limit of a million keeps the cast
        // to int in range.
        if (std::abs(p.x() - x) > 1e-9 || std::abs(p.y() - y) > 1e-9 || std::abs(x) > 1e6 || std::abs(y) > 1e6)
            return {};
        at[static_cast<std::size_t>(i)] = QPoint(static_cast<int>(x), static_cast<int>(y));
    }
    if (n == 5 && at[4] != at[0])
        return {};
    // Four edges, each along one axis, turning at every corner: a rectangle, drawn either way round.
    for (std::size_t i = 0; i < 4; ++i) {
        // Looking at each edge together with the next rejects edges of no length, slanted edges
        // and corners that go straight on or double back.
        const QPoint a = at[i], b = at[(i + 1) % 4], c = at[(i + 2) % 4];
        const bool across = a.y() == b.y() && a.x() != b.x();
        const bool down = a.x() == b.x() && a.y() != b.y();
        const bool nextAcross = b.y() == c.y() && b.x() != c.x();
        if (!(across || down) || across == nextAcross)
            return {};
    }
    const int x0 = std::min(at[0].x(), at[2].x()), x1 = std::max(at[0].x(), at[2].x());
    const int y0 = std::min(at[0].y(), at[2].y()), y1 = std::max(at[0].y(), at[2].y());
    // QRect's right and bottom are inclusive: corners (0, 0) and (10, 5) give pixels 0 to 9 by 0
    // to 4.
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

bool fillGradient(QImage& target, const QRegion& clip, const QPainterPath& path, const QTransform& m,
                  const FillStyle& fill, const ColorTransform& cx, QImage& scratch, const SubpathGroups* pieces) {
    const bool radial = fill.kind == FillStyle::Kind::Radial;
    if ((fill.kind != FillStyle::Kind::Linear && !radial) || fill.gradient.linearRgb)
        return false;
    if (target.format() != QImage::Format_RGB32 && target.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    bool invertible = false;
    // fill.matrix takes the gradient square to the shape and m takes that to the device, so the
    // inverse finds the gradient point of a device pixel. A flattened gradient has no inverse and
    // is left to the caller.
    const QTransform toGradient = (fill.matrix * m).inverted(&invertible);
    if (!invertible)
        return false;
    // The control points' box contains every curve, so it may be too large but not too small. It
    // must be finite before it is converted to integers.
    const QRectF outline = m.mapRect(path.controlPointRect());
    if (!std::isfinite(outline.left()) || !std::isfinite(outline.right()) || !std::isfinite(outline.top()) ||
        !std::isfinite(outline.bottom()))
        return false;
    QRect area = outline.toAlignedRect().adjusted(-1, -1, 1, 1) & clip.boundingRect() & target.rect();
    // Nothing visible counts as done: false would make the caller paint the fill again.
    if (area.isEmpty())
        return true;
    // Coverage: the outline filled opaque white, so each channel holds it (a whole-pixel rectangle: one row
    // of full coverage for every row).
    const QRect wholePixels = wholePixelRect(path, m);
    // Being empty or not also records which kind of coverage is in use, and the row loop tests it.
    std::vector<QRgb> fullRow;
    if (!wholePixels.isNull()) {
        area &= wholePixels;
        if (area.isEmpty())
            return true;
        fullRow.assign(static_cast<std::size_t>(area.width()), 0xffffffffu);
    } else {
        coverage(scratch, area, clip, path, m, pieces);
    }
    std::array<QRgb, kTable> table;
    colourTable(fill.gradient, cx, table);
    const bool opaqueTarget = target.format() == QImage::Format_RGB32;
    const SpanBlender blend = radial ? (opaqueTarget ? blenderFor<true, true>(fill.gradient.spread)
                                                     : blenderFor<true, false>(fill.gradient.spread))
                                     : (opaqueTarget ? blenderFor<false, true>(fill.gradient.spread)
                                                     : blenderFor<false, false>(fill.gradient.spread));
    // The rectangles of a QRegion do not overlap, so no pixel is blended twice, which would show
    // in translucent fills.
    for (const QRect& r : clip & area) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            Span s;
            // Taking off area.left() lets device x index a buffer whose first entry is the area's
            // left column.
            s.cover = (fullRow.empty() ? reinterpret_cast<const QRgb*>(scratch.constScanLine(y - area.top()))
                                       : fullRow.data()) -
                      area.left();
            s.whole = !fullRow.empty();
            s.line = reinterpret_cast<QRgb*>(target.scanLine(y));
            s.from = r.left();
            s.to = r.right();
            // The half pixels sample the gradient at the pixel's centre. One pixel to the right
            // then adds m11 and m12, which are the steps stored below.
            s.gx = toGradient.m11() * (r.left() + 0.5) + toGradient.m21() * (y + 0.5) + toGradient.dx();
            s.gy = toGradient.m12() * (r.left() + 0.5) + toGradient.m22() * (y + 0.5) + toGradient.dy();
            s.dx = toGradient.m11();
            s.dy = toGradient.m12();
            blend(s, table);
        }
    }
    return true;
}

} // namespace swf
