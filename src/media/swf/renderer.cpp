/*
 * Paints a movie's display list into a QImage, repainting only the parts that changed when the
 * target still holds the last frame. Each render walks the timeline twice: collect flattens it
 * into a list of DrawItems, which is compared with the previous list to find the damage, and draw
 * then paints the same tree clipped to that damage. The two walks must agree on matrices, masks
 * and line widths, or changed pixels are missed. Glyph, shape and line outlines are cached by the
 * address of their path, so the document's shapes must neither move nor change while the renderer
 * lives. m_target, m_damage and m_masksInForce describe the paint in progress and steer how fills
 * reach the pixels.
 */
#include "media/swf/renderer.h"

#include "media/swf/gradient_fill.h"
#include "media/swf/shape_builder.h"
#include "media/swf/subpath_groups.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>
#include <vector>

namespace swf {

namespace {

// Number of interpolated shapes held before the whole cache is emptied.
constexpr std::size_t kMorphCache = 64;
// Number of bitmaps kept decoded at once; beyond it the one decoded longest ago is released.
constexpr std::size_t kDecodedBitmaps = 24;

QColor color(const Rgba& c) { return QColor(c.r, c.g, c.b, c.a); }

void setStops(QGradient& g, const Gradient& src, const ColorTransform& cx) {
    QGradientStops stops;
    for (const auto& [at, c] : src.stops)
        stops.append({std::clamp(at, 0.0, 1.0), color(cx.apply(c))});
    // Qt paints a gradient without stops from black to white, so an empty one gets a single
    // transparent stop instead.
    if (stops.isEmpty())
        stops.append({0.0, QColor(0, 0, 0, 0)});
    g.setStops(stops);
    g.setSpread(src.spread == Gradient::Spread::Reflect  ? QGradient::ReflectSpread
                : src.spread == Gradient::Spread::Repeat ? QGradient::RepeatSpread
                                                         : QGradient::PadSpread);
    if (src.linearRgb)
        g.setInterpolationMode(QGradient::ColorInterpolation);
}

QImage transformed(const QImage& image, const ColorTransform& cx) {
    // The colour transform works on straight colour values, so premultiplied pixels are converted
    // first and back at the end. Writing through scanLine detaches the copy, which leaves the
    // source image unchanged.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            const Rgba c = cx.apply(Rgba{static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
                                         static_cast<std::uint8_t>(qBlue(p)), static_cast<std::uint8_t>(qAlpha(p))});
            line[x] = qRgba(c.r, c.g, c.b, c.a);
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The mean scale of m, from the area it gives a unit square: scaling by 2 and 8 gives 4. Mirroring
// does not matter, and a matrix that flattens everything gives 0.
double scaleOf(const QTransform& m) { return std::sqrt(std::abs(m.determinant())); }

} // namespace

// Bitmaps leave in the order they were decoded; using one again does not move it back in the
// queue. The new one is queued before the oldest is released, so it is not itself the one dropped.
// m_decoded holds plain pointers, so the bitmaps must outlive it.
const QImage& Renderer::image(const Bitmap& bitmap) {
    if (!bitmap.decoded()) {
        // Keep the pictures of the last few frames; a movie of JPEG frames shows a new one each frame.
        m_decoded.push_back(&bitmap);
        if (m_decoded.size() > kDecodedBitmaps) {
            m_decoded.front()->release();
            m_decoded.erase(m_decoded.begin());
        }
    }
    return bitmap.image();
}

// Scales the stage evenly by the tighter of the two ratios and centres it. A stage of 11000 by
// 8000 at the origin in a 1100 by 1000 image gets s = min(0.1, 0.125) = 0.1, dx = 0 and dy = (1000
// - 800) / 2 = 100. A stage not starting at the origin is shifted back by its scaled corner.
QTransform Renderer::fit(const QSizeF& size) const {
    const QRectF& stage = m_doc.stage;
    const double s = std::min(size.width() / stage.width(), size.height() / stage.height());
    const double dx = (size.width() - stage.width() * s) / 2 - stage.left() * s;
    const double dy = (size.height() - stage.height() * s) / 2 - stage.top() * s;
    return QTransform(s, 0, 0, s, dx, dy);
}

