/*
 * Builds an SWF version 8 movie in memory, tag by tag. BitWriter packs bit fields, and the helper
 * functions turn Qt geometry and colours into SWF records. A define method takes a fresh id, packs
 * one body and appends it through tag(); the returned id is what place(), fills and texts refer
 * to, so a thing is defined before it is used. Timeline calls change the frame being built until
 * showFrame() ends it; SwfWriter's own showFrame() first adds the streamed sound that is due.
 * finish() puts the file header in front of the collected tags.
 */
#include "swf/swf_writer.h"

#include <QPainter>
#include <QPolygonF>
#include <QRawFont>
#include <QTextLayout>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zc::swf {

// Writes the low count bits of v, highest first; a byte goes out once eight bits are gathered.
// ubits(5, 3) adds 1, 0, 1, and align() right after it on a fresh writer completes the byte to
// 0xa0.
void BitWriter::ubits(std::uint32_t v, unsigned count) {
    for (unsigned i = count; i-- > 0;) {
        m_acc = (m_acc << 1) | ((v >> i) & 1u);
        if (++m_accBits == 8) {
            m_bytes.push_back(static_cast<char>(m_acc & 0xff));
            m_acc = 0;
            m_accBits = 0;
        }
    }
}

// Fills the open byte with zero bits; on a byte boundary it adds nothing.
void BitWriter::align() {
    if (m_accBits > 0)
        ubits(0, 8 - m_accBits);
}

// The smallest two's complement width that holds v, from 1 to 32: 0 and -1 need 1 bit, 127 needs
// 8, 128 needs 9.
unsigned BitWriter::signedBits(std::int64_t v) {
    unsigned n = 1;
    while (n < 32 && (v < -(std::int64_t(1) << (n - 1)) || v >= (std::int64_t(1) << (n - 1))))
        ++n;
    return n;
}

// Unlike signedBits(), 0 needs no bits here; 255 needs 8 and 256 needs 9.
unsigned BitWriter::unsignedBits(std::uint64_t v) {
    unsigned n = 0;
    while (n < 32 && v >= (std::uint64_t(1) << n))
        ++n;
    return n;
}

namespace {

// A twip is a twentieth of a pixel: 1.5 px give 30. Absolute positions are rounded, not steps
// between them, so rounding errors do not add up along a contour.
int twips(double px) { return static_cast<int>(std::lround(px * 20)); }

// One width serves all four values and goes first, in 5 bits. A stage of 550 by 400 px gives 0,
// 11000, 0, 8000; 11000 needs 15 bits, so the record has 5 + 4 * 15 = 65 bits, padded to 9 bytes.
void rect(BitWriter& w, const QRectF& r) {
    const int v[4] = {twips(r.left()), twips(r.right()), twips(r.top()), twips(r.bottom())};
    unsigned bits = 1;
    for (int x : v)
        bits = std::max(bits, BitWriter::signedBits(x));
    w.ubits(bits, 5);
    for (int x : v)
        w.sbits(x, bits);
    w.align();
}

// Scale and skew are optional, each behind a flag bit; the translation's width is always written
// but may be 0. The identity thus takes 1 + 1 + 5 = 7 bits, one byte. Translations come in as
// pixels and are turned into twips here, while the other terms are written as given.
void matrix(BitWriter& w, const QTransform& m) {
    // 16.16 fixed point: 1.0 becomes 65536, which needs 18 bits with its sign.
    auto fixed = [](double v) { return static_cast<std::int32_t>(std::lround(v * 65536)); };
    if (m.m11() != 1 || m.m22() != 1) {
        w.ubits(1, 1);
        const std::int32_t a = fixed(m.m11()), d = fixed(m.m22());
        const unsigned bits = std::max(BitWriter::signedBits(a), BitWriter::signedBits(d));
        w.ubits(bits, 5);
        w.sbits(a, bits);
        w.sbits(d, bits);
    } else {
        w.ubits(0, 1);
    }
    if (m.m12() != 0 || m.m21() != 0) {
        w.ubits(1, 1);
        // m12, the share of x that goes into y, is written before m21.
        const std::int32_t b = fixed(m.m12()), c = fixed(m.m21());
        const unsigned bits = std::max(BitWriter::signedBits(b), BitWriter::signedBits(c));
        w.ubits(bits, 5);
        w.sbits(b, bits);
        w.sbits(c, bits);
    } else {
        w.ubits(0, 1);
    }
    const int tx = twips(m.dx()), ty = twips(m.dy());
    const unsigned bits = (tx == 0 && ty == 0) ? 0 : std::max(BitWriter::signedBits(tx), BitWriter::signedBits(ty));
    w.ubits(bits, 5);
    w.sbits(tx, bits);
    w.sbits(ty, bits);
    w.align();
}

void rgba(BitWriter& w, const QColor& c) {
    w.u8(static_cast<unsigned>(c.red()));
    w.u8(static_cast<unsigned>(c.green()));
    w.u8(static_cast<unsigned>(c.blue()));
    w.u8(static_cast<unsigned>(c.alpha()));
}

void fillStyle(BitWriter& w, const Fill& f) {
    switch (f.kind) {
    case Fill::Kind::Solid:
        w.u8(0x00);
        rgba(w, f.color);
        return;
    case Fill::Kind::Linear:
    case Fill::Kind::Radial: {
        w.u8(f.kind == Fill::Kind::Linear ? 0x10 : 0x12);
        // The gradient square runs from -16384 to 16384 twips; map it onto start..end in shape twips.
        // (matrix() takes translations in pixels, scales as they are.)
        const QPointF a = f.start, b = f.end;
        QTransform m;
        if (f.kind == Fill::Kind::Linear) {
            const QPointF mid = (a + b) / 2, d = b - a;
            // The run's length in twips over the square's 32768: 100 px are 2000 twips, a scale of
            // about 0.061. The transforms apply left to right, so the square is scaled and turned
            // about its own centre before it moves to the middle of the run.
            const double len = std::hypot(d.x(), d.y()) * 20 / 32768.0, angle = std::atan2(d.y(), d.x());
            m = QTransform().scale(len, len) * QTransform().rotateRadians(angle) * QTransform::fromTranslate(mid.x(), mid.y());
        } else {
            // A radius covers half the square, hence 16384: 50 px give 1000 / 16384, about 0.061.
            const double r = std::hypot((b - a).x(), (b - a).y()) * 20 / 16384.0;
            m = QTransform(r, 0, 0, r, a.x(), a.y());
        }
        matrix(w, m);
        // Without stops the gradient runs from black to white. The count has 4 bits, so stops
        // after the fifteenth are dropped.
        const auto stops = f.stops.isEmpty() ? QGradientStops{{0, Qt::black}, {1, Qt::white}} : f.stops;
        const int count = std::min<int>(15, static_cast<int>(stops.size()));
        // Spread and interpolation modes, both 0: the end colours continue outwards, and blending
        // is in plain RGB.
        w.ubits(0, 2);
        w.ubits(0, 2);
        w.ubits(static_cast<std::uint32_t>(count), 4);
        for (int i = 0; i < count; ++i) {
            // Positions from 0 to 1 become 0 to 255; 0.5 gives 128.
            w.u8(static_cast<unsigned>(std::lround(std::clamp(stops[i].first, 0.0, 1.0) * 255)));
            rgba(w, stops[i].second);
        }
        return;
    }
    case Fill::Kind::Bitmap: {
        // 0x41 ends the picture at its edges, 0x40 repeats it.
        w.u8(f.clipped ? 0x41 : 0x40);
        w.u16(f.bitmap);
        // Bitmap pixels -> shape twips (the translation in pixels, as matrix() takes it).
        const QTransform& m = f.bitmapToShape;
        matrix(w, QTransform(m.m11() * 20, m.m12() * 20, m.m21() * 20, m.m22() * 20, m.dx(), m.dy()));
        return;
    }
    }
}

// A position in whole twips, so that exact comparison can tell whether a contour has returned to
// its start.
struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};
Point toTwips(const QPointF& p) { return {twips(p.x()), twips(p.y())}; }

