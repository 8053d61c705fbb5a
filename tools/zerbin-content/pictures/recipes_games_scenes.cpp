// The pictures the games and the album show as content: the 22 puzzle pictures S101..S122 (400x400), the
// nine matching sets S071..S079 (658x510, eight pairs each) and the five album photos S087..S091 (600x450).
//
// They are composed scenes (gardens, courtyards, skylines, arcades, oases, lantern bazaars, calligraphic
// panels, star tilings) drawn from a few parametric building blocks, each picture with its own seed and
// colours. Every part of a scene carries detail (gradients, ornament, small objects), so that the 80x80 tiles
// of a puzzle and the halves of a matching pair can be told apart.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>

#include "games/layout/tataboq2_form_layout.h"
#include "pictures/captions.h"
#include "pictures/recipes.h"
#include "pictures/recipes_book_kit.h"
#include "pictures/theme.h"

namespace zc::pictures {
namespace {

// Paints procedural scenes with QPainter and registers three recipe functions that return finished
// images. A recipe function turns the picture number into an index, picks scene kinds, colours or
// motifs from it, and seeds one Rand from the picture's name. That generator goes by reference
// through paintScene or paintMotif into the helpers, so the number and order of draws are part of
// the picture: one extra draw shifts everything random after it. Shapes are painted back to front,
// since later ones cover earlier ones. Sizes are mostly fractions of the rectangle passed in,
// which lets paintScene call itself for the views inside arches and windows.
constexpr double kPi = std::numbers::pi;
using kit::mixColors;
using kit::withAlpha;

// ---- Randomness ------------------------------------------------------------------------------------------

struct Rand {
    // The whole random state of a picture. Pass Rand by reference: a copy would replay the same
    // numbers in two places.
    std::mt19937 g;
    explicit Rand(std::string_view key) : g(seededRng(key)) {}
    // Needs a <= b, so a caller that insets a rectangle before drawing from it must leave some
    // width and height.
    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); }
    // Both ends are included, unlike uniform, which leaves out b.
    int integer(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); }
    // Costs one draw whether or not it succeeds, so later draws stay in step either way.
    bool chance(double p) { return uniform(0, 1) < p; }
};

// Hues are measured in turns and wrap round, so callers can add offsets freely: 1.3 becomes 0.3,
// and -0.1 becomes 0.9 because 1 is added after the first fmod. Saturation and value are clamped
// instead, as QColor::fromHsvF expects components from 0 to 1.
QColor hsv(double h, double s, double v) {
    return QColor::fromHsvF(float(std::fmod(std::fmod(h, 1.0) + 1.0, 1.0)), float(std::clamp(s, 0.0, 1.0)),
                            float(std::clamp(v, 0.0, 1.0)));
}

// A colour scheme: the hue of the sky or ground, a contrasting accent, and whether the scene is at night.
struct Scheme {
    // In turns of the colour wheel, so adding 0.5 gives the opposite colour. Sums beyond 1 are
    // fine because hsv wraps them.
    double hue;
    double accentHue;
    bool night;
};

// ---- Building blocks
// ----------------------------------------------------------------------------------------

void paintSky(QPainter& p, const QRectF& r, const Scheme& s, Rand& rnd) {
    // Both gradients end in the accent hue at the bottom, so the horizon matches the domes and
    // flowers painted with the same accent.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (s.night) {
        g.setColorAt(0, hsv(s.hue, 0.7, 0.18));
        g.setColorAt(0.6, hsv(s.hue + 0.03, 0.6, 0.35));
        g.setColorAt(1, hsv(s.accentHue, 0.55, 0.7));
    } else {
        g.setColorAt(0, hsv(s.hue, 0.55, 0.75));
        g.setColorAt(0.7, hsv(s.hue + 0.02, 0.3, 0.95));
        g.setColorAt(1, hsv(s.accentHue, 0.35, 1.0));
    }
    p.fillRect(r, g);
    // A wide glow round the moon or the sun: the sky brightens towards it, so no two stretches of sky match.
    const QPointF light(rnd.uniform(r.left() + r.width() * 0.15, r.right() - r.width() * 0.15),
                        r.top() + r.height() * 0.22);
    // The radius is three quarters of the width and the centre lies at 22% of the height, so the
    // glow fades out towards the far side of the sky.
    QRadialGradient glow(light, r.width() * 0.75);
    glow.setColorAt(
        0, withAlpha(s.night ? hsv(s.accentHue, 0.35, 0.9) : QColor(0xFFFFF6D8), s.night ? 0.45 : 0.6));
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(r, glow);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (s.night) {
        // A faint band of stars across the sky.
        QLinearGradient band(r.topLeft(), r.topRight() + QPointF(0, r.height() * 0.6));
        band.setColorAt(0, QColor(0, 0, 0, 0));
        band.setColorAt(0.5, withAlpha(hsv(s.hue + 0.05, 0.3, 0.9), 0.16));
        band.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(r, band);
        // The star count follows the area: a 400x180 sky gets 72000 / 900 = 80 stars. A star takes
        // four draws, so a change of the sky's size also changes the random numbers left for
        // whatever is painted next.
        for (int i = 0; i < int(r.width() * r.height() / 900); ++i) {
            const QPointF c(rnd.uniform(r.left(), r.right()),
                            rnd.uniform(r.top(), r.top() + r.height() * 0.7));
            p.setBrush(withAlpha(QColor(0xFFFFF8E0), rnd.uniform(0.3, 0.9)));
            const double rad = rnd.uniform(0.5, 1.6);
            p.drawEllipse(c, rad, rad);
        }
        // A crescent moon.
        const QPointF m = light;
        const double mr = r.width() * 0.045;
        paintGlow(p, QRectF(m.x() - mr, m.y() - mr, 2 * mr, 2 * mr), QColor(0xFFFFF0C0), mr, mr);
        QPainterPath moon;
        moon.addEllipse(m, mr, mr);
        QPainterPath bite;
        // The bite is slightly smaller than the moon and shifted right and up. Subtracting it
        // leaves a crescent that is thickest at the lower left, about 0.64 of the moon's radius.
        bite.addEllipse(m + QPointF(mr * 0.45, -mr * 0.2), mr * 0.85, mr * 0.85);
        p.setBrush(QColor(0xFFFFF2C8));
        p.drawPath(moon.subtracted(bite));
    } else {
        // Soft clouds.
        for (int i = 0; i < 5; ++i) {
            const QPointF c(rnd.uniform(r.left(), r.right()),
                            rnd.uniform(r.top() + r.height() * 0.1, r.top() + r.height() * 0.5));
            // Five translucent ellipses make one cloud. Their centres are 3% of the width apart
            // while their half-width is 5%, so they overlap and the middle builds up whiter than
            // the ends. Nothing here clips, so a cloud near the right side can run past r.
            for (int j = 0; j < 5; ++j) {
                p.setBrush(withAlpha(QColor(0xFFFFFFFF), 0.22));
                p.drawEllipse(c + QPointF(j * r.width() * 0.03, rnd.uniform(-6, 6)), r.width() * 0.05,
                              r.width() * 0.025);
            }
        }
        const QPointF sun = light;
        paintGlow(p, QRectF(sun.x() - 14, sun.y() - 14, 28, 28), QColor(0xFFFFE9A0), 22, 14);
        p.setBrush(QColor(0xFFFFF4C8));
        p.drawEllipse(sun, r.width() * 0.035, r.width() * 0.035);
    }
    p.restore();
}

// Outline of a pointed dome; base is the middle of its bottom edge and h the height of the tip
// above it. The first control point lies straight above the corner, so the wall starts vertical,
// and the second lies close to the axis, which draws the curve in to a point. The right half
// mirrors the left.
QPainterPath domePath(QPointF base, double w, double h) {
    QPainterPath d;
    d.moveTo(base.x() - w / 2, base.y());
    d.cubicTo(base.x() - w / 2, base.y() - h * 0.75, base.x() - w * 0.12, base.y() - h * 0.85, base.x(),
              base.y() - h);
    d.cubicTo(base.x() + w * 0.12, base.y() - h * 0.85, base.x() + w / 2, base.y() - h * 0.75,
              base.x() + w / 2, base.y());
    d.closeSubpath();
    return d;
}

