/*
 * A kit of painting helpers: fonts, easing and colour mixing, ornament, and pieces of scenery
 * drawn with the caller's QPainter. Helpers that change the painter's pen, brush, clip or opacity
 * save and restore it, so calls can follow one another without resetting anything. Scattered
 * scenery takes a seed and restarts its own number sequence on each call, which keeps stars and
 * buildings in place from frame to frame. The font families are the only shared state; loadFonts
 * sets them and should run before the two font functions, which otherwise use the default names.
 */
#include "media/art.h"

#include <QFontDatabase>
#include <QRadialGradient>
#include <QLinearGradient>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace zc::media::art {

namespace {

constexpr double kPi = 3.141592653589793;

QString g_arabic = "Amiri";
QString g_latin = "DejaVu Sans";

// Returns the family name the file itself declares. A file that is missing or holds no usable font
// is no error: the fallback name comes back instead.
QString addFont(const char* path, const QString& fallback) {
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(path));
    if (id < 0) return fallback;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? fallback : families.first();
}

// A linear congruential generator: it advances the caller's state, wrapping at 32 bits. The low
// bits of such a sequence repeat quickly (the lowest merely alternates), so they are shifted away.
std::uint32_t step(std::uint32_t& s) {
    s = s * 1664525u + 1013904223u;
    return s >> 8;
}

// Both ends can occur: 0 and exactly 1.
double unit(std::uint32_t& s) { return static_cast<double>(step(s) & 0xFFFF) / 65535.0; }

}  // namespace

// Registers the fonts once however often it is called. Qt's font database needs the
// QGuiApplication to exist first.
void loadFonts() {
    static std::once_flag once;
    std::call_once(once, [] {
        g_arabic = addFont("/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Regular.ttf", "Amiri");
        // The bold files are registered for the setBold requests; their returned name is not
        // needed, as the regular file already gave the family.
        addFont("/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Bold.ttf", "Amiri");
        g_latin = addFont("/usr/share/wine/fonts/tahoma.ttf", "DejaVu Sans");
        addFont("/usr/share/wine/fonts/tahomabd.ttf", g_latin);
    });
}

QFont arabicFont(double pixels, bool bold) {
    QFont f(g_arabic);
    // Qt wants a pixel size above zero, so a request such as 0.3, which rounds to 0, becomes 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    f.setBold(bold);
    return f;
}

QFont latinFont(double pixels, bool bold) {
    QFont f(g_latin);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    f.setBold(bold);
    return f;
}

// Goes from 0 at a to 1 at b with no jump in speed at either end, and holds those values outside.
// ease(0.2, 0, 0.8) has x = 0.25 and gives about 0.16.
double ease(double t, double a, double b) {
    // An empty or reversed span becomes a plain step at b, which also avoids dividing by zero.
    if (b <= a) return t >= b ? 1 : 0;
    const double x = std::clamp((t - a) / (b - a), 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// Mixes the four channels separately, alpha included; t is clamped, so the result stays between
// the two colours. From 100 to 200 at 0.25 gives 125.
QColor mix(const QColor& a, const QColor& b, double t) {
    const auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * std::clamp(t, 0.0, 1.0))); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()), m(a.alpha(), b.alpha()));
}

void verticalGradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// Walks 16 corners, alternately outer and inner, an eighth of π apart. With rotation 0 the first
// point is straight up.
QPainterPath starPath(QPointF c, double r, double rotation) {
    QPainterPath path;
    // The ratio is cos 45° / cos 22.5°; another value would bend the squares' straight edges.
    const double inner = r * 0.7654;  // where the edges of the two squares cross
    for (int k = 0; k < 16; ++k) {
        const double a = rotation + k * kPi / 8 - kPi / 2;
        const double rr = k % 2 == 0 ? r : inner;
        const QPointF q(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (k == 0) path.moveTo(q);
        else path.lineTo(q);
    }
    path.closeSubpath();
    return path;
}

void starTiling(QPainter& p, const QRectF& area, double cell, const QColor& colour, double opacity, double rotation) {
    p.save();
    p.setClipRect(area);
    // This replaces the caller's opacity rather than multiplying it; the restore at the end brings
    // it back.
    p.setOpacity(opacity);
    p.setBrush(Qt::NoBrush);
    // Lines grow with the cell but never get thinner than 0.6: a cell of 20 would give 0.5 and
    // gets 0.6, one of 36 gets 0.9.
    p.setPen(QPen(colour, std::max(0.6, cell / 40)));
    // Starts a cell early and runs past the far edge so that the border is covered by cut stars;
    // the clip trims the excess.
    for (double y = area.top() - cell; y < area.bottom() + cell; y += cell) {
        for (double x = area.left() - cell; x < area.right() + cell; x += cell) {
            const QPointF c(x + cell / 2, y + cell / 2);
            // A radius of 0.42 leaves a gap between neighbours: with a cell of 20 the stars reach
            // 8.4 from their centres, and unrotated tips stand 3.2 apart.
            p.drawPath(starPath(c, cell * 0.42, rotation));
            // The interlace: small diamonds where four stars meet.
            QPainterPath d;
            const QPointF q(x, y);
            const double s = cell * 0.12;
            d.moveTo(q.x(), q.y() - s), d.lineTo(q.x() + s, q.y()), d.lineTo(q.x(), q.y() + s), d.lineTo(q.x() - s, q.y());
            d.closeSubpath();
            p.drawPath(d);
        }
    }
    p.restore();
}

// The path is left open at the foot: a fill closes it by itself, while a stroke draws no line
// along the ground. The rectangle should be taller than 0.6 of its width, or the straight sides
// would run downwards.
QPainterPath archPath(const QRectF& r) {
    QPainterPath path;
    const double w = r.width();
    const double spring = r.top() + w * 0.6;  // where the curve springs from the straight sides
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), spring);
    path.cubicTo(r.left(), spring - w * 0.35, r.center().x() - w * 0.12, r.top() + w * 0.08, r.center().x(), r.top());
    path.cubicTo(r.center().x() + w * 0.12, r.top() + w * 0.08, r.right(), spring - w * 0.35, r.right(), spring);
    path.lineTo(r.right(), r.bottom());
    return path;
}

void archFrame(QPainter& p, const QRectF& r, const QColor& outline, double width) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, width));
    p.drawPath(archPath(r));
    QColor faint = outline;
    faint.setAlphaF(0.45f);
    p.setPen(QPen(faint, std::max(0.5, width / 2)));
    // Inset on the left, right and top but not at the foot, so both outlines stand on the same
    // ground. A width of 1.4 insets by 3.5.
    p.drawPath(archPath(r.adjusted(width * 2.5, width * 2.5, -width * 2.5, 0)));
    p.restore();
}

void parchment(QPainter& p, const QRectF& r, double radius) {
    p.save();
    // The plain colour reaches 0.75 of this radius, that is 0.525 of the longer side. The middle
    // of each edge lies at most 0.5 away, so only the corners darken.
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.7);
    g.setColorAt(0, kParchment);
    g.setColorAt(0.75, kParchment);
    g.setColorAt(1, kParchmentEdge);
    p.setBrush(g);
    p.setPen(QPen(kGold, 1));
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

// Only the brightness depends on t; place, size and rhythm come from the seed. To make a star
// twinkle, pass the same seed and count with a changing t.
void nightStars(QPainter& p, const QRectF& area, int count, std::uint32_t seed, double t) {
    p.save();
    p.setPen(Qt::NoPen);
    std::uint32_t s = seed;
    for (int i = 0; i < count; ++i) {
        const QPointF c(area.left() + unit(s) * area.width(), area.top() + unit(s) * area.height());
        const double size = 0.5 + unit(s) * 1.1;
        const double phase = unit(s) * 2 * kPi, speed = 0.8 + unit(s) * 2.0;
        // Runs between 0.45 and 1, so a star dims to an alpha of about 103 but does not go out.
        const double a = 0.45 + 0.55 * (0.5 + 0.5 * std::sin(phase + speed * t));
        p.setBrush(QColor(255, 246, 220, static_cast<int>(a * 230)));
        p.drawEllipse(c, size, size);
    }
    p.restore();
}