// An edge that starts where the one before it ended; control counts only when curve is set.
struct Segment {
    bool curve = false;
    Point control, to;
};
// A start point and the edges after it. The last edge need not lead back to from: shapeRecords()
// and defineFont() add the closing edge where it is needed.
struct Contour {
    Point from;
    std::vector<Segment> segments;
    QPolygonF polygon; // flattened, pixels: for orientation and nesting
};

// A path's subpaths as lines and quadratic curves in twips (each cubic split into quadratics).
std::vector<Contour> contours(const QPainterPath& path) {
    std::vector<Contour> out;
    QPointF last;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            out.push_back(Contour{toTwips(e), {}, QPolygonF() << QPointF(e)});
            last = e;
        } else if (e.isLineTo()) {
            // A path that draws before any move starts from last, which is the origin at first.
            if (out.empty())
                out.push_back(Contour{toTwips(last), {}, QPolygonF() << last});
            out.back().segments.push_back({false, {}, toTwips(e)});
            out.back().polygon << QPointF(e);
            last = e;
        } else if (e.isCurveTo()) {
            if (out.empty())
                out.push_back(Contour{toTwips(last), {}, QPolygonF() << last});
            // Qt stores a cubic as three elements: first control point, second control point, end.
            // The two extra ones are used up here so that the loop does not meet them.
            const QPointF p0 = last, c1 = e, c2 = path.elementAt(i + 1), p3 = path.elementAt(i + 2);
            i += 2;
            const double length = QLineF(p0, c1).length() + QLineF(c1, c2).length() + QLineF(c2, p3).length();
            // One piece per 12 px of control polygon, at least 1 and at most 8: 30 px give
            // ceil(2.5) = 3.
            const int pieces = std::clamp(static_cast<int>(std::ceil(length / 12.0)), 1, 8);
            auto at = [&](double t) {
                const double u = 1 - t;
                return u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3;
            };
            // The cubic's derivative. Half a piece's share of t times this, taken from either end
            // of the piece, gives an estimate of the quadratic's control point.
            auto d = [&](double t) {
                const double u = 1 - t;
                return 3 * u * u * (c1 - p0) + 6 * u * t * (c2 - c1) + 3 * t * t * (p3 - c2);
            };
            for (int k = 0; k < pieces; ++k) {
                const double t0 = double(k) / pieces, t1 = double(k + 1) / pieces;
                const QPointF a = at(t0), b = at(t1);
                // The quadratic whose ends and end tangents meet the cubic's: control where the tangents cross
                // (the mean of the two estimates, which is exact enough for pieces this small).
                const QPointF control = (a + d(t0) * (t1 - t0) / 2 + b - d(t1) * (t1 - t0) / 2) / 2;
                out.back().segments.push_back({true, toTwips(control), toTwips(b)});
                out.back().polygon << b;
            }
            last = p3;
        }
    }
    return out;
}