// Paints the dome body, then a gold band at its foot and a spike on its tip. The band sticks out 2
// pixels on both sides and the spike adds 0.16 of the width, so the result is larger than w by h.
void paintDome(QPainter& p, QPointF base, double w, double h, const QColor& color, bool ribs = true) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient runs sideways with its highlight at 40%, which makes the flat outline look
    // round and lit from the left.
    QLinearGradient g(base.x() - w / 2, 0, base.x() + w / 2, 0);
    g.setColorAt(0, color.darker(150));
    g.setColorAt(0.4, color.lighter(125));
    g.setColorAt(1, color.darker(170));
    p.setPen(QPen(color.darker(200), 1));
    p.setBrush(g);
    const QPainterPath d = domePath(base, w, h);
    p.drawPath(d);
    if (ribs) {
        p.setClipPath(d);
        p.setPen(QPen(withAlpha(QColor(palette::gold), 0.5), 1));
        for (int i = 1; i < 6; ++i) {
            // Ribs start at even sixths of the base and lean in to a fifth of that distance from
            // the axis. With w = 60 the first starts 20 to the left of the centre and ends 4 to
            // the left at tip height.
            const double x = base.x() - w / 2 + w * i / 6;
            p.drawLine(QPointF(x, base.y()), QPointF(base.x() + (x - base.x()) * 0.2, base.y() - h));
        }
        p.setClipping(false);
    }
    // Drum band and finial.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(palette::gold).darker(110));
    p.drawRect(QRectF(base.x() - w / 2 - 2, base.y() - 2, w + 4, 4));
    // The width is kept to at least 1 so that the spike still shows on small domes: w = 20 would
    // otherwise give a line of 0.4.
    p.setPen(QPen(QColor(palette::gold), std::max(1.0, w * 0.02)));
    p.drawLine(QPointF(base.x(), base.y() - h), QPointF(base.x(), base.y() - h - w * 0.16));
    p.setBrush(QColor(palette::gold));
    // The bead sits halfway up the spike, which is 0.16 of the width long.
    p.drawEllipse(QPointF(base.x(), base.y() - h - w * 0.08), w * 0.03, w * 0.03);
    p.restore();
}

// x is the shaft's centre line and baseY its foot. h measures the shaft alone: the dome and its
// spike add about 1.3 times w on top, so w = 20 and h = 200 reach roughly 226 above the foot.
void paintMinaret(QPainter& p, double x, double baseY, double w, double h, const QColor& color, bool lit) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(x - w / 2, 0, x + w / 2, 0);
    g.setColorAt(0, color.darker(140));
    g.setColorAt(0.5, color.lighter(115));
    g.setColorAt(1, color.darker(160));
    p.setPen(QPen(color.darker(200), 1));
    p.setBrush(g);
    p.drawRect(QRectF(x - w / 2, baseY - h, w, h));
    // Balconies.
    for (double f : {0.45, 0.75}) {
        p.setBrush(color.darker(120));
        p.drawRect(QRectF(x - w * 0.8, baseY - h * f - 4, w * 1.6, 5));
        if (lit) {
            p.setBrush(withAlpha(QColor(0xFFFFE08A), 0.9));
            // The light ends 6 pixels above the balcony's level and the slab begins 4 above it,
            // which leaves a 2 pixel gap between them.
            p.drawRect(QRectF(x - w * 0.2, baseY - h * f - 14, w * 0.4, 8));
        }
    }
    p.restore();
    // Called after the shaft so that the dome's foot covers its top edge. Ribs are off, as five
    // lines would crowd such a narrow dome.
    paintDome(p, QPointF(x, baseY - h), w * 1.2, w * 1.1, color.darker(110), false);
}

// A wall with an arcade of pointed arches: columns, shaded openings, a frieze.
// `view`, when given, paints what is seen through an opening (clipped to it) instead of its shade.
using ViewPainter = std::function<void(QPainter&, const QRectF&)>;
// Splits r into equal bays and paints one opening in each, in the order shade, view, trim,
// lantern, column. The random generator is used for lantern colours alone, two draws per bay, so
// switching lanterns on or off changes what follows in the same picture.
void paintArcade(QPainter& p, const QRectF& r, int arches, const QColor& wall, const QColor& opening,
                 bool lanterns, Rand& rnd, const ViewPainter& view = {}) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, wall.lighter(115));
    g.setColorAt(1, wall.darker(125));
    p.fillRect(r, g);
    // Frieze of small stars along the top.
    const double frieze = r.height() * 0.12;
    p.fillRect(QRectF(r.left(), r.top(), r.width(), frieze), wall.darker(140));
    for (double x = r.left() + frieze / 2; x < r.right(); x += frieze)
        paintStar(p, QPointF(x, r.top() + frieze / 2), frieze * 0.34, QColor(palette::gold), QColor());
    const double bay = r.width() / arches;
    for (int i = 0; i < arches; ++i) {
        // An opening takes the middle 72% of its bay. In a wall 100 high the frieze ends at 12,
        // the opening starts at 20 and is 80 - 12 = 68 high, so it ends at 88 and leaves a sill of
        // 12.
        const QRectF a(r.left() + i * bay + bay * 0.14, r.top() + frieze + r.height() * 0.08, bay * 0.72,
                       r.height() * 0.8 - frieze);
        QLinearGradient og(a.topLeft(), a.bottomLeft());
        og.setColorAt(0, opening.darker(170));
        og.setColorAt(1, opening.darker(110));
        p.setPen(Qt::NoPen);
        p.setBrush(og);
        p.drawPath(archPath(a));
        if (view) {
            // The clip is intersected with the one already set, so a view inside a nested scene
            // stays within the outer opening too. The save and restore pair keeps this clip from
            // reaching the trim and the columns.
            p.save();
            p.setClipPath(archPath(a), Qt::IntersectClip);
            // The view gets the opening's own rectangle but may paint over a larger area, because
            // the clip cuts it to the arch. It runs once per bay.
            view(p, a);
            // A 25% veil of the dark opening colour sets the view back behind the wall.
            p.fillRect(a, withAlpha(opening.darker(200), 0.25));
            p.restore();
        }
        p.setPen(QPen(QColor(palette::gold), 1.4));
        p.setBrush(Qt::NoBrush);
        // The trim follows the same arch, 3 pixels larger at the top and sides but not at the
        // bottom. It comes after the view, which would otherwise paint over its inner edge.
        p.drawPath(archPath(a.adjusted(-3, -3, 3, 0)));
        if (lanterns) {
            const QPointF c(a.center().x(), a.top() + a.height() * 0.32);
            p.setPen(QPen(QColor(palette::gold).darker(120), 1));
            // The chain ends at 0.12 of the opening's width above the centre while the body starts
            // at 0.16, so the body painted later hides the chain's end.
            p.drawLine(QPointF(c.x(), a.top() + 6), c - QPointF(0, a.width() * 0.12));
            const double s = a.width() * 0.16;
            paintGlow(p, QRectF(c.x() - s, c.y() - s, 2 * s, 2 * s), hsv(rnd.uniform(0.05, 0.14), 0.6, 1.0),
                      s, s);
            p.setPen(QPen(QColor(palette::gold).darker(130), 1));
            p.setBrush(hsv(rnd.uniform(0.02, 0.15), 0.75, 0.95));
            QPainterPath l;
            l.moveTo(c + QPointF(-s * 0.6, -s));
            l.lineTo(c + QPointF(s * 0.6, -s));
            l.quadTo(c + QPointF(s, 0), c + QPointF(0, s * 1.2));
            l.quadTo(c + QPointF(-s, 0), c + QPointF(-s * 0.6, -s));
            p.drawPath(l);
        }
        // Columns between the bays.
        p.setPen(Qt::NoPen);
        p.setBrush(wall.lighter(135));
        // A column stands on the left boundary of its bay. The first one is therefore centred on
        // r.left with half its width outside r, and no column is painted on the right edge.
        const double cx = r.left() + i * bay;
        p.drawRect(QRectF(cx - bay * 0.05, a.top() + a.height() * 0.35, bay * 0.1,
                          r.bottom() - a.top() - a.height() * 0.35));
        p.setBrush(QColor(palette::gold).darker(110));
        p.drawRect(QRectF(cx - bay * 0.08, a.top() + a.height() * 0.33, bay * 0.16, 4));
    }
    p.restore();
}

