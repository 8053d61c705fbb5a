/*
 * Turns a list of shape records into layers of closed fill contours and line paths, and blends two
 * such lists into one. buildShape walks the records with a pen and three current style numbers,
 * handing each edge to a LayerBuilder that sorts it under the fills and the line it borders;
 * finish then joins each fill's loose edges through contours. morphAt pairs start edges with end
 * edges, mixes them and their styles, and passes the result to buildShape, so a morph is assembled
 * just as a plain shape is.
 */
#include "media/swf/shape_builder.h"

#include <cmath>
#include <unordered_map>

namespace swf {

namespace {

struct Edge {
    QPointF from, control, to;
    bool curve = false;
};

std::int64_t pointKey(const QPointF& p) {
    // Quarter-twip grid: exact for the integer twips of a file, tolerant of a morph's rounding.
    const auto x = static_cast<std::int64_t>(std::llround(p.x() * 4));
    const auto y = static_cast<std::int64_t>(std::llround(p.y() * 4));
    // y is masked to its low 32 bits because the sign bits of a negative y would otherwise flip
    // the half that holds x.
    return (x << 32) ^ (y & 0xffffffff);
}

// Joins a fill's edges into contours: from each unused edge follow the edges that start where it ends.
QPainterPath contours(const std::vector<Edge>& edges) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    // Several edges may start at one point, where contours touch or cross, so a key can hold more
    // than one index.
    std::unordered_multimap<std::int64_t, std::size_t> starting;
    starting.reserve(edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i)
        starting.emplace(pointKey(edges[i].from), i);
    std::vector<bool> used(edges.size(), false);
    for (std::size_t first = 0; first < edges.size(); ++first) {
        if (used[first])
            continue;
        std::size_t at = first;
        path.moveTo(edges[at].from);
        for (;;) {
            // Marked before the search below, so an edge is never followed twice and the walk must
            // end.
            used[at] = true;
            const Edge& e = edges[at];
            if (e.curve)
                path.quadTo(e.control, e.to);
            else
                path.lineTo(e.to);
            const std::int64_t key = pointKey(e.to);
            // Tested before looking for a next edge: a contour stops on reaching its start even if
            // other unused edges leave from there, and those begin contours of their own.
            if (key == pointKey(edges[first].from))
                break;
            auto [lo, hi] = starting.equal_range(key);
            std::size_t next = edges.size();
            for (auto it = lo; it != hi; ++it)
                if (!used[it->second]) {
                    next = it->second;
                    break;
                }
            if (next == edges.size())
                break; // an open outline: filled as if closed
            at = next;
        }
        path.closeSubpath();
    }
    return path;
}

struct LayerBuilder {
    std::vector<std::vector<Edge>> fillEdges;
    ShapeLayer layer;
    std::vector<QPointF> lineEnds; // where each line path's last edge ended

    LayerBuilder(std::vector<FillStyle> fills, std::vector<LineStyle> lines) {
        fillEdges.resize(fills.size());
        layer.fillPaths.resize(fills.size());
        layer.linePaths.resize(lines.size());
        // NaN equals no point, so the first edge of each line path always begins with a moveTo.
        lineEnds.resize(lines.size(), QPointF(qQNaN(), qQNaN()));
        layer.fills = std::move(fills);
        layer.lines = std::move(lines);
    }

    void add(const Edge& e, int fill0, int fill1, int line) {
        // Style numbers count from 1, with 0 for none, and a number past the list is ignored.
        // Swapping the ends reverses a curve exactly, since its control point serves both
        // directions.
        if (fill0 > 0 && static_cast<std::size_t>(fill0) <= fillEdges.size())
            fillEdges[fill0 - 1].push_back(Edge{e.to, e.control, e.from, e.curve});
        if (fill1 > 0 && static_cast<std::size_t>(fill1) <= fillEdges.size())
            fillEdges[fill1 - 1].push_back(e);
        if (line > 0 && static_cast<std::size_t>(line) <= layer.linePaths.size()) {
            QPainterPath& path = layer.linePaths[line - 1];
            QPointF& end = lineEnds[line - 1];
            // A moveTo is added only where the pen jumped; edges that follow on stay in one
            // subpath, so the stroke gets a join between them and not two caps.
            if (!(end == e.from))
                path.moveTo(e.from);
            if (e.curve)
                path.quadTo(e.control, e.to);
            else
                path.lineTo(e.to);
            end = e.to;
        }
    }