// Shoelace formula; the modulo joins the last point to the first, so an open outline counts as
// closed. With y down, (0,0), (10,0), (10,10), (0,10) gives +100 and the reverse order -100. An
// empty polygon gives 0.
double signedArea(const QPolygonF& poly) {
    double a = 0;
    for (int i = 0; i < poly.size(); ++i) {
        const QPointF& p = poly[i];
        const QPointF& q = poly[(i + 1) % poly.size()];
        a += p.x() * q.y() - q.x() * p.y();
    }
    return a / 2;
}

// Writes one edge relative to pen and moves pen to its end. The width is stored as bits - 2 in 4
// bits, hence the minimum of 2; a step has to fit in 17 bits, at most 65535 twips or about 3276
// px. A straight edge of no length is left out.
void edge(BitWriter& w, Point& pen, const Segment& s) {
    if (!s.curve) {
        const int dx = s.to.x - pen.x, dy = s.to.y - pen.y;
        if (dx == 0 && dy == 0)
            return;
        w.ubits(1, 1); // edge
        w.ubits(1, 1); // straight
        const unsigned bits = std::max({2u, BitWriter::signedBits(dx), BitWriter::signedBits(dy)});
        w.ubits(bits - 2, 4);
        if (dx != 0 && dy != 0) {
            w.ubits(1, 1);
            w.sbits(dx, bits);
            w.sbits(dy, bits);
        } else {
            // Horizontal or vertical: a flag says which, and one value is enough. For 100 twips to
            // the right, which need 8 bits, the record is 1, 1, 6, 0, 0, 100, in all 16 bits.
            w.ubits(0, 1);
            w.ubits(dx == 0 ? 1 : 0, 1);
            w.sbits(dx == 0 ? dy : dx, bits);
        }
    } else {
        // The control point is relative to the pen, the end point relative to the control point.
        const int cx = s.control.x - pen.x, cy = s.control.y - pen.y;
        const int ax = s.to.x - s.control.x, ay = s.to.y - s.control.y;
        w.ubits(1, 1);
        w.ubits(0, 1);
        const unsigned bits = std::max({2u, BitWriter::signedBits(cx), BitWriter::signedBits(cy),
                                        BitWriter::signedBits(ax), BitWriter::signedBits(ay)});
        w.ubits(bits - 2, 4);
        w.sbits(cx, bits);
        w.sbits(cy, bits);
        w.sbits(ax, bits);
        w.sbits(ay, bits);
    }
    pen = s.to;
}

// The flags run from new styles down to move, but the values follow as move, fill0, fill1, line.
// fill0 lies left of the edge's direction, fill1 right. At least one flag must be set, because six
// zero bits mean the end of the shape. With newStyles the caller has to write the new style arrays
// directly afterwards.
void styleChange(BitWriter& w, bool newStyles, std::optional<Point> move, std::optional<unsigned> fill0,
                 std::optional<unsigned> fill1, std::optional<unsigned> line, unsigned fillBits, unsigned lineBits) {
    w.ubits(0, 1);
    w.ubits(newStyles, 1);
    w.ubits(line.has_value(), 1);
    w.ubits(fill1.has_value(), 1);
    w.ubits(fill0.has_value(), 1);
    w.ubits(move.has_value(), 1);
    if (move) {
        // A move is absolute, measured from the shape's origin, unlike the steps in edge().
        const unsigned bits = std::max(BitWriter::signedBits(move->x), BitWriter::signedBits(move->y));
        w.ubits(bits, 5);
        w.sbits(move->x, bits);
        w.sbits(move->y, bits);
    }
    if (fill0)
        w.ubits(*fill0, fillBits);
    if (fill1)
        w.ubits(*fill1, fillBits);
    if (line)
        w.ubits(*line, lineBits);
}

// The fill side of each contour: inside for an outer one, outside for a hole (odd-even nesting).
std::vector<bool> fillOnRight(const std::vector<Contour>& cs) {
    // A contour's depth is the number of other contours around it. Its first point stands for the
    // whole of it, which holds as long as contours do not cross.
    std::vector<bool> right(cs.size());
    for (std::size_t i = 0; i < cs.size(); ++i) {
        int depth = 0;
        if (!cs[i].polygon.isEmpty())
            for (std::size_t j = 0; j < cs.size(); ++j)
                if (j != i && cs[j].polygon.containsPoint(cs[i].polygon.first(), Qt::OddEvenFill))
                    ++depth;
        // y runs down: a positive shoelace area turns clockwise on screen, its inside on the right.
        const bool insideRight = signedArea(cs[i].polygon) > 0;
        // Even depth is filled inside, odd depth outside. In a ring whose two circles both run
        // clockwise, the outer one (depth 0) has its fill on the right and the inner one (depth 1)
        // on the left, so the result does not depend on the drawing direction.
        right[i] = (depth % 2 == 0) == insideRight;
    }
    return right;
}