// A floor of tiles in perspective towards a vanishing point above the rectangle.
void paintTiledFloor(QPainter& p, const QRectF& r, const QColor& a, const QColor& b, int columns) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Needed because the rows are drawn far wider than r, so that the slanted columns still fill
    // the corners.
    p.setClipRect(r, Qt::IntersectClip);
    const QPointF vanish(r.center().x(), r.top() - r.height() * 1.2);
    const int rows = 9;
    for (int j = 0; j < rows; ++j) {
        // The power of 1.6 makes the rows grow towards the viewer: the first of nine takes about
        // 3% of the height and the last about 17%.
        const double t0 = std::pow(double(j) / rows, 1.6), t1 = std::pow(double(j + 1) / rows, 1.6);
        const double y0 = r.top() + r.height() * t0, y1 = r.top() + r.height() * t1;
        // One extra floor width is drawn on both sides. At the far edge everything shrinks to 1.2
        // / 2.2, about 0.55, so the three widths still cover about 1.6 times r there.
        for (int i = -columns; i < 2 * columns; ++i) {
            auto at = [&](double x, double y) {
                // The scale is 1 at the bottom edge, where x is used unchanged, and falls in
                // proportion to the distance from the vanishing point.
                const double f = (y - vanish.y()) / (r.bottom() - vanish.y());
                return QPointF(vanish.x() + (x - vanish.x()) * f, y);
            };
            const double x0 = r.left() + r.width() * i / columns,
                         x1 = r.left() + r.width() * (i + 1) / columns;
            QPolygonF q({at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)});
            // i starts below zero, where % can give -1. Comparing with 0 rather than 1 keeps the
            // chequered pattern unbroken across the left edge.
            const QColor c = ((i + j) % 2 == 0) ? a : b;
            p.setPen(QPen(c.darker(140), 0.8));
            // The share of black falls from about 0.24 in the farthest row to 0 in the nearest,
            // which adds depth.
            p.setBrush(mixColors(c, QColor(0, 0, 0), 0.25 * (1 - t1)));
            p.drawPolygon(q);
        }
    }
    p.restore();
}

// x and baseY mark the foot, and the width follows from h alone. The control points lie 0.14 to
// 0.16 of h from the axis, but the curve passes inside them, so the tree is about 0.11 of h wide
// on either side.
void paintCypress(QPainter& p, double x, double baseY, double h, const QColor& green) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath t;
    t.moveTo(x, baseY - h);
    t.cubicTo(x + h * 0.16, baseY - h * 0.7, x + h * 0.14, baseY - h * 0.15, x, baseY);
    t.cubicTo(x - h * 0.14, baseY - h * 0.15, x - h * 0.16, baseY - h * 0.7, x, baseY - h);
    QLinearGradient g(x - h * 0.15, 0, x + h * 0.15, 0);
    g.setColorAt(0, green.darker(160));
    g.setColorAt(0.45, green.lighter(120));
    g.setColorAt(1, green.darker(180));
    p.setPen(QPen(green.darker(220), 1));
    p.setBrush(g);
    p.drawPath(t);
    p.setPen(QPen(withAlpha(green.lighter(150), 0.5), 1));
    for (int i = 1; i < 6; ++i) {
        const double y = baseY - h * i / 6.5;
        p.drawLine(QPointF(x - h * 0.05, y), QPointF(x + h * 0.06, y - h * 0.03));
    }
    p.restore();
}

// lean is a share of the height: h = 144 with lean = -0.06 moves the crown about 9 to the left of
// the foot. Sizes all scale with h, so one call fits a small motif as well as a full scene.
void paintPalm(QPainter& p, double x, double baseY, double h, double lean, const QColor& leaf) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF top(x + lean * h, baseY - h);
    QPainterPath trunk;
    trunk.moveTo(x - h * 0.025, baseY);
    // The control point has moved by only a fifth of the lean at half height, so the trunk rises
    // steeply first and bends near the top. It narrows from 0.05 of h at the foot to 0.024 at the
    // crown.
    trunk.quadTo(x + lean * h * 0.2, baseY - h * 0.5, top.x() - h * 0.012, top.y());
    trunk.lineTo(top.x() + h * 0.012, top.y());
    trunk.quadTo(x + lean * h * 0.2 + h * 0.04, baseY - h * 0.5, x + h * 0.025, baseY);
    trunk.closeSubpath();
    p.setPen(QPen(QColor(0xFF4A3018), 1));
    p.setBrush(QColor(0xFF7A5530));
    p.drawPath(trunk);
    for (int i = 1; i < 10; ++i) {
        const double t = i / 10.0;
        // The bark rings follow the bend approximately: squaring t keeps the lower rings near the
        // foot's x and moves the upper ones quickly towards the crown.
        const QPointF c = QPointF(x + (top.x() - x) * t * t, baseY - h * t);
        p.setPen(QPen(QColor(0xFF4A3018), 1));
        p.drawLine(c + QPointF(-h * 0.022, 0), c + QPointF(h * 0.022, -h * 0.01));
    }
    for (int i = 0; i < 9; ++i) {
        // Nine fronds fan from nearly due left over the top to the right. Negative angles point up
        // because y grows downwards, and the extra 0.1 on odd fronds breaks the even spacing.
        const double a = -kPi * 0.95 + i * kPi * 0.95 / 8 + (i % 2) * 0.1;
        // The remainder cycles 0, 1, 2, so the lengths repeat as 0.38, 0.44 and 0.50 of h without
        // using a random draw.
        const double len = h * (0.38 + 0.06 * ((i * 7) % 3));
        // The tip is lowered by 0.35 of the length while the middle is raised by 0.08, which makes
        // the frond droop. A level frond ends 0.35 of its length below the crown, and one pointing
        // straight up still ends 0.25 above it.
        const QPointF tip(top.x() + len * std::cos(a), top.y() + len * std::sin(a) * 0.6 + len * 0.35);
        const QPointF mid(top.x() + len * 0.5 * std::cos(a),
                          top.y() + len * 0.5 * std::sin(a) * 0.6 - len * 0.08);
        QPainterPath frond;
        frond.moveTo(top);
        // Two curves to the tip and back, bent 0.03 of h apart in opposite directions, enclose a
        // narrow leaf.
        frond.quadTo(mid + QPointF(0, -h * 0.03), tip);
        frond.quadTo(mid + QPointF(0, h * 0.03), top);
        p.setPen(QPen(leaf.darker(170), 1));
        p.setBrush(i % 2 ? leaf : leaf.darker(120));
        p.drawPath(frond);
    }
    p.setBrush(QColor(0xFF6A3A10));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(top + QPointF(-h * 0.03 + i * h * 0.02, h * 0.03), h * 0.016, h * 0.016);
    p.restore();
}

// An octagonal basin with jets and falling water.
void paintFountain(QPainter& p, QPointF c, double w, const QColor& stone, const QColor& water) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double h = w * 0.28;
    QRectF basin(c.x() - w / 2, c.y() - h / 2, w, h);
    QLinearGradient g(basin.topLeft(), basin.bottomLeft());
    g.setColorAt(0, stone.lighter(125));
    g.setColorAt(1, stone.darker(140));
    p.setPen(QPen(stone.darker(180), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(basin.adjusted(0, h * 0.2, 0, h * 0.4), 6, 6);
    p.setBrush(water);
    // The water ellipse is painted over the upper part of the stone, so what stays visible below
    // it reads as the basin's front face.
    p.drawEllipse(basin.adjusted(w * 0.04, 0, -w * 0.04, -h * 0.1));
    // Star tiles on the basin's face.
    for (int i = 0; i < 6; ++i)
        paintStar(p, QPointF(basin.left() + w * (i + 0.5) / 6, basin.bottom() + h * 0.05), h * 0.16,
                  QColor(palette::gold), QColor());
    // Central jet and arcs of water.
    p.setPen(QPen(withAlpha(QColor(0xFFE8FAFF), 0.85), 2));
    p.drawLine(QPointF(c.x(), c.y()), QPointF(c.x(), c.y() - w * 0.45));
    p.setBrush(Qt::NoBrush);
    // Three arcs fall to either side, the outermost landing 0.3 of w from the centre, well inside
    // the water's half-width of 0.46. Zero is skipped because that arc would lie on the straight
    // jet.
    for (int i = -3; i <= 3; ++i) {
        if (i == 0)
            continue;
        QPainterPath arc;
        arc.moveTo(c.x(), c.y() - w * 0.45);
        arc.quadTo(QPointF(c.x() + i * w * 0.07, c.y() - w * 0.55),
                   QPointF(c.x() + i * w * 0.1, c.y() - h * 0.1));
        p.drawPath(arc);
    }
    p.setBrush(withAlpha(QColor(0xFFFFFFFF), 0.5));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(c.x(), c.y() - w * 0.45), w * 0.025, w * 0.025);
    p.restore();
}