QRegion Renderer::render(QImage& target, const TimelineState& main) {
    const QSizeF device(target.width(), target.height());
    const QTransform view = fit(device);
    // Device pixels for 20 twips, one movie pixel. It must be set before collect, since
    // shapeBounds uses it for lines of fixed width.
    m_viewScale = view.m11() * 20;
    const QRect whole = target.rect();
    m_nextCount = 0;
    Walk walk;
    collect(main, view, ColorTransform{}, walk, false);
    QRegion damage;
    // cacheKey changes whenever an image is altered, so a match means the target still shows
    // exactly what the last render left there. Any other image, or one drawn on since, is painted
    // whole.
    const bool partial = m_targetKey != 0 && target.cacheKey() == m_targetKey && whole == m_targetRect;
    if (partial) {
        addDamage(m_shown, m_shownCount, m_next, m_nextCount, damage);
        damage &= whole;
    } else {
        damage = whole;
    }
    // The new list becomes the shown one even if nothing needs painting. The old list's storage is
    // reused for the next frame, which is why counts are kept apart from the vectors' sizes.
    std::swap(m_shown, m_next);
    m_shownCount = m_nextCount;
    if (damage.isEmpty())
        return damage;
    QColor background = color(m_doc.background);
    background.setAlpha(255); // the stage is opaque whatever the file says
    {
        // The painter lives in its own block so that it has finished before the cache key is read
        // below.
        QPainter p(&target);
        if (partial) {
            p.setClipRegion(damage);
            for (const QRect& r : damage)
                p.fillRect(r, background);
            // Points at the local region, so it is cleared again along with m_target before this
            // function returns.
            m_damage = &damage;
        } else {
            p.fillRect(whole, background);
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        m_target = &target;
        draw(p, main, view, ColorTransform{});
        m_target = nullptr;
        m_damage = nullptr;
    }
    // Taken after drawing, because drawing changes the key.
    m_targetKey = target.cacheKey();
    m_targetRect = whole;
    return damage;
}

// Walks one timeline level, calling itself for sprites. The walk carries the chain of depths
// leading to the current object and, for each mask in force, a (level, depth) pair in masks and
// its last covered depth in clipEnds.
void Renderer::collect(const TimelineState& timeline, const QTransform& m, const ColorTransform& cx, Walk& walk,
                       bool maskPart) {
    const std::size_t level = walk.length;
    // Keeps level, the index written in walk.path below, under kMaxPath.
    if (level >= DrawItem::kMaxPath)
        return;
    const std::size_t masksAtEntry = walk.clipEnds.size();
    for (const auto& [depth, obj] : timeline.displayList()) {
        // A mask covers depths up to and including its clip depth: with clip depth 5 it still
        // applies at 5 and ends at the first object above it. This relies on the display list
        // being in ascending depth order. The resize by 2 drops that mask's pair.
        while (walk.clipEnds.size() > masksAtEntry && depth > walk.clipEnds.back()) {
            walk.clipEnds.pop_back();
            walk.masks.resize(walk.masks.size() - 2);
        }
        walk.path[level] = depth;
        walk.length = level + 1;
        const QTransform om = obj.matrix * m;
        const ColorTransform ocx = cx.after(obj.cxform);
        // Inside a mask a nested clip depth has no effect; all content there just adds to the
        // mask's outline, as in maskPath.
        const bool mask = obj.clipDepth && !maskPart;
        if (obj.sprite)
            collect(*obj.sprite, om, ocx, walk, maskPart || mask);
        else
            addItem(obj, om, ocx, walk, maskPart || mask);
        walk.length = level + 1;
        // Registered only after the mask's own items were added, so a mask does not list itself
        // among the masks over it.
        if (mask) {
            walk.masks.push_back(static_cast<std::uint16_t>(level));
            walk.masks.push_back(depth);
            walk.clipEnds.push_back(obj.clipDepth);
        }
    }
    // Masks still open end with their timeline and must not reach the objects that follow the
    // sprite in its parent.
    walk.clipEnds.resize(masksAtEntry);
    walk.masks.resize(masksAtEntry * 2);
    walk.length = level;
}

void Renderer::addItem(const Placed& obj, const QTransform& m, const ColorTransform& cx, const Walk& walk,
                       bool maskPart) {
    // Slots are reused from earlier frames to keep their allocations, so every field has to be
    // assigned below or an old value would pass for a new one.
    if (m_nextCount == m_next.size())
        m_next.emplace_back();
    DrawItem& item = m_next[m_nextCount++];
    item.path = walk.path;
    item.pathLength = walk.length;
    item.character = obj.character;
    item.matrix = m;
    item.cxform = cx;
    item.ratio = obj.ratio;
    item.maskPart = maskPart;
    item.masks.assign(walk.masks.begin(), walk.masks.end());
    item.bounds = bounds(obj, m);
}

// The device area that drawShape may touch, lines included. It may be too large but not too small,
// or old pixels would stay behind.
QRectF Renderer::shapeBounds(const Shape& shape, const QTransform& m) const {
    const double scale = scaleOf(m);
    // How far a length may stretch under m (at least its largest singular value).
    const double stretch = std::sqrt(m.m11() * m.m11() + m.m12() * m.m12() + m.m21() * m.m21() + m.m22() * m.m22());
    QRectF r;
    for (const ShapeLayer& layer : shape.layers) {
        for (const QPainterPath& path : layer.fillPaths)
            if (!path.isEmpty())
                r |= deviceBounds(path, m);
        for (std::size_t i = 0; i < layer.linePaths.size() && i < layer.lines.size(); ++i) {
            const QPainterPath& path = layer.linePaths[i];
            if (path.isEmpty())
                continue;
            const LineStyle& l = layer.lines[i];
            // Half the width, times what a mitre or a square cap may reach beyond it.
            const double reach = (l.join == 2 ? std::max(l.miter, 1.5) : 1.5) / 2;
            const double device = l.noScale ? l.width / 20.0 * m_viewScale : l.width * scale;
            // Fixed-width and thin lines are drawn with a pen in device pixels, at least one wide,
            // so their width is taken as it is. Others grow with the matrix, where the mean scale
            // can fall short: scaling by 2 and 8 has scale 4 but stretch 8.2.
            const double w = l.noScale || device < 1 ? std::max(1.0, device) * reach : l.width * stretch * reach;
            r |= deviceBounds(path, m).adjusted(-w, -w, w, w);
        }
    }
    return r;
}

// The pixel rectangle an object may cover, used for the damage and again in draw to skip what lies
// outside it. Both uses must get the same answer, so everything it depends on stays fixed during a
// render.
QRect Renderer::bounds(const Placed& obj, const QTransform& m) {
    const Character* c = m_doc.character(obj.character);
    if (!c)
        return {};
    QRectF r;
    if (const auto* shape = std::get_if<Shape>(c)) {
        r = shapeBounds(*shape, m);
    } else if (const auto* mo = std::get_if<MorphShape>(c)) {
        r = shapeBounds(morph(obj.character, *mo, obj.ratio), m);
    } else if (const auto* text = std::get_if<Text>(c)) {
        for (const Text::Run& run : text->runs)
            r |= deviceBounds(run.path, m);
    } else if (const auto* video = std::get_if<std::shared_ptr<VideoStream>>(c)) {
        r = (QTransform::fromScale(20, 20) * m).mapRect(QRectF(0, 0, (*video)->width, (*video)->height));
    } else if (const auto* bitmap = std::get_if<std::shared_ptr<Bitmap>>(c)) {
        r = (QTransform::fromScale(20, 20) * m).mapRect(QRectF(QPointF(0, 0), QSizeF(image(**bitmap).size())));
    }
    // Nothing to draw: returned before the margin is added, which would otherwise turn it into a
    // small real rectangle.
    if (r.isNull())
        return {};
    // Antialiasing and smooth scaling touch the pixel beyond an edge.
    r.adjust(-2, -2, 2, 2);
    // Far outside any image: kept within what an int holds (a broken matrix: everywhere).
    constexpr double kFar = 1 << 24;
    if (!std::isfinite(r.left()) || !std::isfinite(r.top()) || !std::isfinite(r.right()) || !std::isfinite(r.bottom()))
        return QRectF(-kFar, -kFar, 2 * kFar, 2 * kFar).toAlignedRect();
    return (r & QRectF(-kFar, -kFar, 2 * kFar, 2 * kFar)).toAlignedRect();
}

// Paints one timeline level in depth order. Each mask does one save on the painter and pushes one
// entry on clips, and each pop does one restore, so the painter leaves in the state it came in.
void Renderer::draw(QPainter& p, const TimelineState& timeline, const QTransform& m, const ColorTransform& cx) {
    std::vector<std::uint16_t> clips; // clip depths of the masks in force
    for (const auto& [depth, obj] : timeline.displayList()) {
        while (!clips.empty() && depth > clips.back()) {
            clips.pop_back();
            --m_masksInForce;
            p.restore();
        }
        const QTransform om = obj.matrix * m;
        // A mask is not painted; its outline narrows the clip for the objects after it.
        // Intersecting keeps outer masks and the damage region in force.
        if (obj.clipDepth) {
            QPainterPath mask;
            maskPath(obj, om, mask);
            p.save();
            // maskPath already returns device coordinates, so the painter's transform is reset
            // before the clip is set or the mask would be transformed twice.
            p.setTransform(QTransform());
            p.setClipPath(mask, Qt::IntersectClip);
            clips.push_back(obj.clipDepth);
            // Tells fillPath that a clip is active which writing straight into the pixels would
            // not respect.
            ++m_masksInForce;
            continue;
        }
        // Drawing part of a frame: what lies wholly outside it is left out.
        if (m_damage && !obj.sprite && !m_damage->intersects(bounds(obj, om)))
            continue;
        drawPlaced(p, obj, om, cx.after(obj.cxform));
    }
    // Masks reaching past the last object still have to be undone.
    while (!clips.empty()) {
        clips.pop_back();
        --m_masksInForce;
        p.restore();
    }
}

void Renderer::drawPlaced(QPainter& p, const Placed& obj, const QTransform& m, const ColorTransform& cx) {
    if (obj.sprite) {
        draw(p, *obj.sprite, m, cx);
        return;
    }
    const Character* c = m_doc.character(obj.character);
    if (!c)
        return;
    if (const auto* shape = std::get_if<Shape>(c)) {
        drawShape(p, *shape, m, cx, true);
    } else if (const auto* mo = std::get_if<MorphShape>(c)) {
        // A morph is built anew at each ratio: its lines are stroked as they are.
        drawShape(p, morph(obj.character, *mo, obj.ratio), m, cx, false);
    } else if (const auto* text = std::get_if<Text>(c)) {
        p.setPen(Qt::NoPen);
        for (const Text::Run& run : text->runs) {
            p.setBrush(color(cx.apply(run.color)));
            groups(run.path).draw(p, m, m_damage);
        }
    } else if (const auto* video = std::get_if<std::shared_ptr<VideoStream>>(c)) {
        // One decoder per stream, made at first use and kept across frames. The placement's ratio
        // selects the picture.
        auto& decoder = m_videos[video->get()];
        if (!decoder)
            decoder = std::make_unique<VideoDecoder>(**video);
        const QImage& picture = decoder->frame(obj.ratio);
        if (!picture.isNull()) {
            // The stream's own size in pixels, 20 twips each, whatever size its pictures are decoded at.
            p.setTransform(QTransform::fromScale(20, 20) * m);
            p.setRenderHint(QPainter::SmoothPixmapTransform, (*video)->smoothing);
            p.drawImage(QRectF(0, 0, (*video)->width, (*video)->height),
                        cx.isIdentity() ? picture : transformed(picture, cx));
            // Smoothing is on for the whole render, so a stream's own setting is undone after its
            // picture.
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        }
    } else if (const auto* bitmap = std::get_if<std::shared_ptr<Bitmap>>(c)) {
        // A bitmap placed by itself is drawn at 20 twips a pixel.
        p.setTransform(QTransform::fromScale(20, 20) * m);
        p.drawImage(0, 0, cx.isIdentity() ? image(**bitmap) : transformed(image(**bitmap), cx));
    }
}

// Paints the layers in order, with fills below lines in each. cacheLines must be false for shapes
// from morph: the path caches are keyed by address, and once the morph cache is emptied a new path
// could land on an old address and find the wrong outline.
void Renderer::drawShape(QPainter& p, const Shape& shape, const QTransform& m, const ColorTransform& cx,
                         bool cacheLines) {
    const double scale = scaleOf(m);
    for (const ShapeLayer& layer : shape.layers) {
        for (std::size_t i = 0; i < layer.fillPaths.size(); ++i)
            if (!layer.fillPaths[i].isEmpty())
                fillPath(p, layer.fillPaths[i], layer.fills[i], m, cx,
                         cacheLines && layer.fills[i].kind != FillStyle::Kind::Bitmap ? &groups(layer.fillPaths[i])
                                                                                      : nullptr);
        for (std::size_t i = 0; i < layer.linePaths.size(); ++i) {
            const QPainterPath& line = layer.linePaths[i];
            if (line.isEmpty())
                continue;
            const LineStyle& l = layer.lines[i];
            const QBrush brush = l.hasFill ? this->brush(l.fill, cx) : QBrush(color(cx.apply(l.color)));
            // A Qt pen has one cap style, so the start cap serves both ends. Values not listed
            // fall back to round caps and joins.
            const auto cap = l.startCap == 1 ? Qt::FlatCap : l.startCap == 2 ? Qt::SquareCap : Qt::RoundCap;
            const auto join = l.join == 1 ? Qt::BevelJoin : l.join == 2 ? Qt::MiterJoin : Qt::RoundJoin;
            p.setTransform(m);
            // A line as wide as a pixel or more scales with its shape: its outline, made once, is filled
            // (stroking anew every frame costs far more than filling).
            if (cacheLines && !l.noScale && l.width * scale >= 1) {
                auto it = m_outlines.find(&line);
                if (it == m_outlines.end()) {
                    QPainterPathStroker stroker;
                    stroker.setWidth(l.width);
                    stroker.setCapStyle(cap);
                    stroker.setJoinStyle(join);
                    stroker.setMiterLimit(l.miter);
                    QPainterPath outline = stroker.createStroke(line);
                    // A stroke's outline overlaps itself at joins and crossings; an odd-even fill
                    // would leave holes there.
                    outline.setFillRule(Qt::WindingFill);
                    it = m_outlines.emplace(&line, SubpathGroups(outline)).first;
                }
                p.setPen(Qt::NoPen);
                // The brush is made on each draw and is not part of the cached outline, so a new
                // colour transform needs no new stroke.
                p.setBrush(brush);
                it->second.draw(p, m, m_damage);
                continue;
            }
            // Width in device pixels; a line never thinner than a pixel (hairlines included).
            const double device = l.noScale ? l.width / 20.0 * m_viewScale : l.width * scale;
            QPen pen(brush, std::max(1.0, device));
            // The width is already in device pixels; a cosmetic pen keeps the painter's transform
            // from scaling it again.
            pen.setCosmetic(true);
            pen.setCapStyle(cap);
            pen.setJoinStyle(join);
            pen.setMiterLimit(l.miter);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawPath(line);
        }
    }
}

// Turns a fill style into a brush in shape coordinates: fill.matrix maps the gradient's or
// picture's own space into the shape, and the painter's transform takes it from there to the
// device.
QBrush Renderer::brush(const FillStyle& fill, const ColorTransform& cx) {
    switch (fill.kind) {
    case FillStyle::Kind::Solid: return QBrush(color(cx.apply(fill.color)));
    case FillStyle::Kind::Linear: {
        QLinearGradient g(-16384, 0, 16384, 0);
        setStops(g, fill.gradient, cx);
        QBrush b(g);
        b.setTransform(fill.matrix);
        return b;
    }
    case FillStyle::Kind::Radial:
    case FillStyle::Kind::Focal: {
        // The focal point is a fraction of the radius along x: 0.5 puts it at 8192.
        QRadialGradient g(QPointF(0, 0), 16384, QPointF(fill.gradient.focal * 16384, 0));
        setStops(g, fill.gradient, cx);
        QBrush b(g);
        b.setTransform(fill.matrix);
        return b;
    }
    case FillStyle::Kind::Bitmap: {
        const Character* c = m_doc.character(fill.bitmap);
        const auto* bitmap = c ? std::get_if<std::shared_ptr<Bitmap>>(c) : nullptr;
        // A missing character, or one that is not a bitmap, gives a fully transparent brush, so
        // the shape stays but this fill shows nothing.
        if (!bitmap)
            return QBrush(QColor(255, 0, 0, 0));
        QBrush b(cx.isIdentity() ? image(**bitmap) : transformed(image(**bitmap), cx));
        b.setTransform(fill.matrix);
        return b;
    }
    }
    return {};
}

// Splits a path once and keeps the result under its address, so pass only paths that stay in place
// and unchanged, not ones built for a single frame.
const SubpathGroups& Renderer::groups(const QPainterPath& path) {
    auto it = m_groups.find(&path);
    if (it == m_groups.end())
        it = m_groups.emplace(&path, SubpathGroups(path)).first;
    return it->second;
}

void Renderer::fillPath(QPainter& p, const QPainterPath& path, const FillStyle& fill, const QTransform& m,
                        const ColorTransform& cx, const SubpathGroups* pieces) {
    p.setTransform(m);
    p.setPen(Qt::NoPen);
    if (fill.kind == FillStyle::Kind::Bitmap) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, fill.smooth);
        if (!fill.repeat) {
            // Clipped: the picture once, inside the outline.
            const Character* c = m_doc.character(fill.bitmap);
            const auto* bitmap = c ? std::get_if<std::shared_ptr<Bitmap>>(c) : nullptr;
            if (bitmap) {
                p.save();
                // The clip is set while the transform is still m, as the path is in shape
                // coordinates. Only then does the transform change to place the picture.
                p.setClipPath(path, Qt::IntersectClip);
                p.setTransform(fill.matrix * m);
                p.drawImage(0, 0, cx.isIdentity() ? image(**bitmap) : transformed(image(**bitmap), cx));
                p.restore();
            }
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            return;
        }
    }
    // A gradient outside any mask goes straight into the pixels (gradient_fill.h says why).
    if (m_target && m_masksInForce == 0 &&
        fillGradient(*m_target, m_damage ? *m_damage : QRegion(m_target->rect()), path, m, fill, cx, m_scratch,
                     pieces))
        return;
    p.setBrush(brush(fill, cx));
    if (pieces)
        pieces->draw(p, m, m_damage);
    else
        p.drawPath(path);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Adds the filled outlines of an object and everything nested in it to out, in device coordinates.