// A colour transform with alpha, multiply and add terms both written.
void cxform(BitWriter& w, const std::array<double, 8>& c) {
    // The first four values are factors in 8.8 fixed point, 1.0 being 256; the last four are added
    // as whole colour steps. All share one width, stored in 4 bits and so at most 15; 256 needs
    // 10.
    std::int32_t v[8];
    for (std::size_t i = 0; i < 4; ++i)
        v[i] = static_cast<std::int32_t>(std::lround(c[i] * 256));
    for (std::size_t i = 4; i < 8; ++i)
        v[i] = static_cast<std::int32_t>(std::lround(c[i]));
    unsigned bits = 1;
    for (auto x : v)
        bits = std::max(bits, BitWriter::signedBits(x));
    w.ubits(1, 1);
    w.ubits(1, 1);
    w.ubits(bits, 4);
    for (auto x : v)
        w.sbits(x, bits);
    w.align();
}

QByteArray zlib(const QByteArray& data) {
    // compressBound() leaves room for the worst case; compress2() then sets size to the real
    // length, to which the buffer is cut.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                  static_cast<uLong>(data.size()), 9) != Z_OK)
        throw std::runtime_error("zlib compression failed");
    out.resize(static_cast<qsizetype>(size));
    return out;
}

} // namespace

// The header holds the code above the lowest 6 bits and the length in them. 63 there announces a
// 32-bit length instead, so the short form ends at 62 bytes: a background colour, code 9 with 3
// bytes, gets 9 * 64 + 3 = 579. The codes named in the condition use the long form at any size.
void Timeline::tag(int code, const QByteArray& body) {
    BitWriter w;
    if (body.size() < 0x3f && code != 20 && code != 36 && code != 21 && code != 19) {
        w.u16(static_cast<unsigned>(code << 6 | body.size()));
    } else {
        w.u16(static_cast<unsigned>(code << 6 | 0x3f));
        w.u32(static_cast<std::uint32_t>(body.size()));
    }
    m_tags += w.data();
    m_tags += body;
}

// Puts a character at a depth. Flags 0x02 and 0x04 announce its id and the matrix, which are
// always written. Each optional flag must be matched by its field below, in this order, or a
// reader would take the bytes that follow for something else.
void Timeline::place(std::uint16_t depth, std::uint16_t character, const Placement& p) {
    BitWriter w;
    unsigned flags = 0x02 | 0x04;
    if (p.cxform)
        flags |= 0x08;
    if (p.ratio)
        flags |= 0x10;
    if (p.clipDepth)
        flags |= 0x40;
    w.u8(flags);
    w.u16(depth);
    w.u16(character);
    matrix(w, p.matrix);
    if (p.cxform)
        cxform(w, *p.cxform);
    if (p.ratio)
        w.u16(*p.ratio);
    if (p.clipDepth)
        w.u16(*p.clipDepth);
    tag(26, w.data());
}

// Changes what already lies at this depth: 0x01 without 0x02 means that no character id follows. A
// clip depth is written by place() alone.
void Timeline::move(std::uint16_t depth, const Placement& p) {
    BitWriter w;
    unsigned flags = 0x01 | 0x04;
    if (p.cxform)
        flags |= 0x08;
    if (p.ratio)
        flags |= 0x10;
    w.u8(flags);
    w.u16(depth);
    matrix(w, p.matrix);
    if (p.cxform)
        cxform(w, *p.cxform);
    if (p.ratio)
        w.u16(*p.ratio);
    tag(26, w.data());
}

// A depth holds one character at most, so the depth alone identifies it.
void Timeline::remove(std::uint16_t depth) {
    BitWriter w;
    w.u16(depth);
    tag(28, w.data());
}

// Names the frame being built, the one that the next showFrame() ends.
void Timeline::label(const std::string& name) {
    BitWriter w;
    w.string(name);
    tag(43, w.data());
}

void Timeline::startSound(std::uint16_t sound) {
    BitWriter w;
    w.u16(sound);
    w.u8(0); // no envelope, loops, in or out point
    tag(15, w.data());
}

// Action 0x07 stops the playhead; the zero byte ends the action list.
void Timeline::stop() {
    BitWriter w;
    w.u8(0x07);
    w.u8(0x00);
    tag(12, w.data());
}

// Action codes from 0x80 up carry a length, here 2 bytes for the frame number, which counts from
// 0.
void Timeline::gotoFrame(int frame) {
    BitWriter w;
    w.u8(0x81);
    w.u16(2);
    w.u16(static_cast<unsigned>(frame));
    w.u8(0x06); // and play on from there
    w.u8(0x00);
    tag(12, w.data());
}

// Ends the frame. The count goes into a sprite's tag or the file header and paces the sound in
// SwfWriter::showFrame(), so it has to stay in step with the tags written here.
void Timeline::showFrame() {
    tag(1, {});
    ++m_frames;
}

SwfWriter::SwfWriter(QSize stage, double fps) : m_stage(stage), m_fps(fps) {}