// Paints a planted bed with a rim. The number of flowers follows the area, and a flower takes five
// draws, so resizing a bed changes everything random that is painted after it.
void paintFlowers(QPainter& p, const QRectF& r, Rand& rnd, const Scheme& s) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, hsv(0.3, 0.6, 0.45));
    g.setColorAt(1, hsv(0.28, 0.7, 0.3));
    p.setPen(QPen(hsv(0.1, 0.5, 0.5), 2));
    p.setBrush(g);
    p.drawRoundedRect(r, 6, 6);
    p.setPen(Qt::NoPen);
    // A bed of 112 by 56 holds 6272 / 120 = 52 flowers.
    const int n = int(r.width() * r.height() / 120);
    for (int i = 0; i < n; ++i) {
        // The margin of 4 exceeds the largest radius of 3.2, so blossoms stay inside the bed. It
        // also means r must be more than 8 wide and high for uniform to get a valid range.
        const QPointF c(rnd.uniform(r.left() + 4, r.right() - 4), rnd.uniform(r.top() + 4, r.bottom() - 4));
        // Hues stay near the accent, and about three in ten flowers jump to the opposite side of
        // the wheel for contrast.
        const double hue =
            std::fmod(s.accentHue + rnd.uniform(-0.12, 0.12) + (rnd.chance(0.3) ? 0.5 : 0), 1.0);
        p.setBrush(hsv(hue, 0.7, 0.95));
        const double rad = rnd.uniform(1.5, 3.2);
        p.drawEllipse(c, rad, rad);
        p.setBrush(QColor(0xFFFFF0A0));
        p.drawEllipse(c, rad * 0.35, rad * 0.35);
    }
    p.restore();
}

// A star tiling of filled eight-pointed stars and crosses, coloured from a palette.
void paintGirih(QPainter& p, const QRectF& r, double cell, const std::array<QColor, 4>& colors,
                double phase) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(r, Qt::IntersectClip);
    p.fillRect(r, colors[3]);
    // The loops start at -1 and run past the far edges, so cut-off stars fill the borders. A width
    // of 400 with cells of 88.9 gives int(4.5) + 2 = 6, so i runs from -1 to 5.
    const int cols = int(r.width() / cell) + 2, rows = int(r.height() / cell) + 2;
    for (int j = -1; j < rows; ++j) {
        for (int i = -1; i < cols; ++i) {
            const QPointF c(r.left() + (i + phase) * cell, r.top() + j * cell);
            // The offset 40 keeps the sum positive, as i + 2j can be as low as -3 and a negative
            // remainder would become a huge index. Weighting j by 2 shifts the colours from row to
            // row, and the 41 and 42 below do the same job with other shifts.
            const QColor fill = colors[std::size_t((i + 2 * j + 40) % 3)];
            paintStar(p, c, cell * 0.42, fill, QColor(palette::gold).lighter(110), 1.2);
            paintStar(p, c, cell * 0.2, colors[std::size_t((i + j + 41) % 3)].lighter(130), QColor());
            // Crosses between the stars.
            const QPointF m(c.x() + cell / 2, c.y() + cell / 2);
            QPolygonF cross;
            for (int k = 0; k < 4; ++k) {
                const double a = k * kPi / 2;
                // Points alternate between 0.2 and 0.08 of a cell from the middle, every 45
                // degrees, which gives a cross with four pointed arms in the gap between four
                // stars.
                cross << QPointF(m.x() + cell * 0.2 * std::cos(a), m.y() + cell * 0.2 * std::sin(a))
                      << QPointF(m.x() + cell * 0.08 * std::cos(a + kPi / 4),
                                 m.y() + cell * 0.08 * std::sin(a + kPi / 4));
            }
            p.setPen(QPen(QColor(palette::gold), 0.8));
            p.setBrush(colors[std::size_t((i + j + 42) % 3)].darker(115));
            p.drawPolygon(cross);
        }
    }
    p.restore();
}

// top is the point it hangs from and s sets the scale. The body's centre lies 1.3 s below, and the
// tassel ends about 2.26 s below top, so s = 20 needs about 45 of height.
void paintLantern(QPainter& p, QPointF top, double s, const QColor& glass) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(palette::gold).darker(120), 1.2));
    const QPointF c = top + QPointF(0, s * 1.3);
    paintGlow(p, QRectF(c.x() - s * 0.7, c.y() - s * 0.7, s * 1.4, s * 1.4), glass.lighter(140), s * 0.9, s);
    QPainterPath body;
    body.moveTo(c + QPointF(-s * 0.35, -s * 0.65));
    body.lineTo(c + QPointF(s * 0.35, -s * 0.65));
    body.cubicTo(c + QPointF(s * 0.75, -s * 0.2), c + QPointF(s * 0.6, s * 0.45), c + QPointF(0, s * 0.8));
    body.cubicTo(c + QPointF(-s * 0.6, s * 0.45), c + QPointF(-s * 0.75, -s * 0.2),
                 c + QPointF(-s * 0.35, -s * 0.65));
    QRadialGradient g(c, s * 0.8);
    g.setColorAt(0, glass.lighter(170));
    g.setColorAt(1, glass.darker(120));
    p.setBrush(g);
    p.drawPath(body);
    p.setClipPath(body);
    p.setPen(QPen(QColor(palette::gold).darker(110), 1));
    for (int i = -2; i <= 2; ++i)
        p.drawLine(c + QPointF(i * s * 0.22, -s), c + QPointF(i * s * 0.16, s));
    p.drawLine(c + QPointF(-s, 0), c + QPointF(s, 0));
    p.setClipping(false);
    // Cap, ring and tassel.
    p.setBrush(QColor(palette::gold));
    QPolygonF cap(
        {c + QPointF(-s * 0.42, -s * 0.65), c + QPointF(s * 0.42, -s * 0.65), c + QPointF(0, -s * 1.05)});
    p.drawPolygon(cap);
    // Joins the hanging point to the tip of the cap, a gap of 0.25 s. A caller's own chain should
    // end exactly at top to meet it.
    p.drawLine(top, c + QPointF(0, -s * 1.05));
    p.drawEllipse(c + QPointF(0, s * 0.88), s * 0.08, s * 0.08);
    p.restore();
}

// Paints a framed panel, then the text on it. The text goes last and outside the saved state, with
// a rectangle inset by 24 at the sides to keep clear of the corner rosettes.
void paintCalligraphy(QPainter& p, const QRectF& r, const char* arabic, const QColor& ink,
                      const QColor& ground) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The radius is half the diagonal, so the darkest colour is reached exactly at the corners.
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) / 2);
    g.setColorAt(0, ground.lighter(120));
    g.setColorAt(1, ground.darker(130));
    p.setPen(QPen(QColor(palette::gold), 3));
    p.setBrush(g);
    p.drawRoundedRect(r, 10, 10);
    p.setPen(QPen(QColor(palette::gold).lighter(115), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(8, 8, -8, -8), 6, 6);
    // Corner rosettes.
    for (const QPointF& c : {r.topLeft() + QPointF(18, 18), r.topRight() + QPointF(-18, 18),
                             r.bottomLeft() + QPointF(18, -18), r.bottomRight() + QPointF(-18, -18)})
        paintStar(p, c, 9, QColor(palette::gold), QColor());
    p.restore();
    drawArabic(p, r.adjusted(24, 10, -24, -10), arabic, r.height() * 0.55, ink, Qt::AlignCenter,
               GlyphFace::Othmani);
}

// Dunes and a pool for oasis scenes.
void paintDunes(QPainter& p, const QRectF& r, const Scheme& s, Rand& rnd) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Layers go from far to near, with crests at about 15%, 43% and 71% of the height. A later
    // layer covers the lower part of the one before it and is darker, which sets them apart.
    for (int layer = 0; layer < 3; ++layer) {
        const double y = r.top() + r.height() * (0.15 + layer * 0.28);
        QPainterPath d;
        d.moveTo(r.left(), r.bottom());
        d.lineTo(r.left(), y);
        // Segments are 40 wide and the last ones run past the right edge, so no gap opens there
        // whatever the width. The overshoot is left for the image's edge or the caller's clip to
        // cut. A width of 400 takes 12 segments, or 24 draws, per layer.
        for (double x = r.left(); x <= r.right() + 40; x += 40)
            d.quadTo(QPointF(x + 20, y - rnd.uniform(8, 26)), QPointF(x + 40, y + rnd.uniform(-4, 8)));
        d.lineTo(r.right(), r.bottom());
        d.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(hsv(0.09 + layer * 0.01, 0.5 - layer * 0.05, (s.night ? 0.45 : 0.85) - layer * 0.12));
        p.drawPath(d);
    }
    p.restore();
}

// ---- Scenes ---------------------------------------------------------------------------------------------

enum class Kind { Garden, Skyline, Tiling, Calligraphy, Arcade, Fountain, Oasis, Lanterns, Window };

// Matching set S075 uses the pair index 0..7 directly as the index here, so the list must keep at
// least eight entries. The calligraphy scene wraps its index instead.
constexpr std::array<const char*, 8> kPhrases{
    "بسم الله",     "العلم نور",          "الصبر مفتاح الفرج", "الحمد لله", "خير الكلام ما قل ودل",
    "رب زدني علما", "الكلمة الطيبة صدقة", "لكل مجتهد نصيب",
};