    // Moves the layer out, so the builder must be replaced before more edges are added, as
    // buildShape does when new styles arrive.
    ShapeLayer finish() {
        for (std::size_t i = 0; i < fillEdges.size(); ++i)
            layer.fillPaths[i] = contours(fillEdges[i]);
        return std::move(layer);
    }
};

double mix(double a, double b, double t) { return a + (b - a) * t; }

QPointF mix(const QPointF& a, const QPointF& b, double t) { return {mix(a.x(), b.x(), t), mix(a.y(), b.y(), t)}; }

Rgba mix(const Rgba& a, const Rgba& b, double t) {
    // Rounded to the nearest value: 0 and 255 at 0.5 give 127.5, stored as 128. With t within 0..1
    // the result cannot leave the byte's range.
    auto ch = [t](int x, int y) { return static_cast<std::uint8_t>(std::lround(mix(x, y, t))); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

QTransform mix(const QTransform& a, const QTransform& b, double t) {
    return QTransform(mix(a.m11(), b.m11(), t), mix(a.m12(), b.m12(), t), mix(a.m21(), b.m21(), t),
                      mix(a.m22(), b.m22(), t), mix(a.dx(), b.dx(), t), mix(a.dy(), b.dy(), t));
}

FillStyle mix(const FillStyle& a, const FillStyle& b, double t) {
    // Whatever is not mixed below comes from the start style, including gradient stops the end
    // style has no partner for.
    FillStyle f = a;
    f.color = mix(a.color, b.color, t);
    f.matrix = mix(a.matrix, b.matrix, t);
    f.gradient.focal = mix(a.gradient.focal, b.gradient.focal, t);
    for (std::size_t i = 0; i < f.gradient.stops.size() && i < b.gradient.stops.size(); ++i) {
        f.gradient.stops[i].first = mix(a.gradient.stops[i].first, b.gradient.stops[i].first, t);
        f.gradient.stops[i].second = mix(a.gradient.stops[i].second, b.gradient.stops[i].second, t);
    }
    return f;
}

} // namespace

Shape buildShape(const QRectF& bounds, const std::vector<ShapeRecord>& records, std::vector<FillStyle> fills,
                 std::vector<LineStyle> lines) {
    Shape shape;
    shape.bounds = bounds;
    LayerBuilder layer(std::move(fills), std::move(lines));
    QPointF pen;
    int fill0 = 0, fill1 = 0, line = 0;
    for (const ShapeRecord& r : records) {
        if (r.edge) {
            layer.add(Edge{pen, r.control, r.to, r.curve}, fill0, fill1, line);
            pen = r.to;
            continue;
        }
        // Handled before the style numbers of the same record, because those index the new lists.
        // The pen is kept, so edges go on from where they were.
        if (r.newStyles) {
            shape.layers.push_back(layer.finish());
            layer = LayerBuilder(r.fills, r.lines);
            fill0 = fill1 = line = 0;
        }
        if (r.move)
            pen = r.moveTo;
        // A negative number means the record leaves that style as it is, while 0 switches it off.
        if (r.fill0 >= 0)
            fill0 = r.fill0;
        if (r.fill1 >= 0)
            fill1 = r.fill1;
        if (r.line >= 0)
            line = r.line;
    }
    shape.layers.push_back(layer.finish());
    return shape;
}

Shape morphAt(const MorphShape& morph, double ratio) {
    // Keeps every mix below between its two ends; the colour channels rely on this to fit a byte.
    const double t = std::clamp(ratio, 0.0, 1.0);
    std::vector<ShapeRecord> records;
    records.reserve(morph.startRecords.size());
    // Position in the end records, which advances separately because the two lists need not have
    // their style records in the same places.
    std::size_t e = 0;
    QPointF startPen, endPen;
    const auto& end = morph.endRecords;
    for (const ShapeRecord& s : morph.startRecords) {
        ShapeRecord r = s;
        if (!s.edge) {
            if (s.move) {
                // The end shape moves where the start does; its move is the next style record there.
                while (e < end.size() && end[e].edge)
                    ++e;
                QPointF endMove = s.moveTo;
                if (e < end.size()) {
                    if (end[e].move)
                        endMove = end[e].moveTo;
                    ++e;
                }
                r.moveTo = mix(s.moveTo, endMove, t);
                startPen = s.moveTo;
                endPen = endMove;
            }
            records.push_back(std::move(r));
            continue;
        }
        // Style records of the end list are passed over, since the styles chosen come from the
        // start list; only their moves count, as they shift the end pen.
        while (e < end.size() && !end[e].edge) {
            if (end[e].move)
                endPen = end[e].moveTo;
            ++e;
        }
        ShapeRecord other;
        if (e < end.size()) {
            other = end[e++];
        } else {
            other = s; // the end shape has fewer edges than the start: this one stays
            // Keeps the edge's own offset but starts it at the end pen: from (10,0) to (30,0) with
            // the end pen at (100,50) gives (120,50).
            other.to = s.to - startPen + endPen;
            other.control = s.control - startPen + endPen;
        }
        // A straight edge equals a curve whose control point is its midpoint, so a line can be
        // mixed with a curve. A line from (0,0) to (100,0) against the same ends with control
        // (50,40) has control (50,20) at 0.5.
        const QPointF sControl = s.curve ? s.control : (startPen + s.to) / 2;
        const QPointF eControl = other.curve ? other.control : (endPen + other.to) / 2;
        r.curve = s.curve || other.curve;
        r.control = mix(sControl, eControl, t);
        r.to = mix(s.to, other.to, t);
        startPen = s.to;
        endPen = other.to;
        records.push_back(std::move(r));
    }
    std::vector<FillStyle> fills;
    // The start list sets the count, because the records carry the start shape's style numbers; a
    // style without an end partner stays unchanged.
    for (std::size_t i = 0; i < morph.startFills.size(); ++i)
        fills.push_back(i < morph.endFills.size() ? mix(morph.startFills[i], morph.endFills[i], t) : morph.startFills[i]);
    std::vector<LineStyle> lines;
    for (std::size_t i = 0; i < morph.startLines.size(); ++i) {
        LineStyle l = morph.startLines[i];
        if (i < morph.endLines.size()) {
            l.width = mix(l.width, morph.endLines[i].width, t);
            l.color = mix(l.color, morph.endLines[i].color, t);
            if (l.hasFill)
                l.fill = mix(l.fill, morph.endLines[i].fill, t);
        }
        lines.push_back(std::move(l));
    }
    const QRectF bounds(mix(morph.startBounds.topLeft(), morph.endBounds.topLeft(), t),
                        mix(morph.startBounds.bottomRight(), morph.endBounds.bottomRight(), t));
    return buildShape(bounds, records, std::move(fills), std::move(lines));
}

} // namespace swf