// The stage is opaque: the colour's alpha is not written.
void SwfWriter::setBackground(const QColor& c) {
    BitWriter w;
    w.u8(static_cast<unsigned>(c.red()));
    w.u8(static_cast<unsigned>(c.green()));
    w.u8(static_cast<unsigned>(c.blue()));
    tag(9, w.data());
}

// Writes the layers in order as one shape, later ones on top. A layer has at most one fill and one
// line, so index 1 means that style and 0 means none, and one bit per index is enough.
QByteArray SwfWriter::shapeRecords(const std::vector<Layer>& layers) {
    BitWriter w;
    // The first layer's styles are the shape's own arrays; every later layer starts new styles.
    auto styles = [&w](const Layer& layer) {
        w.u8(layer.fill ? 1 : 0);
        if (layer.fill)
            fillStyle(w, *layer.fill);
        w.u8(layer.line ? 1 : 0);
        if (layer.line) {
            w.u16(static_cast<unsigned>(std::max(1, twips(layer.line->width))));
            rgba(w, layer.line->color);
        }
    };
    const unsigned fillBits = 1, lineBits = 1;
    if (layers.empty()) {
        // No layers: no fills, no lines, index widths of 0, and the end record at once.
        w.u8(0);
        w.u8(0);
        w.ubits(0, 4);
        w.ubits(0, 4);
        w.ubits(0, 6);
        return w.data();
    }
    styles(layers[0]);
    w.ubits(fillBits, 4);
    w.ubits(lineBits, 4);
    Point pen;
    for (std::size_t li = 0; li < layers.size(); ++li) {
        const Layer& layer = layers[li];
        if (li > 0) {
            // New arrays replace the old ones, so index 1 now means this layer's styles. The
            // record, the arrays and the two index widths must come in this order.
            styleChange(w, true, std::nullopt, std::nullopt, std::nullopt, std::nullopt, fillBits, lineBits);
            styles(layer);
            w.ubits(fillBits, 4);
            w.ubits(lineBits, 4);
        }
        const std::vector<Contour> cs = contours(layer.path);
        const std::vector<bool> right = fillOnRight(cs);
        for (std::size_t i = 0; i < cs.size(); ++i) {
            const unsigned f = layer.fill ? 1 : 0;
            // Every contour sets its start, both fill sides and the line anew, so nothing carries
            // over from the one before.
            styleChange(w, false, cs[i].from, right[i] ? 0u : f, right[i] ? f : 0u, layer.line ? 1u : 0u, fillBits,
                        lineBits);
            pen = cs[i].from;
            for (const Segment& s : cs[i].segments)
                edge(w, pen, s);
            // Close the contour: fills need closed outlines.
            if (!(pen == cs[i].from))
                edge(w, pen, Segment{false, {}, cs[i].from});
        }
    }
    w.ubits(0, 6); // end of shape
    return w.data();
}

std::uint16_t SwfWriter::defineShape(const std::vector<Layer>& layers) {
    // Each layer's box grows by the whole line width, although a straight stroke reaches out by
    // only half of it; the rest is room for joins.
    QRectF bounds;
    for (const Layer& l : layers)
        bounds = bounds.united(l.path.boundingRect().adjusted(-(l.line ? l.line->width : 0), -(l.line ? l.line->width : 0),
                                                               l.line ? l.line->width : 0, l.line ? l.line->width : 0));
    const std::uint16_t id = nextId();
    BitWriter w;
    w.u16(id);
    rect(w, bounds);
    w.bytes(shapeRecords(layers));
    tag(32, w.data()); // DefineShape3: colours with alpha
    return id;
}

// The text becomes plain outlines, so it needs no font in the file. origin is the start of the
// baseline.
std::uint16_t SwfWriter::defineTextShape(const QString& text, const QFont& font, const QPointF& origin,
                                         const QColor& color) {
    QPainterPath path;
    path.addText(origin, font, text);
    return defineShape(path, color);
}

std::uint16_t SwfWriter::defineMorph(const QPainterPath& start, const QColor& startColor, const QPainterPath& end,
                                     const QColor& endColor) {
    // Checked before nextId(), so a refused morph uses up no id.
    if (start.elementCount() != end.elementCount())
        throw std::invalid_argument("a morph's two paths must have the same elements");
    const std::uint16_t id = nextId();
    BitWriter w;
    w.u16(id);
    rect(w, start.boundingRect());
    rect(w, end.boundingRect());
    // Fill styles and the start edges, then the end edges at the offset.
    BitWriter styles;
    // One solid fill with its start and end colours, then no line styles.
    styles.u8(1);
    styles.u8(0x00);
    rgba(styles, startColor);
    rgba(styles, endColor);
    styles.u8(0);
    auto records = [](const QPainterPath& path, bool withStyles) {
        BitWriter r;
        // The end list has index widths of 0 and holds moves and edges only; its styles are those
        // of the start list. No closing edge is added to either, so the paths have to return to
        // their starts themselves.
        r.ubits(withStyles ? 1 : 0, 4);
        r.ubits(0, 4);
        const std::vector<Contour> cs = contours(path);
        const std::vector<bool> right = fillOnRight(cs);
        Point pen;
        for (std::size_t i = 0; i < cs.size(); ++i) {
            if (withStyles)
                styleChange(r, false, cs[i].from, right[i] ? 0u : 1u, right[i] ? 1u : 0u, std::nullopt, 1, 0);
            else
                styleChange(r, false, cs[i].from, std::nullopt, std::nullopt, std::nullopt, 0, 0);
            pen = cs[i].from;
            // Every segment is written, even an empty one, so the two lists pair up edge for edge.
            for (const Segment& s : cs[i].segments) {
                // edge() would leave this one out, so it is written by hand: a general line with
                // width field 0, meaning 2 bits, and two zero steps.
                if (!s.curve && s.to == pen) {
                    r.ubits(1, 1);
                    r.ubits(1, 1);
                    r.ubits(0, 4);
                    r.ubits(1, 1);
                    r.sbits(0, 2);
                    r.sbits(0, 2);
                    continue;
                }
                edge(r, pen, s);
            }
        }
        r.ubits(0, 6);
        return r.data();
    };
    const QByteArray startEdges = records(start, true);
    const QByteArray endEdges = records(end, false);
    // The distance from the end of this field to the end edges. The styles above take 11 bytes, so
    // start edges of 40 bytes give 51.
    w.u32(static_cast<std::uint32_t>(styles.data().size() + startEdges.size()));
    w.bytes(styles.data());
    w.bytes(startEdges);
    w.bytes(endEdges);
    tag(46, w.data());
    return id;
}