// The frame that every scene gets: a thin patterned border, different along each side so edge tiles differ.
void paintSceneBorder(QPainter& p, const QRectF& r, const Scheme& s) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A picture 400 wide gets a border of 8; the floor of 6 keeps the stars visible in smaller
    // ones.
    const double b = std::max(6.0, r.width() * 0.02);
    const std::array<QColor, 4> sides{hsv(s.accentHue, 0.7, 0.55), hsv(s.hue, 0.7, 0.45),
                                      hsv(s.accentHue + 0.5, 0.6, 0.5), hsv(s.hue + 0.5, 0.6, 0.4)};
    // Same order as the colours: top, right, bottom, left. Corners belong to the strip painted
    // last, so the left strip covers both of its corners.
    const std::array<QRectF, 4> strips{
        QRectF(r.left(), r.top(), r.width(), b), QRectF(r.right() - b, r.top(), b, r.height()),
        QRectF(r.left(), r.bottom() - b, r.width(), b), QRectF(r.left(), r.top(), b, r.height())};
    for (std::size_t i = 0; i < 4; ++i) {
        p.fillRect(strips[i], sides[i]);
        const bool horizontal = strips[i].width() > strips[i].height();
        const double len = horizontal ? strips[i].width() : strips[i].height();
        // Stars start half a strip in and follow every 1.6 strip widths, so a side of 400 has 31
        // of them.
        for (double t = b / 2; t < len; t += b * 1.6) {
            const QPointF c = horizontal ? QPointF(strips[i].left() + t, strips[i].center().y())
                                         : QPointF(strips[i].center().x(), strips[i].top() + t);
            paintStar(p, c, b * 0.36, QColor(palette::gold), QColor());
        }
    }
    p.setPen(QPen(QColor(palette::gold), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(b - 0.5, b - 0.5, -b + 0.5, -b + 0.5));
    p.restore();
}