// Lines, bitmaps and videos add nothing.
void Renderer::maskPath(const Placed& obj, const QTransform& m, QPainterPath& out) {
    if (obj.sprite) {
        for (const auto& [depth, child] : obj.sprite->displayList())
            maskPath(child, child.matrix * m, out);
        return;
    }
    const Character* c = m_doc.character(obj.character);
    if (!c)
        return;
    auto addShape = [&](const Shape& s) {
        for (const ShapeLayer& layer : s.layers)
            for (const QPainterPath& path : layer.fillPaths)
                out.addPath(m.map(path));
    };
    if (const auto* shape = std::get_if<Shape>(c))
        addShape(*shape);
    else if (const auto* mo = std::get_if<MorphShape>(c))
        addShape(morph(obj.character, *mo, obj.ratio));
    else if (const auto* text = std::get_if<Text>(c))
        for (const Text::Run& run : text->runs)
            out.addPath(m.map(run.path));
    // With winding fill, parts that overlap in the same direction stay solid instead of cutting
    // holes in the mask.
    out.setFillRule(Qt::WindingFill);
}

// Returns the shape at one ratio, from 0 (start) to 65535 (end); 32768 is about halfway. bounds,
// drawShape and maskPath ask for the same ratio within a frame, so it is usually built once.
const Shape& Renderer::morph(std::uint32_t id, const MorphShape& m, std::uint16_t ratio) {
    const auto key = std::make_pair(id, ratio);
    auto it = m_morphs.find(key);
    if (it != m_morphs.end())
        return it->second;
    // When full, the cache is emptied at once, which ends the life of shapes returned earlier. A
    // caller must finish with its reference before asking for another morph.
    if (m_morphs.size() >= kMorphCache)
        m_morphs.clear();
    return m_morphs.emplace(key, morphAt(m, ratio / 65535.0)).first->second;
}

} // namespace swf