// Format 5 wants A, R, G, B bytes with the colours already multiplied by alpha, hence the
// premultiplied conversion. Taking the channels one by one makes the order independent of the
// machine's byte order.
std::uint16_t SwfWriter::defineBitmap(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray pixels;
    pixels.reserve(image.width() * image.height() * 4);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            pixels.push_back(static_cast<char>(qAlpha(line[x])));
            pixels.push_back(static_cast<char>(qRed(line[x])));
            pixels.push_back(static_cast<char>(qGreen(line[x])));
            pixels.push_back(static_cast<char>(qBlue(line[x])));
        }
    }
    const std::uint16_t id = nextId();
    BitWriter w;
    w.u16(id);
    w.u8(5);
    w.u16(static_cast<unsigned>(image.width()));
    w.u16(static_cast<unsigned>(image.height()));
    w.bytes(zlib(pixels));
    tag(36, w.data());
    return id;
}

// The data is stored as it comes, without decoding; the picture's size is in the JPEG itself.
std::uint16_t SwfWriter::defineJpeg(const QByteArray& jpeg) {
    const std::uint16_t id = nextId();
    BitWriter w;
    w.u16(id);
    w.bytes(jpeg);
    tag(21, w.data());
    return id;
}

// Glyph i is chars[i], and defineText() refers to glyphs by that index, so it must be given the
// same chars.
std::uint16_t SwfWriter::defineFont(const QFont& font, const QString& chars) {
    const std::uint16_t id = nextId();
    // Glyph outlines in the 1024-unit em square, baseline at 0.
    QFont em = font;
    em.setPixelSize(1024);
    std::vector<QByteArray> glyphs;
    for (const QChar c : chars) {
        QPainterPath path;
        path.addText(QPointF(0, 0), em, QString(c));
        BitWriter r;
        r.ubits(1, 4);
        r.ubits(0, 4);
        // contours() multiplies by 20 to get twips; shrinking by 20 first leaves one written unit
        // per em unit.
        const std::vector<Contour> cs = contours(path * QTransform::fromScale(1.0 / 20, 1.0 / 20));
        const std::vector<bool> right = fillOnRight(cs);
        Point pen;
        for (std::size_t i = 0; i < cs.size(); ++i) {
            styleChange(r, false, cs[i].from, right[i] ? 0u : 1u, right[i] ? 1u : 0u, std::nullopt, 1, 0);
            pen = cs[i].from;
            for (const Segment& s : cs[i].segments)
                edge(r, pen, s);
            if (!(pen == cs[i].from))
                edge(r, pen, Segment{false, {}, cs[i].from});
        }
        r.ubits(0, 6);
        glyphs.push_back(r.data());
    }
    BitWriter w;
    w.u16(id);
    w.u8(0x08); // wide offsets
    w.u8(0);
    const std::string name = font.family().toStdString();
    w.u8(static_cast<unsigned>(name.size()));
    w.bytes(QByteArray::fromStdString(name));
    w.u16(static_cast<unsigned>(glyphs.size()));
    // Offsets count from the start of the offset table, which has 4 bytes per glyph and 4 for the
    // code table's offset. With two glyphs the first begins at 12; if it is 30 bytes long, the
    // second begins at 42.
    std::uint32_t offset = static_cast<std::uint32_t>(4 * glyphs.size() + 4);
    for (const QByteArray& g : glyphs) {
        w.u32(offset);
        offset += static_cast<std::uint32_t>(g.size());
    }
    w.u32(offset); // the code table follows the glyphs
    for (const QByteArray& g : glyphs)
        w.bytes(g);
    for (const QChar c : chars)
        w.u8(c.unicode() & 0xff);
    tag(48, w.data());
    return id;
}