// Paints one scene into r, from the background forward. variant changes details within a kind,
// such as the number of arches, the trees or the view. Some kinds call paintScene again for a
// view; these nested calls go to Skyline, Garden or Oasis, and a Skyline nests just once more,
// with variant 0, so the recursion ends.
void paintScene(QPainter& p, const QRectF& r, Kind kind, const Scheme& s, Rand& rnd, int variant) {
    const double W = r.width(), H = r.height();
    // Turns fractions of the scene into a point, so positions hold for the square puzzles, the
    // wider photos and the nested views alike.
    auto at = [&](double fx, double fy) { return QPointF(r.left() + fx * W, r.top() + fy * H); };
    // Drawn before the switch, so every kind uses up this number even if it paints no stone.
    // Moving it into the cases would change all other random details.
    const QColor stone = hsv(0.08 + rnd.uniform(-0.02, 0.02), 0.25, s.night ? 0.55 : 0.85);
    switch (kind) {
    case Kind::Garden: {
        // The sky stops at 45% because the arcade, which spans 22% to 52%, hides its lower edge.
        paintSky(p, QRectF(r.left(), r.top(), W, H * 0.45), s, rnd);
        paintArcade(p, QRectF(r.left(), r.top() + H * 0.22, W, H * 0.3), 5 + variant % 3, stone,
                    hsv(s.hue, 0.5, 0.5), false, rnd);
        for (int i = 0; i < 2; ++i) {
            // Placed at 22%, the arcade's top edge, so the domes seem to stand on its roof.
            paintDome(p, at(0.2 + i * 0.6, 0.22), W * 0.16, H * 0.12, hsv(s.accentHue, 0.45, 0.7));
        }
        paintTiledFloor(p, QRectF(r.left(), r.top() + H * 0.52, W, H * 0.48), stone.lighter(110),
                        hsv(s.hue, 0.45, 0.6), 10);
        paintFlowers(p, QRectF(r.left() + W * 0.05, r.top() + H * 0.6, W * 0.28, H * 0.14), rnd, s);
        paintFlowers(p, QRectF(r.left() + W * 0.67, r.top() + H * 0.6, W * 0.28, H * 0.14), rnd, s);
        paintFlowers(p, QRectF(r.left() + W * 0.02, r.top() + H * 0.82, W * 0.3, H * 0.12), rnd, s);
        paintFlowers(p, QRectF(r.left() + W * 0.68, r.top() + H * 0.82, W * 0.3, H * 0.12), rnd, s);
        for (double fx : {0.08, 0.28, 0.72, 0.92}) {
            if (variant == 1)
                paintPalm(p, r.left() + fx * W, r.top() + H * 0.62, H * 0.36, fx < 0.5 ? -0.06 : 0.06,
                          hsv(0.3, 0.6, 0.42));
            else
                paintCypress(p, r.left() + fx * W, r.top() + H * 0.6, H * 0.3, hsv(0.33, 0.6, 0.45));
        }
        // Last, because the basin stands in front of the beds and trees.
        paintFountain(p, at(0.5, 0.75), W * 0.32, stone, hsv(s.hue + 0.05, 0.55, 0.8));
        break;
    }
    case Kind::Skyline: {
        // Puzzle S111 and album photo S088 take this branch, both with variant 1.
        if (variant % 3 == 1) {
            // Across the water: the skyline in the upper part, its rippled reflection under it.
            QImage above(int(W), int(H * 0.7), QImage::Format_RGB32);
            {
                // The inner block ends the painter before the image is drawn and mirrored below.
                QPainter q(&above);
                q.setRenderHint(QPainter::Antialiasing);
                // The scene is made taller than the image, 312 against 280 for a 400 picture. Its
                // terrace starts at 88% of 312, about 275, so nearly all of it is cut off and the
                // buildings meet the water. Variant 0 keeps this call from entering the same
                // branch again.
                paintScene(q, QRectF(0, 0, W, H * 0.78), Kind::Skyline, s, rnd, 0);
            }
            p.drawImage(r.topLeft(), above);
            const QImage mirrored = above.mirrored(false, true);
            for (int y = 0; y < int(H * 0.3); ++y) {
                // The ripple swings sideways by under 1 pixel at the shore and by almost 4 at the
                // bottom, repeating about every 12.6 rows.
                const double shift = 3 * std::sin(y * 0.5) * (0.3 + y / (H * 0.3));
                // Row 0 of the mirrored image is the shoreline, so the reflection joins the
                // buildings there. Stepping 1.6 source rows per line squashes it: 120 lines of
                // water show about 192 of the 280 rows.
                p.drawImage(QPointF(r.left() + shift, r.top() + H * 0.7 + y), mirrored,
                            QRectF(0, y * 1.6, W, 1));
            }
            QLinearGradient water(0, r.top() + H * 0.7, 0, r.bottom());
            water.setColorAt(0, withAlpha(hsv(s.hue + 0.02, 0.6, 0.35), 0.45));
            water.setColorAt(1, withAlpha(hsv(s.hue + 0.02, 0.7, 0.2), 0.75));
            p.fillRect(QRectF(r.left(), r.top() + H * 0.7, W, H * 0.3), water);
            // A thin gold line covers the seam between the image and its reflection.
            p.fillRect(QRectF(r.left(), r.top() + H * 0.7 - 2, W, 3), QColor(palette::gold).darker(130));
            break;
        }
        paintSky(p, r, s, rnd);
        const QColor body = s.night ? hsv(s.hue, 0.35, 0.22) : hsv(s.hue + 0.5, 0.2, 0.55);
        // Far domes, then the mosque in front.
        for (int i = 0; i < 6; ++i) {
            const double x = r.left() + W * (0.05 + i * 0.18 + rnd.uniform(-0.03, 0.03));
            // The blocks reach the bottom of the scene; the mosque and the terrace painted later
            // hide their lower parts.
            p.fillRect(QRectF(x - W * 0.06, r.top() + H * 0.62, W * 0.12, H * 0.38), body.darker(130));
            paintDome(p, QPointF(x, r.top() + H * 0.62), W * 0.1, H * 0.08, body.lighter(110), false);
        }
        p.fillRect(QRectF(r.left() + W * 0.2, r.top() + H * 0.55, W * 0.6, H * 0.45), body);
        paintDome(p, at(0.5, 0.55), W * 0.34, H * 0.26, hsv(s.accentHue, 0.55, s.night ? 0.55 : 0.75));
        paintDome(p, at(0.3, 0.6), W * 0.14, H * 0.1, hsv(s.accentHue, 0.5, 0.6));
        paintDome(p, at(0.7, 0.6), W * 0.14, H * 0.1, hsv(s.accentHue, 0.5, 0.6));
        // The minarets' feet are at 88%, where the terrace begins, so its tiles meet them without
        // a gap.
        paintMinaret(p, r.left() + W * 0.14, r.top() + H * 0.88, W * 0.05, H * 0.5, body.lighter(130),
                     s.night);
        paintMinaret(p, r.left() + W * 0.86, r.top() + H * 0.88, W * 0.05, H * 0.5, body.lighter(130),
                     s.night);
        // Lit windows.
        p.save();
        for (int i = 0; i < 9; ++i) {
            const QRectF w(r.left() + W * (0.24 + i * 0.06), r.top() + H * 0.7, W * 0.025, H * 0.06);
            p.setPen(Qt::NoPen);
            p.setBrush(s.night ? QColor(0xFFFFD878) : body.darker(160));
            p.drawPath(archPath(w));
        }
        p.restore();
        // The terrace in front: tiles, a balustrade of small arches and lamps, shrubs of different sizes.
        paintTiledFloor(p, QRectF(r.left(), r.top() + H * 0.88, W, H * 0.12), body.lighter(140),
                        hsv(s.accentHue, 0.4, 0.45), 12);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 14; ++i) {
            // The scene is split into 14 cells with a niche in the middle 60% of each. The niches
            // reach from 85.5% to 89%, across the terrace's back edge at 88%, and so hide that
            // line.
            const QRectF niche(r.left() + W * (i + 0.2) / 14, r.top() + H * 0.855, W * 0.6 / 14, H * 0.035);
            p.setPen(QPen(QColor(palette::gold).darker(120), 1));
            // The remainder of i by 3 gives three brightness steps, so neighbouring niches, and
            // the tiles cut from them, differ.
            p.setBrush(s.night ? QColor(0xFFFFD070).darker(100 + (i % 3) * 30)
                               : body.darker(120 + (i % 3) * 20));
            p.drawPath(archPath(niche));
        }
        p.restore();
        for (int i = 0; i < 6; ++i) {
            const double x = r.left() + W * (0.08 + i * 0.17 + rnd.uniform(-0.03, 0.03));
            paintCypress(p, x, r.top() + H * (0.96 + rnd.uniform(0, 0.03)), H * rnd.uniform(0.06, 0.12),
                         hsv(0.3 + rnd.uniform(0, 0.06), 0.6, 0.4));
        }
        // These palms stand at the very front and lean inwards, framing the scene.
        for (double fx : {0.04, 0.95})
            paintPalm(p, r.left() + fx * W, r.bottom(), H * 0.42, fx < 0.5 ? 0.08 : -0.08,
                      hsv(0.3, 0.6, 0.35));
        break;
    }
    case Kind::Tiling: {
        const std::array<QColor, 4> colors{hsv(s.hue, 0.7, 0.7), hsv(s.accentHue, 0.7, 0.85),
                                           hsv(s.hue + 0.5, 0.5, 0.9), hsv(s.hue + 0.1, 0.6, 0.25)};
        // With a width of 400 the cells are about 89, 73 or 62 for variants 0 to 2, and odd
        // variants are shifted by half a cell, so tilings differ in scale as well as colour.
        paintGirih(p, r, W / (4.5 + variant % 3), colors, 0.5 * (variant % 2));
        // A central medallion over the tiling.
        const QPointF c = at(0.5, 0.5);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient g(c, W * 0.22);
        g.setColorAt(0, colors[2].lighter(130));
        g.setColorAt(1, colors[0].darker(140));
        p.setPen(QPen(QColor(palette::gold), 3));
        p.setBrush(g);
        p.drawEllipse(c, W * 0.2, W * 0.2);
        p.restore();
        for (int i = 0; i < 3; ++i)
            paintStar(p, c, W * (0.16 - i * 0.045), i % 2 ? colors[1] : QColor(), QColor(palette::gold), 1.6);
        break;
    }
    case Kind::Calligraphy: {
        const std::array<QColor, 4> colors{hsv(s.hue, 0.6, 0.55), hsv(s.accentHue, 0.6, 0.7),
                                           hsv(s.hue + 0.5, 0.4, 0.8), hsv(s.hue, 0.5, 0.2)};
        // The tiling covers all of r and the panel is laid over its middle, so it shows as a
        // frame.
        paintGirih(p, r, W / 7, colors, 0);
        paintCalligraphy(p, QRectF(r.left() + W * 0.1, r.top() + H * 0.3, W * 0.8, H * 0.4),
                         kPhrases[std::size_t(variant) % kPhrases.size()], QColor(palette::ink),
                         QColor(palette::parchment));
        break;
    }
    case Kind::Arcade: {
        // Through the arches: a garden, a skyline or an oasis, one per variant.
        static constexpr std::array<Kind, 3> kViews{Kind::Skyline, Kind::Garden, Kind::Oasis};
        // Variant 0 looks out on a night view and the others on daylight, whatever s says. The hue
        // also drifts by 0.05 per variant, away from that of the wall.
        const Scheme outside{s.hue + 0.05 * variant, s.accentHue, variant == 0};
        const ViewPainter view = [&](QPainter& vp, const QRectF& a) {
            // A fresh generator with the same key is made for each opening, and the scene always
            // spans the full width of r. All openings therefore show parts of one continuous view;
            // sharing rnd would give each bay a different sky. It also keeps rnd itself untouched
            // by the view.
            Rand vr("arcade-view");
            paintScene(vp, QRectF(r.left(), a.top(), W, a.height() * 1.1),
                       kViews[std::size_t(variant) % kViews.size()], outside, vr, variant);
        };
        paintArcade(p, QRectF(r.left(), r.top(), W, H * 0.68), 3 + variant, stone, hsv(s.hue, 0.6, 0.45),
                    true, rnd, view);
        paintTiledFloor(p, QRectF(r.left(), r.top() + H * 0.68, W, H * 0.32), hsv(s.accentHue, 0.45, 0.75),
                        stone.darker(120), 8);
        // A carpet runner down the middle of the floor.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        // The runner widens from 16% of the scene's width at the back to 40% at the front to match
        // the floor's perspective, and its stars grow for the same reason.
        const QPolygonF runner({at(0.42, 0.7), at(0.58, 0.7), at(0.7, 1.0), at(0.3, 1.0)});
        p.setPen(QPen(QColor(palette::gold), 1.5));
        p.setBrush(hsv(s.accentHue + 0.5, 0.7, 0.45));
        p.drawPolygon(runner);
        for (int i = 0; i < 4; ++i)
            paintStar(p, at(0.5, 0.74 + i * 0.07), W * (0.015 + i * 0.006), QColor(palette::gold), QColor());
        p.restore();
        break;
    }
    case Kind::Fountain: {
        const std::array<QColor, 4> colors{hsv(s.hue, 0.65, 0.6), hsv(s.accentHue, 0.65, 0.8),
                                           hsv(s.hue + 0.5, 0.4, 0.85), hsv(s.hue, 0.5, 0.25)};
        paintGirih(p, QRectF(r.left(), r.top(), W, H * 0.55), W / 6, colors, 0.5);
        // The arch reaches down to 68%, but the floor painted next starts at 55% and covers its
        // feet, so it seems to stand behind the floor.
        paintArch(p, QRectF(r.left() + W * 0.18, r.top() + H * 0.06, W * 0.64, H * 0.62),
                  QColor(palette::gold), 4);
        paintTiledFloor(p, QRectF(r.left(), r.top() + H * 0.55, W, H * 0.45), stone, hsv(s.hue, 0.5, 0.55),
                        9);
        // A runner from the basin to the front, flanked by flower beds.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(palette::gold), 1.5));
        p.setBrush(hsv(s.accentHue + 0.5, 0.65, 0.5));
        // Starts at 80%, higher than the basin's lower edge, so that the fountain painted later
        // hides its back end and no gap shows between them.
        p.drawPolygon(QPolygonF({at(0.44, 0.8), at(0.56, 0.8), at(0.64, 1.0), at(0.36, 1.0)}));
        for (int i = 0; i < 3; ++i)
            paintStar(p, at(0.5, 0.85 + i * 0.055), W * (0.012 + i * 0.005), QColor(palette::gold), QColor());
        p.restore();
        paintFlowers(p, QRectF(r.left() + W * 0.03, r.top() + H * 0.86, W * 0.3, H * 0.1), rnd, s);
        paintFlowers(p, QRectF(r.left() + W * 0.67, r.top() + H * 0.86, W * 0.3, H * 0.1), rnd, s);
        paintFountain(p, at(0.5, 0.72), W * 0.6, stone.lighter(110), hsv(s.hue + 0.05, 0.6, 0.85));
        for (double fx : {0.1, 0.9})
            paintCypress(p, r.left() + fx * W, r.top() + H * 0.75, H * 0.45, hsv(0.34, 0.6, 0.4));
        break;
    }
    case Kind::Oasis: {
        paintSky(p, QRectF(r.left(), r.top(), W, H * 0.6), s, rnd);
        // The dunes start at 45% and their first crest lies near 53%, above the sky's lower edge
        // at 60%, so the two always overlap.
        paintDunes(p, QRectF(r.left(), r.top() + H * 0.45, W, H * 0.55), s, rnd);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient wg(0, r.top() + H * 0.7, 0, r.top() + H * 0.85);
        wg.setColorAt(0, hsv(0.52, 0.6, 0.8));
        wg.setColorAt(1, hsv(0.55, 0.7, 0.5));
        p.setPen(QPen(hsv(0.12, 0.4, 0.6), 2));
        p.setBrush(wg);
        p.drawEllipse(QRectF(r.left() + W * 0.2, r.top() + H * 0.72, W * 0.6, H * 0.14));
        p.restore();
        for (int i = 0; i < 5; ++i) {
            const double x = r.left() + W * (0.08 + i * 0.21 + rnd.uniform(-0.03, 0.03));
            // Even palms have their feet at 78% and odd ones at 90%, which sets them in two rows
            // round the pool.
            paintPalm(p, x, r.top() + H * (0.78 + (i % 2) * 0.12), H * rnd.uniform(0.35, 0.5),
                      rnd.uniform(-0.12, 0.12), hsv(0.3, 0.65, 0.4));
        }
        // A small domed shrine on the far dune.
        paintDome(p, at(0.62, 0.5), W * 0.09, H * 0.07, hsv(s.accentHue, 0.4, 0.8));
        p.fillRect(QRectF(r.left() + W * 0.575, r.top() + H * 0.5, W * 0.09, H * 0.05), stone);
        break;
    }
    case Kind::Lanterns: {
        // Lantern scenes are always at night outside, even if the picture's own scheme is a day
        // one.
        const Scheme night{s.hue, s.accentHue, true};
        const ViewPainter view = [&](QPainter& vp, const QRectF& a) {
            // Reseeded for each opening, as in the arcade scene, so that the four arches share one
            // skyline.
            Rand vr("lanterns-view");
            paintScene(vp, QRectF(r.left(), a.top(), W, a.height() * 1.05), Kind::Skyline, night, vr,
                       variant);
        };
        paintArcade(p, r, 4, hsv(s.hue, 0.4, 0.3), hsv(s.hue, 0.5, 0.2), false, rnd, view);
        for (int i = 0; i < 7; ++i) {
            const double x = r.left() + W * (0.08 + i * 0.14);
            // The remainder runs 0, 2, 1 and repeats, so in a height of 400 the chains are 60, 140
            // and 100 long. Neighbours never hang level, and no random draw is used.
            const double drop = H * (0.15 + 0.2 * ((i * 5) % 3) / 2.0);
            p.save();
            p.setPen(QPen(QColor(palette::gold).darker(120), 1));
            p.drawLine(QPointF(x, r.top()), QPointF(x, r.top() + drop));
            p.restore();
            paintLantern(p, QPointF(x, r.top() + drop), W * 0.05, hsv(s.accentHue + i * 0.09, 0.75, 0.9));
        }
        paintTiledFloor(p, QRectF(r.left(), r.top() + H * 0.75, W, H * 0.25), hsv(s.hue, 0.35, 0.5),
                        hsv(s.accentHue, 0.4, 0.4), 8);
        break;
    }
    case Kind::Window: {
        paintSky(p, r, s, rnd);
        // A lattice screen with an arched opening onto a garden skyline.
        const QRectF opening(r.left() + W * 0.22, r.top() + H * 0.12, W * 0.56, H * 0.78);
        p.save();
        p.setClipPath(archPath(opening), Qt::IntersectClip);
        // With a single opening there is nothing to keep in step, so the view uses the picture's
        // own generator.
        paintScene(p, opening, Kind::Skyline, s, rnd, variant);
        p.restore();
        QPainterPath wall;
        wall.addRect(r);
        // The wall is r minus the same arch that clips the view, so the lattice and the view meet
        // exactly. The gold arch painted last covers the joint.
        wall = wall.subtracted(archPath(opening));
        p.save();
        p.setClipPath(wall, Qt::IntersectClip);
        const std::array<QColor, 4> colors{hsv(0.07, 0.6, 0.45), hsv(0.08, 0.55, 0.6), hsv(0.1, 0.4, 0.75),
                                           hsv(0.06, 0.6, 0.25)};
        paintGirih(p, r, W / 8, colors, 0);
        p.restore();
        paintArch(p, opening, QColor(palette::gold), 4);
        break;
    }
    }
}