void crescent(QPainter& p, QPointF c, double r, const QColor& colour) {
    QPainterPath moon;
    moon.addEllipse(c, r, r);
    QPainterPath bite;
    // A slightly smaller disc moved right and up, leaving the crescent on the lower left. It is
    // subtracted from the path, not painted over, so the sky shows through.
    bite.addEllipse(QPointF(c.x() + r * 0.45, c.y() - r * 0.15), r * 0.85, r * 0.85);
    p.save();
    // Drawn before the moon, so the light lies behind it.
    glow(p, c, r * 2.6, colour, 0.25);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(moon.subtracted(bite));
    p.restore();
}

// Builds a row of blocks from left to right, then paints the silhouette and the windows in two
// steps. Sizes come from the seed in sequence, so one more or one fewer draw changes all the
// buildings after it.
void skyline(QPainter& p, const QRectF& area, double baseline, const QColor& colour, std::uint32_t seed,
             const QColor& windows) {
    p.save();
    p.setPen(Qt::NoPen);
    std::uint32_t s = seed;
    // Begins outside the area so that the row does not start with a clean edge at the left border.
    double x = area.left() - 10;
    QPainterPath shape;
    std::vector<QRectF> lit;
    while (x < area.right()) {
        const double w = area.width() * (0.06 + unit(s) * 0.1);
        const double h = area.height() * (0.12 + unit(s) * 0.25);
        QRectF block(x, baseline - h, w, h + 2);
        shape.addRect(block);
        // Of the four values two give a dome, one a minaret and one a plain block.
        const int kind = static_cast<int>(step(s) % 4);
        if (kind == 0 || kind == 1) {  // a dome on a drum
            const double dw = w * 0.8;
            QRectF dome(x + (w - dw) / 2, baseline - h - dw * 0.75, dw, dw * 1.1);
            QPainterPath d;
            d.moveTo(dome.left(), baseline - h + 1);
            d.cubicTo(dome.left(), dome.top() + dw * 0.35, dome.center().x() - dw * 0.2, dome.top() + dw * 0.05, dome.center().x(), dome.top());
            d.cubicTo(dome.center().x() + dw * 0.2, dome.top() + dw * 0.05, dome.right(), dome.top() + dw * 0.35, dome.right(), baseline - h + 1);
            d.closeSubpath();
            shape.addPath(d);
            shape.addRect(QRectF(dome.center().x() - 0.6, dome.top() - dw * 0.25, 1.2, dw * 0.25));
        } else if (kind == 2) {  // a minaret beside the block
            const double mw = std::max(3.0, w * 0.18);
            // Measured from the baseline, like the block: the minaret shares its right edge and
            // rises 1.9 times as high.
            const double mh = h * 1.9;
            shape.addRect(QRectF(x + w - mw, baseline - mh, mw, mh));
            QPainterPath cap;
            cap.moveTo(x + w - mw - 1, baseline - mh);
            cap.lineTo(x + w - mw / 2, baseline - mh - mw * 2);
            cap.lineTo(x + w + 1, baseline - mh);
            cap.closeSubpath();
            shape.addPath(cap);
            shape.addRect(QRectF(x + w - mw - 1.5, baseline - mh * 0.72, mw + 3, 2));
        }
        const int n = static_cast<int>(step(s) % 3);
        for (int k = 0; k < n; ++k) {
            const double ww = std::max(1.5, w * 0.12);
            // At most two windows, at 0.2 and 0.5 of the width and 0.35 to 0.65 of the height,
            // which keeps them on the block itself.
            lit.push_back(QRectF(x + w * (0.2 + 0.3 * k), baseline - h * (0.35 + 0.3 * unit(s)), ww, ww * 1.6));
        }
        // A step of 0.85 to 1.15 widths lets neighbours overlap or leave a gap. It is proportional
        // to the area's width, which must be above zero for the loop to advance.
        x += w * (0.85 + unit(s) * 0.3);
    }
    p.setBrush(colour);
    p.drawPath(shape);
    // Painted after the silhouette, which would otherwise cover them.
    p.setBrush(windows);
    for (const QRectF& r : lit) p.drawRoundedRect(r, r.width() / 2, r.width() / 2);
    p.restore();
}

