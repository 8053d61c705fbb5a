/*
 * Decodes the bit-packed records of SWF tags into the structs the renderer draws from. The
 * functions share one BitReader and consume it strictly in file order, so the sequence of reads is
 * the format itself: swapping two reads or dropping an ignored field shifts everything after it.
 * Large records are built from small ones: a shape's style change may bring new fill and line
 * styles, which in turn hold matrices, gradients and colours. The shape or morph version travels
 * down these calls and decides which fields are present and whether colours carry alpha.
 */
#include "media/swf/records.h"

#include <cmath>

namespace swf {

// Alpha is not stored in this form, so c.a keeps the value Rgba starts with.
Rgba readRgb(BitReader& in) {
    Rgba c;
    c.r = in.u8("a colour");
    c.g = in.u8("a colour");
    c.b = in.u8("a colour");
    return c;
}

Rgba readRgba(BitReader& in) {
    Rgba c = readRgb(in);
    c.a = in.u8("a colour");
    return c;
}

QRectF readRect(BitReader& in) {
    in.align();
    // One 5-bit width serves all four numbers, which are stored as both x limits and then both y
    // limits, not corner by corner.
    const unsigned bits = in.ubits(5, "a rectangle");
    const double xmin = in.sbits(bits, "a rectangle");
    const double xmax = in.sbits(bits, "a rectangle");
    const double ymin = in.sbits(bits, "a rectangle");
    const double ymax = in.sbits(bits, "a rectangle");
    in.align();
    return QRectF(QPointF(xmin, ymin), QPointF(xmax, ymax));
}

// Scale and rotation pairs are optional, each with its own flag and bit width; an absent pair
// keeps the identity values set here. The translation is always present. QTransform takes m12
// before m21, so r0 carries x into y and r1 carries y into x: x' = sx*x + r1*y + tx.
QTransform readMatrix(BitReader& in) {
    in.align();
    double sx = 1, sy = 1, r0 = 0, r1 = 0;
    if (in.flag("a matrix")) {
        const unsigned bits = in.ubits(5, "a matrix");
        sx = in.fbits(bits, "a matrix");
        sy = in.fbits(bits, "a matrix");
    }
    if (in.flag("a matrix")) {
        const unsigned bits = in.ubits(5, "a matrix");
        r0 = in.fbits(bits, "a matrix");
        r1 = in.fbits(bits, "a matrix");
    }
    const unsigned bits = in.ubits(5, "a matrix");
    const double tx = in.sbits(bits, "a matrix");
    const double ty = in.sbits(bits, "a matrix");
    in.align();
    return QTransform(sx, r0, r1, sy, tx, ty);
}

ColorTransform readCxform(BitReader& in, bool withAlpha) {
    in.align();
    ColorTransform c;
    // The add flag comes before the multiply flag, but the multiply values come before the add
    // values, so the two loops below must stay in this order.
    const bool hasAdd = in.flag("a colour transform");
    const bool hasMult = in.flag("a colour transform");
    const unsigned bits = in.ubits(4, "a colour transform");
    const int channels = withAlpha ? 4 : 3;
    // Multipliers are fixed point with 256 as one: a stored 128 gives 0.5. Add terms stay in whole
    // colour steps. Channels not read keep the defaults of ColorTransform.
    if (hasMult)
        for (int i = 0; i < channels; ++i)
            c.mult[i] = in.sbits(bits, "a colour transform") / 256.0;
    if (hasAdd)
        for (int i = 0; i < channels; ++i)
            c.add[i] = in.sbits(bits, "a colour transform");
    in.align();
    return c;
}

namespace {

// Reads a one-byte count, where 0xff may announce a 16-bit count after it: 0xff followed by 300
// gives 300 styles. When extended is false, 0xff simply means 255 and nothing more is read.
std::size_t styleCount(BitReader& in, bool extended, const char* what) {
    std::size_t n = in.u8(what);
    if (n == 0xff && extended)
        n = in.u16(what);
    return n;
}

Gradient readGradient(BitReader& in, int shapeVersion, bool focal) {
    Gradient g;
    in.align();
    // Two bits can hold 3, which is folded into 2 before the cast, so spread takes only the values
    // 0, 1 and 2.
    g.spread = static_cast<Gradient::Spread>(std::min<std::uint32_t>(in.ubits(2, "a gradient"), 2));
    g.linearRgb = in.ubits(2, "a gradient") == 1;
    // Four bits allow 0 to 15 stops; with 0 the list stays empty, a case setStops in the renderer
    // handles.
    const unsigned count = in.ubits(4, "a gradient");
    for (unsigned i = 0; i < count; ++i) {
        const double ratio = in.u8("a gradient stop") / 255.0;
        g.stops.emplace_back(ratio, shapeVersion >= 3 ? readRgba(in) : readRgb(in));
    }
    // The focal point is stored only for focal gradients. The clamp keeps it within the gradient's
    // radius, as the renderer multiplies it by that radius.
    if (focal)
        g.focal = std::clamp(in.fixed8("a focal point"), -1.0, 1.0);
    return g;
}

FillStyle readFillStyle(BitReader& in, int shapeVersion) {
    FillStyle f;
    const std::uint8_t type = in.u8("a fill style");
    switch (type) {
    case 0x00:
        f.kind = FillStyle::Kind::Solid;
        f.color = shapeVersion >= 3 ? readRgba(in) : readRgb(in);
        break;
    case 0x10:
    case 0x12:
    case 0x13:
        // The three gradient types share one layout, matrix then gradient; only the last of them
        // has a focal point after the stops.
        f.kind = type == 0x10 ? FillStyle::Kind::Linear : type == 0x12 ? FillStyle::Kind::Radial : FillStyle::Kind::Focal;
        f.matrix = readMatrix(in);
        f.gradient = readGradient(in, shapeVersion, type == 0x13);
        break;
    case 0x40:
    case 0x41:
    case 0x42:
    case 0x43:
        f.kind = FillStyle::Kind::Bitmap;
        f.bitmap = f.bitmapId = in.u16("a bitmap fill");
        f.matrix = readMatrix(in);
        // The low bit turns tiling off and the next one turns smoothing off: 0x41 is clipped and
        // smoothed, 0x42 is tiled and unsmoothed.
        f.repeat = (type & 1) == 0;
        f.smooth = type < 0x42;
        break;
    default:
        in.fail("unknown fill style type " + std::to_string(type));
    }
    return f;
}

} // namespace

std::vector<FillStyle> readFillStyles(BitReader& in, int shapeVersion) {
    const std::size_t n = styleCount(in, shapeVersion >= 2, "a fill style count");
    std::vector<FillStyle> fills;
    // The count comes from the file and can reach 65535, so the reservation is capped by what the
    // reader has left. The loop still runs to n.
    fills.reserve(std::min<std::size_t>(n, in.remaining()));
    for (std::size_t i = 0; i < n; ++i)
        fills.push_back(readFillStyle(in, shapeVersion));
    return fills;
}

std::vector<LineStyle> readLineStyles(BitReader& in, int shapeVersion) {
    // Unlike fill counts, line counts may use the 16-bit form in every shape version.
    const std::size_t n = styleCount(in, true, "a line style count");
    std::vector<LineStyle> lines;
    lines.reserve(std::min<std::size_t>(n, in.remaining()));
    for (std::size_t i = 0; i < n; ++i) {
        LineStyle l;
        l.width = in.u16("a line style");
        if (shapeVersion >= 4) {
            l.startCap = static_cast<int>(in.ubits(2, "a line style"));
            l.join = static_cast<int>(in.ubits(2, "a line style"));
            l.hasFill = in.flag("a line style");
            const bool noH = in.flag("a line style");
            const bool noV = in.flag("a line style");
            // Only a line that keeps its width in both directions counts as unscaled; one flag
            // alone is ignored.
            l.noScale = noH && noV;
            // These seven bits are read to keep the position right: with the fields around them
            // they fill exactly 16 bits (2+2+1+1+1+7+2).
            in.ubits(1 + 5 + 1, "a line style"); // pixel hinting, reserved, no close
            l.endCap = static_cast<int>(in.ubits(2, "a line style"));
            // The miter limit is present only for join 2. After it comes either a fill or a
            // colour, never both.
            if (l.join == 2)
                l.miter = in.fixed8("a miter limit");
            if (l.hasFill)
                l.fill = readFillStyle(in, shapeVersion);
            else
                l.color = readRgba(in);
        } else {
            l.color = shapeVersion >= 3 ? readRgba(in) : readRgb(in);
        }
        lines.push_back(std::move(l));
    }
    return lines;
}

namespace {

// Each record read is handed to `take` (kept or dropped).
template <typename Take>
void walkShapeRecords(BitReader& in, int shapeVersion, Take&& take) {
    in.align();
    // Widths of the fill and line indices, valid until a record with new styles replaces them.
    unsigned fillBits = in.ubits(4, "shape records");
    unsigned lineBits = in.ubits(4, "shape records");
    // Edges are stored as offsets from the end of the one before. The pen turns them into absolute
    // points, so a ShapeRecord can be used without its predecessors.
    QPointF pen;
    for (;;) {
        ShapeRecord r;
        if (in.flag("a shape record")) {
            r.edge = true;
            const bool straight = in.flag("an edge");
            // The stored width is two less than the real one, so coordinates take 2 to 17 bits.
            const unsigned bits = in.ubits(4, "an edge") + 2;
            if (straight) {
                double dx = 0, dy = 0;
                // First flag set: both offsets follow. Otherwise a second flag tells a vertical
                // line (dy only) from a horizontal one (dx only).
                if (in.flag("an edge")) {
                    dx = in.sbits(bits, "an edge");
                    dy = in.sbits(bits, "an edge");
                } else if (in.flag("an edge")) {
                    dy = in.sbits(bits, "an edge");
                } else {
                    dx = in.sbits(bits, "an edge");
                }
                r.to = pen + QPointF(dx, dy);
            } else {
                const double cx = in.sbits(bits, "a curve");
                const double cy = in.sbits(bits, "a curve");
                const double ax = in.sbits(bits, "a curve");
                const double ay = in.sbits(bits, "a curve");
                r.curve = true;
                // The end point is relative to the control point, not to the pen: from (100,100),
                // offsets (10,0) and (0,10) give control (110,100) and end (110,110).
                r.control = pen + QPointF(cx, cy);
                r.to = r.control + QPointF(ax, ay);
            }
            pen = r.to;
            take(std::move(r));
            continue;
        }
        // The flags run from new styles down to move, while the values follow in the opposite
        // order: move, fill0, fill1, line, styles.
        const bool newStyles = in.flag("a style change");
        const bool hasLine = in.flag("a style change");
        const bool hasFill1 = in.flag("a style change");
        const bool hasFill0 = in.flag("a style change");
        const bool hasMove = in.flag("a style change");
        if (!newStyles && !hasLine && !hasFill1 && !hasFill0 && !hasMove)
            break; // end of shape
        if (hasMove) {
            // A move is absolute, measured from the shape's origin, unlike the edge offsets.
            const unsigned bits = in.ubits(5, "a move");
            const double x = in.sbits(bits, "a move");
            const double y = in.sbits(bits, "a move");
            r.move = true;
            r.moveTo = QPointF(x, y);
            pen = r.moveTo;
        }
        // These indices use the widths in force before this record; widths read with new styles
        // below apply from the next record on.
        if (hasFill0)
            r.fill0 = static_cast<int>(in.ubits(fillBits, "a fill index"));
        if (hasFill1)
            r.fill1 = static_cast<int>(in.ubits(fillBits, "a fill index"));
        if (hasLine)
            r.line = static_cast<int>(in.ubits(lineBits, "a line index"));
        // Version 1 has no new styles, so there the flag is ignored and no style data is read.
        if (newStyles && shapeVersion >= 2) {
            r.newStyles = true;
            r.fills = readFillStyles(in, shapeVersion);
            r.lines = readLineStyles(in, shapeVersion);
            in.align();
            fillBits = in.ubits(4, "new styles");
            lineBits = in.ubits(4, "new styles");
        }
        take(std::move(r));
    }
    in.align();
}

} // namespace

std::vector<ShapeRecord> readShapeRecords(BitReader& in, int shapeVersion) {
    std::vector<ShapeRecord> records;
    walkShapeRecords(in, shapeVersion, [&records](ShapeRecord&& r) { records.push_back(std::move(r)); });
    return records;
}

// Runs the same walk as readShapeRecords with a callback that keeps nothing, so both consume the
// same bits and fail on the same input.
void skipShapeRecords(BitReader& in, int shapeVersion) {
    walkShapeRecords(in, shapeVersion, [](ShapeRecord&&) {});
}

// Start and end values are stored interleaved and split here into parallel lists: startFills[i]
// pairs with endFills[i], and the lines likewise. Both lists must grow together. Colours have
// alpha in both morph versions.
void readMorphStyles(BitReader& in, int morphVersion, MorphShape& morph) {
    auto morphFill = [&in](FillStyle& s, FillStyle& e) {
        const std::uint8_t type = in.u8("a morph fill style");
        if (type == 0x00) {
            s.color = readRgba(in);
            e.color = readRgba(in);
        } else if (type == 0x10 || type == 0x12 || type == 0x13) {
            s.kind = e.kind = type == 0x10 ? FillStyle::Kind::Linear : type == 0x12 ? FillStyle::Kind::Radial : FillStyle::Kind::Focal;
            s.matrix = readMatrix(in);
            e.matrix = readMatrix(in);
            in.align();
            // One byte holds the spread in its top two bits and the stop count in its low four:
            // 0x43 means spread 1 and three stops. The two bits between are not used.
            const std::uint8_t head = in.u8("a morph gradient");
            s.gradient.spread = e.gradient.spread = static_cast<Gradient::Spread>(std::min((head >> 6) & 3, 2));
            const unsigned count = head & 0x0f;
            for (unsigned i = 0; i < count; ++i) {
                const double sr = in.u8("a morph gradient") / 255.0;
                const Rgba sc = readRgba(in);
                const double er = in.u8("a morph gradient") / 255.0;
                const Rgba ec = readRgba(in);
                s.gradient.stops.emplace_back(sr, sc);
                e.gradient.stops.emplace_back(er, ec);
            }
            if (type == 0x13) {
                s.gradient.focal = std::clamp(in.fixed8("a focal point"), -1.0, 1.0);
                e.gradient.focal = std::clamp(in.fixed8("a focal point"), -1.0, 1.0);
            }
        } else if (type >= 0x40 && type <= 0x43) {
            s.kind = e.kind = FillStyle::Kind::Bitmap;
            // Both ends show the same bitmap with the same tiling and smoothing; only the matrix
            // differs.
            s.bitmap = e.bitmap = s.bitmapId = e.bitmapId = in.u16("a morph bitmap fill");
            s.matrix = readMatrix(in);
            e.matrix = readMatrix(in);
            s.repeat = e.repeat = (type & 1) == 0;
            s.smooth = e.smooth = type < 0x42;
        } else {
            in.fail("unknown morph fill style type " + std::to_string(type));
        }
    };
    const std::size_t fills = styleCount(in, true, "a morph fill style count");
    for (std::size_t i = 0; i < fills; ++i) {
        FillStyle s, e;
        morphFill(s, e);
        morph.startFills.push_back(std::move(s));
        morph.endFills.push_back(std::move(e));
    }
    const std::size_t lines = styleCount(in, true, "a morph line style count");
    for (std::size_t i = 0; i < lines; ++i) {
        LineStyle s, e;
        s.width = in.u16("a morph line style");
        e.width = in.u16("a morph line style");
        if (morphVersion >= 2) {
            s.startCap = e.startCap = static_cast<int>(in.ubits(2, "a morph line style"));
            s.join = e.join = static_cast<int>(in.ubits(2, "a morph line style"));
            s.hasFill = e.hasFill = in.flag("a morph line style");
            // Nine bits passed over, among them the two that readLineStyles turns into noScale, so
            // a morph line keeps the default for that field.
            in.ubits(1 + 1 + 1 + 5 + 1, "a morph line style");
            s.endCap = e.endCap = static_cast<int>(in.ubits(2, "a morph line style"));
            if (s.join == 2)
                s.miter = e.miter = in.fixed8("a miter limit");
            if (s.hasFill) {
                morphFill(s.fill, e.fill);
            } else {
                s.color = readRgba(in);
                e.color = readRgba(in);
            }
        } else {
            s.color = readRgba(in);
            e.color = readRgba(in);
        }
        morph.startLines.push_back(std::move(s));
        morph.endLines.push_back(std::move(e));
    }
}

} // namespace swf