std::uint16_t SwfWriter::defineText(std::uint16_t font, const QFont& qfont, const QString& chars, const QString& text,
                                    const QPointF& origin, double heightPx, const QColor& color) {
    // Advances are measured at the size drawn, rounded to whole pixels and at least 1.
    QFont sized = qfont;
    sized.setPixelSize(std::max(1, static_cast<int>(std::lround(heightPx))));
    const QFontMetricsF metrics(sized);
    const std::uint16_t id = nextId();
    std::vector<std::pair<unsigned, int>> entries;
    for (const QChar c : text) {
        const auto index = chars.indexOf(c);
        // A character without a glyph is left out and takes up no space.
        if (index < 0)
            continue;
        entries.emplace_back(static_cast<unsigned>(index), twips(metrics.horizontalAdvance(c)));
    }
    // The width comes from the number of glyphs, so the highest index, one less, fits too: 60
    // glyphs give 6 bits.
    unsigned glyphBits = std::max(1u, BitWriter::unsignedBits(static_cast<std::uint64_t>(std::max<qsizetype>(1, chars.size()))));
    unsigned advanceBits = 1;
    for (const auto& e : entries)
        advanceBits = std::max(advanceBits, BitWriter::signedBits(e.second));
    BitWriter w;
    w.u16(id);
    // origin is on the baseline: a height of 20 px gives a box from 20 px above it to 6 px below.
    rect(w, QRectF(origin.x(), origin.y() - heightPx, metrics.horizontalAdvance(text), heightPx * 1.3));
    matrix(w, QTransform());
    w.u8(glyphBits);
    w.u8(advanceBits);
    // A text record that sets font, colour, x and y; the fields follow in that order, with the
    // height last.
    w.u8(0x80 | 0x08 | 0x04 | 0x02 | 0x01);
    w.u16(font);
    rgba(w, color);
    // Offsets are signed 16-bit values. The cast keeps a negative one in two's complement: -20
    // becomes 0xffec.
    w.u16(static_cast<unsigned>(static_cast<std::uint16_t>(twips(origin.x()))));
    w.u16(static_cast<unsigned>(static_cast<std::uint16_t>(twips(origin.y()))));
    w.u16(static_cast<unsigned>(twips(heightPx)));
    // The count is a single byte, so one text holds at most 255 glyphs.
    w.u8(static_cast<unsigned>(entries.size()));
    for (const auto& e : entries) {
        w.ubits(e.first, glyphBits);
        w.sbits(e.second, advanceBits);
    }
    w.align();
    // A zero byte ends the list of text records.
    w.u8(0);
    tag(33, w.data());
    return id;
}

// Copies the sprite's tags as they stand, so frames added to the timeline afterwards do not reach
// it.
std::uint16_t SwfWriter::defineSprite(const Timeline& sprite) {
    const std::uint16_t id = nextId();
    BitWriter w;
    w.u16(id);
    w.u16(static_cast<unsigned>(sprite.frames()));
    w.bytes(sprite.tags());
    w.u16(0); // End
    tag(39, w.data());
    return id;
}