// Eleven schemes against nine kinds in drawPuzzlePicture means a kind gets a new scheme each time
// it returns: Garden appears at indices 0, 9 and 18 with schemes 0, 9 and 7. A list of nine would
// pair each kind with one scheme for good.
Scheme schemeFor(int index) {
    static constexpr std::array<Scheme, 11> kSchemes{{
        {0.58, 0.08, false},
        {0.62, 0.1, true},
        {0.52, 0.02, false},
        {0.7, 0.12, true},
        {0.45, 0.95, false},
        {0.6, 0.55, true},
        {0.55, 0.15, false},
        {0.66, 0.06, true},
        {0.5, 0.9, false},
        {0.62, 0.3, false},
        {0.72, 0.14, true},
    }};
    return kSchemes[std::size_t(index) % kSchemes.size()];
}

// ---- Puzzle pictures ------------------------------------------------------------------------------------

QImage drawPuzzlePicture(const PictureSpec& spec, PictureSet&) {
    // The index gives three choices: kind is n % 9, variant is n / 9 and scheme is n % 11. S111
    // has n = 10, so it is a Skyline of variant 1 in scheme 10.
    const int n = spec.number() - 101; // 0..21
    static constexpr std::array<Kind, 9> kKinds{Kind::Garden,   Kind::Skyline, Kind::Tiling,
                                                Kind::Arcade,   Kind::Oasis,   Kind::Fountain,
                                                Kind::Lanterns, Kind::Window,  Kind::Calligraphy};
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Seeding from the name gives each picture its own random details; renaming a picture changes
    // how it looks.
    Rand rnd(spec.name.toStdString());
    const Scheme s = schemeFor(n);
    paintScene(p, img.rect(), kKinds[std::size_t(n) % kKinds.size()], s, rnd, n / int(kKinds.size()));
    // The border goes over the finished scene, hiding whatever spilled to the edges.
    paintSceneBorder(p, img.rect(), s);
    return img;
}

// ---- Album photos ---------------------------------------------------------------------------------------

QImage drawAlbumPhoto(const PictureSpec& spec, PictureSet&) {
    // Used directly as an index into both tables below, so a wider album range needs more entries
    // in each. It is also the variant: S089 has n = 2 and becomes an arcade of five bays looking
    // out on an oasis by day.
    const int n = spec.number() - 87; // 0..4
    static constexpr std::array<Kind, 5> kKinds{Kind::Garden, Kind::Skyline, Kind::Arcade, Kind::Oasis,
                                                Kind::Fountain};
    static constexpr std::array<Scheme, 5> kSchemes{{{0.57, 0.1, false},
                                                     {0.64, 0.08, true},
                                                     {0.06, 0.12, true},
                                                     {0.58, 0.07, false},
                                                     {0.5, 0.96, false}}};
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rand rnd(spec.name.toStdString());
    paintScene(p, img.rect(), kKinds[std::size_t(n)], kSchemes[std::size_t(n)], rnd, n);
    // A photo's soft vignette.
    QRadialGradient v(QPointF(img.width() / 2.0, img.height() / 2.0), img.width() * 0.7);
    v.setColorAt(0.6, QColor(0, 0, 0, 0));
    v.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(img.rect(), v);
    return img;
}

// ---- Matching sets --------------------------------------------------------------------------------------

namespace M = layout::TTataboq2Form;

// The area of the set picture shown by the two cards of pair m (0..7): pieces 2m+1 (right) and 2m+2 (left).
QRectF pairArea(int m) {
    const QRect right = M::piece(2 * m + 1), left = M::piece(2 * m + 2);
    // QRect::bottomRight is one pixel short of the true edge, hence the added point; without it
    // the area would lose its last column and row.
    return QRectF(left.topLeft(), right.bottomRight() + QPoint(1, 1));
}