void palm(QPainter& p, QPointF base, double height, double sway, const QColor& trunk, const QColor& leaves) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The foot stays fixed and the crown moves with sway: 0.15 at a height of 90 shifts it by 2
    // pixels.
    const QPointF top(base.x() + sway * height * 0.15, base.y() - height);
    QPainterPath t;
    t.moveTo(base.x() - height * 0.035, base.y());
    // The trunk bends rather than tilts, as its control point moves a third as far as the crown.
    // It narrows from 0.07 of the height at the foot to 0.03 at the top.
    t.quadTo(base.x() + sway * height * 0.05, base.y() - height * 0.5, top.x() - height * 0.015, top.y());
    t.lineTo(top.x() + height * 0.015, top.y());
    t.quadTo(base.x() + sway * height * 0.05 + height * 0.03, base.y() - height * 0.5, base.x() + height * 0.035, base.y());
    t.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(trunk);
    p.drawPath(t);
    p.setBrush(leaves);
    for (int k = 0; k < 7; ++k) {
        const double a = -kPi / 2 + (k - 3) * 0.42 + sway * 0.15;
        const double len = height * (0.42 + 0.06 * (k % 2));
        // Vertical reach is flattened and sideways reach pulls the tip down. The middle leaf rises
        // 0.26 of the height above the crown, while the outermost tips hang about 0.07 below it.
        const QPointF tip(top.x() + len * std::cos(a) * 1.1, top.y() + len * std::sin(a) * 0.55 + len * 0.35 * std::abs(std::cos(a)));
        QPainterPath leaf;
        leaf.moveTo(top);
        const QPointF mid((top.x() + tip.x()) / 2, (top.y() + tip.y()) / 2 - height * 0.08);
        leaf.quadTo(mid + QPointF(0, -height * 0.04), tip);
        leaf.quadTo(mid + QPointF(0, height * 0.03), top);
        p.drawPath(leaf);
    }
    p.restore();
}

void dunes(QPainter& p, const QRectF& area, double horizon, const QColor& nearColour, const QColor& farColour) {
    p.save();
    p.setPen(Qt::NoPen);
    // The far dune comes first; the near one starts 0.12 of the area's height lower and covers its
    // foot.
    for (int layer = 0; layer < 2; ++layer) {
        const double y0 = horizon + layer * area.height() * 0.12;
        QPainterPath d;
        d.moveTo(area.left(), area.bottom());
        d.lineTo(area.left(), y0 + 6);
        const double w = area.width();
        d.cubicTo(area.left() + w * 0.25, y0 - 12 + layer * 8, area.left() + w * 0.45, y0 + 14, area.left() + w * 0.62, y0 + 2);
        d.cubicTo(area.left() + w * 0.78, y0 - 8, area.left() + w * 0.9, y0 + 8, area.right(), y0 - 2);
        d.lineTo(area.right(), area.bottom());
        d.closeSubpath();
        p.setBrush(layer == 0 ? farColour : nearColour);
        p.drawPath(d);
    }
    p.restore();
}

// Shrinks the font a pixel at a time until the text fits. The font must be set in pixels, as
// arabicFont and latinFont do: one set in points reports −1 and is drawn without shrinking.
void fittedText(QPainter& p, const QRectF& r, const QString& text, QFont font, const QColor& colour, int flags) {
    p.save();
    // Forty tries at most, so a 100 pixel font is drawn no smaller than 61. Text that still does
    // not fit then, or at 6 pixels, is drawn anyway.
    for (int guard = 0; guard < 40; ++guard) {
        p.setFont(font);
        const QRectF need = p.boundingRect(r, flags, text);
        if ((need.width() <= r.width() + 0.5 && need.height() <= r.height() + 0.5) || font.pixelSize() <= 6) break;
        font.setPixelSize(font.pixelSize() - 1);
    }
    p.setPen(colour);
    p.drawText(r, flags, text);
    p.restore();
}

void glow(QPainter& p, QPointF centre, double r, const QColor& colour, double strength) {
    p.save();
    QRadialGradient g(centre, r);
    QColor inner = colour, outer = colour;
    inner.setAlphaF(static_cast<float>(std::clamp(strength, 0.0, 1.0)));
    // The same colour with no opacity, so along the radius only the transparency changes, not the
    // hue.
    outer.setAlphaF(0.0f);
    g.setColorAt(0, inner);
    g.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, r, r);
    p.restore();
}

}  // namespace zc::media::art