// Cuts an MP3 file into its frames and reads the format from their headers. Rate, samples and
// stereo come from the last frame kept, so the file is taken to have one format throughout. If no
// frame is found, frames stays empty, which both callers refuse.
Mp3Stream splitMp3(const QByteArray& file) {
    Mp3Stream s;
    qsizetype i = 0;
    auto u = [&file](qsizetype k) { return static_cast<unsigned char>(file[k]); };
    if (file.size() >= 10 && file.startsWith("ID3"))
        i = 10 + ((u(6) & 0x7f) << 21 | (u(7) & 0x7f) << 14 | (u(8) & 0x7f) << 7 | (u(9) & 0x7f));
    static const int kBitrates1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kBitrates2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    static const int kRates[4][3] = {{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    while (i + 4 <= file.size()) {
        // A frame starts with eleven set bits; anything else is passed over byte by byte.
        if (u(i) != 0xff || (u(i + 1) & 0xe0) != 0xe0) {
            ++i;
            continue;
        }
        const int version = (u(i + 1) >> 3) & 3; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
        const int layer = (u(i + 1) >> 1) & 3;   // 1 = layer III
        const int bitrateIndex = u(i + 2) >> 4, rateIndex = (u(i + 2) >> 2) & 3, padding = (u(i + 2) >> 1) & 1;
        // Headers with reserved values are taken for chance matches. Bitrate index 0 would also
        // give a length of 0 when there is no padding, and the loop would never move on.
        if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
            ++i;
            continue;
        }
        const int rate = kRates[version][rateIndex];
        const int kbps = version == 3 ? kBitrates1[bitrateIndex] : kBitrates2[bitrateIndex];
        const int samples = version == 3 ? 1152 : 576;
        // Bytes in the frame, header included: 128 kbit/s at 44100 Hz give 144 * 128000 / 44100 =
        // 417, or 418 with padding.
        const int length = (samples / 8) * kbps * 1000 / rate + padding;
        if (i + length > file.size())
            break;
        const QByteArray frame = file.mid(i, length);
        i += length;
        if (frame.contains("Info") || frame.contains("Xing"))
            if (s.frames.empty())
                continue; // the encoder's header frame, no sound
        s.rate = rate;
        s.samplesPerFrame = samples;
        // i is already past the frame, so its fourth header byte is at i - length + 3. Channel
        // mode 3 is mono.
        s.stereo = (u(i - length + 3) >> 6) != 3;
        s.frames.push_back(frame);
    }
    return s;
}

// Takes the sound that showFrame() then spreads over the frames. The time there counts from the
// movie's first frame, so this belongs before the first showFrame(). The input is checked before
// anything is cleared, so a refused file leaves an earlier stream as it was.
void SwfWriter::streamMp3(const QByteArray& mp3) {
    const Mp3Stream s = splitMp3(mp3);
    if (s.frames.empty() || (s.rate != 11025 && s.rate != 22050 && s.rate != 44100))
        throw std::invalid_argument("the stream sound must be MP3 at 11025, 22050 or 44100 Hz");
    m_mp3.clear();
    for (const QByteArray& f : s.frames)
        m_mp3.push_back({f, s.samplesPerFrame});
    m_mp3Rate = s.rate;
    m_mp3Next = 0;
    m_mp3Samples = 0;
    BitWriter w;
    // 1, 2 and 3 stand for 11025, 22050 and 44100 Hz. The same rate, 16-bit and stereo settings
    // are written twice, for playback and for the stream.
    const unsigned rateCode = s.rate == 11025 ? 1 : s.rate == 22050 ? 2 : 3;
    w.ubits(0, 4);
    w.ubits(rateCode, 2);
    w.ubits(1, 1);
    w.ubits(s.stereo ? 1 : 0, 1);
    w.ubits(2, 4); // MP3
    w.ubits(rateCode, 2);
    w.ubits(1, 1);
    w.ubits(s.stereo ? 1 : 0, 1);
    // The average number of samples per movie frame: 22050 Hz at 25 frames a second give 882.
    w.u16(static_cast<unsigned>(std::lround(s.rate / m_fps)));
    w.u16(0); // latency seek
    tag(45, w.data());
}

// Puts the whole sound into one tag; the id is what startSound() takes.
std::uint16_t SwfWriter::defineSoundMp3(const QByteArray& mp3) {
    const Mp3Stream s = splitMp3(mp3);
    if (s.frames.empty() || (s.rate != 11025 && s.rate != 22050 && s.rate != 44100))
        throw std::invalid_argument("an event sound must be MP3 at 11025, 22050 or 44100 Hz");
    const std::uint16_t id = nextId();
    BitWriter w;
    w.u16(id);
    w.ubits(2, 4); // MP3
    w.ubits(s.rate == 11025 ? 1 : s.rate == 22050 ? 2 : 3, 2);
    w.ubits(1, 1);
    w.ubits(s.stereo ? 1 : 0, 1);
    // Counted per channel: 100 frames of 1152 samples make 115200.
    w.u32(static_cast<std::uint32_t>(s.frames.size() * static_cast<std::size_t>(s.samplesPerFrame)));
    w.u16(0); // seek samples
    for (const QByteArray& f : s.frames)
        w.bytes(f);
    tag(14, w.data());
    return id;
}

void SwfWriter::showFrame() {
    // At 44100 Hz and 25 frames a second, 1764 samples are due by the end of the first frame: two
    // MP3 frames bring 2304. By the second 3528 are due, and two more make 4608; by the third
    // 5292, and one is enough. If the sound is already far enough ahead, a block with no samples
    // is written.
    if (m_mp3Next < m_mp3.size()) {
        // As many MP3 frames as bring the sound up to the end of this frame's time.
        const auto due = static_cast<std::int64_t>(std::llround((frames() + 1) * m_mp3Rate / m_fps));
        BitWriter w;
        std::uint32_t samples = 0;
        QByteArray data;
        while (m_mp3Next < m_mp3.size() && m_mp3Samples < due) {
            data += m_mp3[m_mp3Next].bytes;
            samples += static_cast<std::uint32_t>(m_mp3[m_mp3Next].samples);
            m_mp3Samples += m_mp3[m_mp3Next].samples;
            ++m_mp3Next;
        }
        w.u16(samples);
        w.u16(0);
        w.bytes(data);
        tag(19, w.data());
    }
    // Comes last, so that the sound block belongs to the frame being ended.
    Timeline::showFrame();
}

// Puts the file together without changing the collected tags. Only the part after the first 8
// bytes is compressed; signature, version and length stay readable.
QByteArray SwfWriter::finish(bool compress) {
    BitWriter head;
    rect(head, QRectF(0, 0, m_stage.width(), m_stage.height()));
    // The frame rate is 8.8 fixed point: 25 becomes 6400.
    head.u16(static_cast<unsigned>(std::lround(m_fps * 256)));
    head.u16(static_cast<unsigned>(frames()));
    QByteArray body = head.data();
    // FileAttributes (version 8 wants it first): no network, no AS3, no metadata.
    BitWriter attrs;
    attrs.u16(69 << 6 | 4);
    attrs.u32(0);
    body += attrs.data();
    body += m_tags;
    body.append(2, '\0'); // End
    BitWriter file;
    file.bytes(compress ? QByteArray("CWS") : QByteArray("FWS"));
    file.u8(8);
    // The length is that of the uncompressed file, its 8 leading bytes included, even when the
    // body is compressed.
    file.u32(static_cast<std::uint32_t>(body.size() + 8));
    file.bytes(compress ? zlib(body) : body);
    return file.data();
}

} // namespace zc::swf