// One motif of a set, drawn across both cards of its pair: a ground of its own hue and the set's object.
void paintMotif(QPainter& p, const QRectF& a, int set, int m, Rand& rnd) {
    // Pairs are an eighth of the wheel apart, and sets are shifted by 0.037 so the same pair
    // differs between them. Set 2, pair 3 gives 0.03 + 0.375 + 0.074 = 0.479.
    const double hue = std::fmod(0.03 + m * 0.125 + set * 0.037, 1.0);
    const QColor ground = hsv(hue, 0.55, 0.55);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Flowers, dunes and fronds can reach beyond the pair, so this clip keeps them off the
    // neighbouring cards.
    p.setClipRect(a);
    QLinearGradient g(a.topLeft(), a.topRight());
    g.setColorAt(0, ground.darker(140));
    g.setColorAt(0.5, ground.lighter(125));
    g.setColorAt(1, ground.darker(150));
    p.fillRect(a, g);
    // A faint lattice of the motif's own pitch, so the two halves share a texture.
    paintStarLattice(p, a, 24 + m * 3, 0.22, hsv(hue + 0.5, 0.3, 1.0));
    const QPointF c = a.center();
    const double h = a.height(), w = a.width();
    // Two sets pass this on: the gardens take the accent hue for their flowers, and the palms take
    // the night flag, which darkens the dunes of pairs 1, 4 and 7.
    const Scheme s{hue, hue + 0.45, m % 3 == 1};
    switch (set) {
    case 0: { // gardens: a flower bed with trees whose kind and count change with the motif
        paintFlowers(p, QRectF(a.left() + w * 0.08, a.top() + h * 0.6, w * 0.84, h * 0.3), rnd, s);
        for (int i = 0; i < 2 + m % 3; ++i) {
            // Spreads the trees evenly from 15% to 85% of the width. The divisor is one less than
            // the count: pair 2 has four trees at 0.15, 0.38, 0.62 and 0.85.
            const double x = a.left() + w * (0.15 + i * 0.7 / (1 + m % 3));
            if (m % 2)
                paintCypress(p, x, a.top() + h * 0.66, h * 0.55, hsv(0.3 + m * 0.01, 0.6, 0.45));
            else
                paintPalm(p, x, a.top() + h * 0.66, h * 0.55, 0.05, hsv(0.3, 0.6, 0.45));
        }
        break;
    }
    case 1: // domes
        // The width has three steps and the height four, which together repeat only after twelve,
        // so the eight domes all differ in shape.
        paintDome(p, QPointF(c.x(), a.bottom() - h * 0.12), w * (0.35 + 0.05 * (m % 3)),
                  h * (0.5 + 0.05 * (m % 4)), hsv(hue + 0.5, 0.5, 0.8));
        paintMinaret(p, a.left() + w * 0.18, a.bottom() - h * 0.05, w * 0.04, h * 0.55, hsv(hue, 0.2, 0.85),
                     false);
        paintMinaret(p, a.right() - w * 0.18, a.bottom() - h * 0.05, w * 0.04, h * 0.55, hsv(hue, 0.2, 0.85),
                     false);
        // The ground strip comes last because it has to cover the minarets' feet, which reach
        // below its top edge.
        p.fillRect(QRectF(a.left(), a.bottom() - h * 0.12, w, h * 0.12), hsv(hue, 0.3, 0.35));
        break;
    case 2: // stars: an n-pointed rosette spanning the pair
        for (int i = 0; i < 3; ++i)
            paintStar(p, c, h * (0.46 - i * 0.13), i == 1 ? hsv(hue + 0.5, 0.6, 0.9) : QColor(),
                      QColor(palette::gold), 2.0);
        // One star per card, growing from 0.18 of the height for pair 0 to 0.32 for pair 7.
        for (double fx : {0.18, 0.82})
            paintStar(p, QPointF(a.left() + w * fx, c.y()), h * (0.18 + 0.02 * m), hsv(hue + 0.25, 0.6, 0.9),
                      QColor(palette::gold));
        break;
    case 3: // lanterns: a row of lanterns of the motif's colours
        for (int i = 0; i < 3; ++i) {
            const double x = a.left() + w * (0.2 + i * 0.3);
            p.setPen(QPen(QColor(palette::gold), 1));
            // The chain ends where the lantern below starts; both use the same expression and must
            // change together. The middle lantern hangs 0.1 of the height lower.
            p.drawLine(QPointF(x, a.top()), QPointF(x, a.top() + h * 0.12 + (i % 2) * h * 0.1));
            paintLantern(p, QPointF(x, a.top() + h * 0.12 + (i % 2) * h * 0.1), h * 0.24,
                         hsv(hue + 0.5 + i * 0.06, 0.75, 0.95));
        }
        break;
    case 4: // calligraphy: a different phrase on each pair
        paintCalligraphy(p, a.adjusted(w * 0.06, h * 0.14, -w * 0.06, -h * 0.14), kPhrases[std::size_t(m)],
                         QColor(palette::ink), hsv(hue, 0.18, 0.97));
        break;
    case 5: // fountains
        paintTiledFloor(p, QRectF(a.left(), a.top() + h * 0.55, w, h * 0.45), hsv(hue, 0.3, 0.8),
                        hsv(hue + 0.5, 0.4, 0.5), 8);
        // Odd pairs get trees and even pairs lanterns, which helps to tell apart fountains of the
        // same width, such as those of pairs 0 and 4 by their colours and 0 and 1 by their sides.
        if (m % 2) {
            for (double fx : {0.1, 0.9})
                paintCypress(p, a.left() + w * fx, a.top() + h * 0.85, h * 0.7, hsv(0.33, 0.6, 0.42));
        } else {
            for (double fx : {0.12, 0.88})
                paintLantern(p, QPointF(a.left() + w * fx, a.top() + 4), h * 0.16, hsv(hue + 0.5, 0.7, 0.95));
        }
        paintFountain(p, QPointF(c.x(), a.top() + h * 0.8), w * (0.32 + 0.03 * (m % 4)),
                      hsv(0.09, 0.25, 0.85), hsv(0.5 + 0.02 * m, 0.6, 0.85));
        break;
    case 6: // arches: an arcade of 2..5 bays
        paintArcade(p, a.adjusted(w * 0.04, h * 0.08, -w * 0.04, 0), 2 + m % 4, hsv(hue, 0.25, 0.8),
                    hsv(hue + 0.5, 0.5, 0.5), m % 2 == 0, rnd);
        break;
    case 7: { // tiles: a star tiling in the motif's colours
        const std::array<QColor, 4> colors{hsv(hue, 0.7, 0.75), hsv(hue + 0.33, 0.6, 0.85),
                                           hsv(hue + 0.66, 0.5, 0.9), hsv(hue, 0.6, 0.25)};
        // The tiling scales with the height, at 1.6, 2.0 or 2.4 cells per card, and moves a
        // quarter of a cell further with each pair.
        paintGirih(p, a, h / (1.6 + (m % 3) * 0.4), colors, 0.25 * m);
        break;
    }
    default: // palms: an oasis with its own number of palms
        paintDunes(p, QRectF(a.left(), a.top() + h * 0.5, w, h * 0.5), s, rnd);
        for (int i = 0; i < 2 + m % 3; ++i)
            paintPalm(p, a.left() + w * (0.15 + i * 0.7 / (1 + m % 3)), a.bottom() - h * 0.08, h * 0.58,
                      (i % 2 ? 0.08 : -0.08), hsv(0.3, 0.65, 0.45));
        break;
    }
    // A gold frame round the whole pair, set in by 1 pixel so that its 2 pixel line stays inside
    // the clip.
    p.setPen(QPen(QColor(palette::gold), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(a.adjusted(1, 1, -1, -1));
    p.restore();
}

QImage drawMatchingSet(const PictureSpec& spec, PictureSet&) {
    const int set = spec.number() - 71; // 0..8
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // One generator serves all eight pairs in turn, so an added draw in one pair changes the
    // random details of those after it.
    Rand rnd(spec.name.toStdString());
    // This colour stays visible wherever no pair area covers the picture.
    p.fillRect(img.rect(), QColor(palette::nightBlue));
    for (int m = 0; m < 8; ++m)
        paintMotif(p, pairArea(m), set, m, rnd);
    return img;
}

} // namespace

// The number ranges here match the offsets 101, 87 and 71 subtracted in the three functions, so
// both must change together. Puzzle tables wrap round if the range grows, but the album tables are
// indexed without a check.
ZC_PICTURE_RECIPES("S101", "S122", drawPuzzlePicture);
ZC_PICTURE_RECIPES("S087", "S091", drawAlbumPhoto);
ZC_PICTURE_RECIPES("S071", "S079", drawMatchingSet);

} // namespace zc::pictures
