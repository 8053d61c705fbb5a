/*
 * Paints a shared look for pictures and frame strips: tinted grounds, star ornament, plates,
 * parchment and captions, all built from one palette and an accent chosen by section.
 * drawGenericPicture ties it together: it maps the screen class to a section, then composes the
 * smaller painters on a fresh image, or hands drawStrip a callback that paints one frame at a
 * time. Arabic text goes from UTF-8 to shaped glyph bytes, then to private-use characters, and
 * ends, like the English, in one routine that shrinks it to the width. Apart from a mutex-guarded
 * set of loaded font folders, nothing kept here changes between calls. loadFonts has to run before
 * glyph text is drawn, because the glyph fonts are looked up by family name.
 */
#include "pictures/theme.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>
#include <set>
#include <stdexcept>

#include "text/cp1256.h"
#include "text/unicode_text.h"

namespace zc::pictures {

namespace {

constexpr double kPi = std::numbers::pi;

// Interpolates each channel, alpha included, in a straight line: t = 0 gives a, t = 1 gives b. t
// is not clamped, so callers must keep it within 0..1. Night blue (15, 35, 64) and deep teal (14,
// 74, 82) at 0.6 give about (14, 58, 75).
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Replaces the alpha instead of scaling it; a caller that wants to keep a colour's own
// transparency must multiply it in first, as paintGlow does.
QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

// FNV-1a: stable across runs and platforms, unlike std::hash.
std::uint32_t stableHash(std::string_view key) {
    std::uint32_t h = 2166136261u;
    // The bytes must be read as unsigned: a signed char above 0x7F would sign-extend and flip the
    // upper bits of h, giving another hash on platforms where char is signed.
    for (unsigned char c : key) {
        h ^= c;
        // Unsigned overflow wraps modulo 2^32, which the hash relies on.
        h *= 16777619u;
    }
    return h;
}

// Walks 16 corners around c, alternating outer points and inner corners. The sides of a square
// with corner distance R lie R·cos 45° from the centre, and two such squares turned by 45° cross
// at that distance divided by cos 22.5°. For radius 10 the inner corners therefore sit at about
// 7.65.
QPainterPath starPath(QPointF c, double radius) {
    // Two overlapping squares: outer points every 45°, inner corners between them.
    const double inner = radius * std::cos(kPi / 4) / std::cos(kPi / 8);
    QPainterPath path;
    for (int i = 0; i < 16; ++i) {
        // Starts straight up, since y grows downwards, and turns 22.5° per step. Even steps fall
        // on multiples of 45°, so there are outer points exactly right, below and on the
        // diagonals; paintStarLattice attaches its bands there.
        const double a = -kPi / 2 + i * kPi / 8;
        const double r = (i % 2 == 0) ? radius : inner;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0) path.moveTo(pt);
        else path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Takes 28% of the shorter side, held between 2 and 12 pixels: a side of 38 gives 10.64, and from
// about 43 pixels up the radius stays at 12.
double defaultRadius(const QRectF& r) { return std::clamp(std::min(r.height(), r.width()) * 0.28, 2.0, 12.0); }

}  // namespace

Accent accent(Section section) {
    switch (section) {
    case Section::Book: return {QColor(palette::gold), QColor(palette::lightGold)};
    case Section::Sayings: return {QColor(palette::emerald), QColor(0xFF7FD1AE)};
    case Section::Oasis: return {QColor(palette::turquoise), QColor(palette::sand)};
    case Section::About: return {QColor(palette::silverBlue), QColor(0xFFDCE6F0)};
    // Shell has no case of its own colours and falls through to the final return, which also
    // covers a value outside the enum.
    case Section::Shell: break;
    }
    return {QColor(palette::gold), QColor(palette::turquoise)};
}

Section sectionOf(const QString& screenClass) {
    static const std::pair<const char*, Section> kTable[] = {
        {"TZerbinForm", Section::Book},          {"TEmamKavrelForm", Section::Sayings},
        {"TTitlesForm", Section::Sayings},       {"TMaQeelForm", Section::Sayings},
        {"TVahaForm", Section::Oasis},           {"TStoryForm", Section::Oasis},
        {"TElmeeForm", Section::Oasis},          {"TJustListForm", Section::Oasis},
        {"TTataboq1Form", Section::Oasis},       {"TTataboq2Form", Section::Oasis},
        {"TKnowPersonsForm", Section::Oasis},    {"TTarkeebForm", Section::Oasis},
        {"TTartibForm", Section::Oasis},         {"TGuessNumberForm", Section::Oasis},
        {"TAlbumForm", Section::Oasis},          {"TDialogForm", Section::Oasis},
        {"TAboutTolvaneForm", Section::About},   {"TAboutProgramForm", Section::About},
    };
    // The comparison is exact and case-sensitive. A new screen class needs a row here, or it
    // silently gets the Shell accent.
    for (const auto& [name, section] : kTable)
        if (screenClass == QLatin1String(name)) return section;
    return Section::Shell;
}

// ---- Pictures and strips ----------------------------------------------------------------------------------

QImage newPicture(const PictureSpec& spec) {
    // RGB32 stores no transparency, so translucent paint blends with the ground and the finished
    // picture stays opaque.
    QImage img(spec.width, spec.height, QImage::Format_RGB32);
    // A new QImage has undefined pixels; without the fill, areas a recipe leaves unpainted would
    // show garbage.
    img.fill(QColor(palette::nightBlue));
    return img;
}

QImage drawStrip(const PictureSpec& spec, const FrameDrawer& frame) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    // Set once before the loop: save and restore carry the hints into each frame.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF cell(0, 0, spec.frameWidth, spec.frameHeight);
    for (int k = 0; k < spec.frames; ++k) {
        // Each frame starts from the same saved state. Without the matching restore the offsets
        // would add up, and a pen, clip or opacity set by the callback would leak into the next
        // frame.
        p.save();
        // Frames lie side by side from the left: with a frame width of 140, frame 2 starts at x =
        // 280.
        p.translate(k * spec.frameWidth, 0);
        // The clip comes after the translation because it is given in frame coordinates. It stops
        // glows and wide pens from spilling into neighbouring frames.
        p.setClipRect(cell);
        frame(p, cell, k);
        p.restore();
    }
    return img;
}

double smoothStep(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The C++ standard fixes the number sequence of mt19937 for a given seed, but not the results of
// its distribution classes. Taking raw values with %, as paintScreenBackground does, avoids that
// difference between libraries.
std::mt19937 seededRng(std::string_view key) { return std::mt19937(stableHash(key)); }

// ---- Grounds and ornament ---------------------------------------------------------------------------------

void paintBackdrop(QPainter& p, const QRectF& r, Section section) {
    p.save();
    const QColor tint = accent(section).primary;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, mix(QColor(palette::nightBlue), tint, 0.06));
    // The middle stop carries no section tint; the accent shows only faintly towards the top and
    // bottom.
    g.setColorAt(0.55, mix(QColor(palette::nightBlue), QColor(palette::deepTeal), 0.55));
    g.setColorAt(1.0, mix(QColor(palette::deepTeal), tint, 0.10));
    p.fillRect(r, g);
    // A soft vignette keeps the eye in the middle of the screen.
    QRadialGradient v(r.center(), std::hypot(r.width(), r.height()) * 0.6);
    // The gradient radius is 0.6 of the diagonal while the corners are 0.5 of it away, so they
    // fall at about 0.83 of the gradient. Their alpha is thus near 66, and the full 110 of the
    // last stop is not reached inside r.
    v.setColorAt(0.0, QColor(0, 0, 0, 0));
    v.setColorAt(0.7, QColor(0, 0, 0, 30));
    v.setColorAt(1.0, QColor(0, 0, 0, 110));
    p.fillRect(r, v);
    p.restore();
}

void paintStar(QPainter& p, QPointF c, double radius, const QColor& fill, const QColor& line, double lineWidth) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = starPath(c, radius);
    // A default-constructed QColor is invalid, which is how callers switch off the fill or the
    // outline. The outline comes second so that the fill does not cover its inner half.
    if (fill.isValid()) p.fillPath(path, fill);
    if (line.isValid()) p.strokePath(path, QPen(line, lineWidth));
    p.restore();
}

// Repeats one tile from r's top-left corner. Each star draws only the bands to its right and
// below, so no band is drawn twice; drawing one again would make it look stronger at low opacity.
// cell must be positive, since the tile counts divide by it.
void paintStarLattice(QPainter& p, const QRectF& r, double cell, double opacity, const QColor& line) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Intersecting keeps a clip the caller already set, such as the frame clip of drawStrip;
    // replacing it would let the lattice run into other frames.
    p.setClipRect(r, Qt::IntersectClip);
    // Multiplies with the painter's present opacity, so a lattice inside a faded drawing fades
    // with it.
    p.setOpacity(p.opacity() * opacity);
    const double starR = cell * 0.34;
    // The 1.5 pixel floor takes over for cells under about 33 pixels and keeps the double lines
    // apart. A cell of 56 gives stars of radius 19.04 and a half width of 2.52.
    const double band = std::max(1.5, cell * 0.045);  // half the width of an interlaced band
    QPen pen(line, 1.0);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Deliberately overshoots, and the clip trims the rest. A width of 800 with a cell of 56 gives
    // ceil(14.29) + 1 = 16, and the inclusive loop then draws 17 stars per row.
    const int cols = int(std::ceil(r.width() / cell)) + 1;
    const int rows = int(std::ceil(r.height() / cell)) + 1;
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= cols; ++i) {
            const QPointF c(r.left() + i * cell, r.top() + j * cell);
            p.drawPath(starPath(c, starR));
            p.drawPath(starPath(c, starR - band * 2));
            // Bands from the star's right and lower points to the next stars, as double lines.
            for (int s : {-1, 1}) {
                // Runs from this star's right point to the left point of the next, a gap of cell −
                // 2·starR, or 0.32 of the cell. It depends on the star radius staying below half
                // the cell.
                p.drawLine(QPointF(c.x() + starR, c.y() + s * band), QPointF(c.x() + cell - starR, c.y() + s * band));
                p.drawLine(QPointF(c.x() + s * band, c.y() + starR), QPointF(c.x() + s * band, c.y() + cell - starR));
            }
            // A small lozenge in the middle of each cell where the diagonal bands cross.
            const QPointF m(c.x() + cell / 2, c.y() + cell / 2);
            const double d = cell * 0.16;
            QPolygonF lozenge({QPointF(m.x(), m.y() - d), QPointF(m.x() + d, m.y()), QPointF(m.x(), m.y() + d),
                               QPointF(m.x() - d, m.y())});
            p.drawPolygon(lozenge);
            // Offset in x and y of a star's diagonal points. The four lines below join the stars
            // at the tile's corners to the midpoints of the lozenge's sides, which lie d/2 from
            // its centre on both axes.
            const double a = starR * std::cos(kPi / 4);
            p.drawLine(QPointF(c.x() + a, c.y() + a), QPointF(m.x() - d / 2, m.y() - d / 2));
            p.drawLine(QPointF(c.x() + cell - a, c.y() + a), QPointF(m.x() + d / 2, m.y() - d / 2));
            p.drawLine(QPointF(c.x() + a, c.y() + cell - a), QPointF(m.x() - d / 2, m.y() + d / 2));
            p.drawLine(QPointF(c.x() + cell - a, c.y() + cell - a), QPointF(m.x() + d / 2, m.y() + d / 2));
        }
    }
    p.restore();
}

QPainterPath archPath(const QRectF& r) {
    const double w = r.width();
    // The arch takes at most 60% of the height, and in tall shapes 62% of the width, so that a
    // tall niche gets longer legs instead of a stretched arch. For 512 by 492 the choice is
    // between 295.2 and 317.4, and the curve starts 295.2 below the top.
    const double spring = r.top() + std::min(r.height() * 0.6, w * 0.62);  // where the legs turn into the arch
    const double cx = r.center().x();
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), spring);
    // The first control point is straight above the leg, so leg and curve meet without a kink. The
    // last one lies below and beside the apex, so the two halves arrive at a slope and form a
    // point.
    path.cubicTo(QPointF(r.left(), spring - w * 0.38), QPointF(cx - w * 0.2, r.top() + w * 0.08), QPointF(cx, r.top()));
    path.cubicTo(QPointF(cx + w * 0.2, r.top() + w * 0.08), QPointF(r.right(), spring - w * 0.38), QPointF(r.right(), spring));
    // The path stays open at the bottom: a stroke shows no base line, while filling or clipping
    // closes it implicitly.
    path.lineTo(r.right(), r.bottom());
    return path;
}

void paintArch(QPainter& p, const QRectF& r, const QColor& line, double width) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // The miter join keeps the apex sharp where the two curves meet.
    p.setPen(QPen(line, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(archPath(r));
    const double gap = width * 2.5 + 1;
    p.setPen(QPen(withAlpha(line, 0.55), std::max(1.0, width * 0.5)));
    // Only the top and sides move in, by 6 pixels for a width of 2; the bottom stays, so both
    // outlines end on the same line.
    p.drawPath(archPath(r.adjusted(gap, gap, -gap, 0)));
    p.restore();
}

void paintBorder(QPainter& p, const QRectF& r, Section section, double inset) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor gold(palette::gold);
    const QRectF outer = r.adjusted(inset, inset, -inset, -inset);
    const QRectF inner = outer.adjusted(5, 5, -5, -5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(gold, 0.85), 1.4));
    p.drawRect(outer);
    p.setPen(QPen(withAlpha(accent(section).primary, 0.6), 1.0));
    p.drawRect(inner);
    // The stars come last and are filled with the ground colour, which hides the corner of the
    // outer frame behind them.
    for (const QPointF& c : {outer.topLeft(), outer.topRight(), outer.bottomLeft(), outer.bottomRight()})
        paintStar(p, c, 6.5, QColor(palette::nightBlue), gold, 1.2);
    p.restore();
}

void paintScreenBackground(QPainter& p, const QRectF& r, Section section, std::string_view key) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The backdrop is opaque and has to come first; the border goes last so that its lines stay
    // clear of the lattice.
    paintBackdrop(p, r, section);
    // The suffix gives the lattice its own number stream, so another use of the same picture name
    // can vary independently.
    std::mt19937 rng = seededRng(std::string(key) + "/lattice");
    // Picks a pitch of 56, 60, 64, 68 or 72 pixels.
    const double cell = 56 + double(rng() % 5) * 4;
    const QPointF shift(double(rng() % 100) / 100 * cell, double(rng() % 100) / 100 * cell);
    // Moves the lattice origin up and left by less than one cell, then extends the far sides by
    // the same amount so the right and bottom edges stay covered. With a shift of 20, the span
    // 0..800 becomes −20..780 and then −20..800. Paint can therefore land left of and above r,
    // which the image edge cuts off when r is the whole picture.
    paintStarLattice(p, r.translated(-shift).adjusted(0, 0, shift.x(), shift.y()), cell, 0.09);
    paintBorder(p, r, section);
    p.restore();
}

// ---- Buttons and panes ------------------------------------------------------------------------------------

void paintGlow(QPainter& p, const QRectF& r, const QColor& color, double spread, double radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // At least three layers, even for a tiny spread, so the falloff does not turn into a single
    // hard edge.
    const int steps = std::max(3, int(spread));
    for (int i = steps; i >= 1; --i) {
        const double t = double(i) / steps;  // 1 = outermost, faintest
        const double grow = spread * t;
        // Alphas of the nested layers add up towards the middle. With 10 steps the outermost layer
        // has 0.02 and the innermost about 0.17, each scaled by the colour's own alpha. Every
        // layer also covers r itself, so an object meant to stand in front of its glow must be
        // painted afterwards.
        p.setBrush(withAlpha(color, color.alphaF() * (0.18 * (1 - t) * (1 - t) + 0.02)));
        // The corner radius grows with the rectangle, which keeps the layers' corners concentric.
        p.drawRoundedRect(r.adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
    }
    p.restore();
}

void paintPlate(QPainter& p, const QRectF& rect, PlateState state, Section section, double radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const Accent acc = accent(section);
    // The half-pixel inset centres thin outlines on pixels instead of between them.
    QRectF r = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    // Shifts fill, shadow and outline together, slightly past rect's right and bottom edges. The
    // generic strips inset their plates by one pixel, which leaves room for this, and paintButton
    // moves its caption by the same amount.
    if (state == PlateState::Pressed) r.translate(1, 1);
    const double rad = radius < 0 ? defaultRadius(r) : radius;
    const QColor base = mix(QColor(palette::nightBlue), QColor(palette::deepTeal), 0.6);
    QColor top, bottom, outline;
    double outlineWidth = 1.2;
    switch (state) {
    case PlateState::Rest:
        // The arguments are percentages applied to the HSV value: lighter(118) multiplies it by
        // 1.18, darker(125) divides it by 1.25.
        top = mix(base, acc.primary, 0.12).lighter(118);
        bottom = base.darker(125);
        outline = QColor(palette::gold);
        break;
    case PlateState::Hover:
        top = mix(base, acc.primary, 0.16).lighter(175);
        bottom = mix(base, acc.primary, 0.1).lighter(125);
        outline = QColor(palette::lightGold);
        outlineWidth = 1.6;
        break;
    case PlateState::Pressed:
        // The pressed gradient is reversed, dark above and lighter below, so the plate reads as
        // sunk where the other states look raised.
        top = base.darker(170);
        bottom = mix(base, acc.primary, 0.15).darker(115);
        outline = QColor(palette::gold).darker(125);
        break;
    }
    if (state == PlateState::Hover) {
        const double room = std::min({rect.width(), rect.height()}) * 0.12;
        // The glow starts inside the plate and spreads 1.5 times as far as it was drawn in, so
        // about half of room shows outside. On a 140 by 39 plate room is 4.68, the spread 7.02 and
        // the visible rim about 2.3 pixels. It must precede the plate, whose opaque fill covers
        // the rest.
        paintGlow(p, r.adjusted(room, room, -room, -room), acc.secondary, std::max(2.0, room * 1.5), rad);
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, rad, rad);
    if (state == PlateState::Pressed) {
        // Inner shadow along the top and left edges: the plate sits below the surface.
        QLinearGradient s(r.topLeft(), r.topLeft() + QPointF(0, std::min(8.0, r.height() / 2)));
        // The shade varies only vertically and fades out after 8 pixels, or after half the height
        // on plates lower than 16.
        s.setColorAt(0, QColor(0, 0, 0, 120));
        s.setColorAt(1, QColor(0, 0, 0, 0));
        p.setBrush(s);
        p.drawRoundedRect(r, rad, rad);
    } else if (r.height() >= 10) {
        // A fine highlight just inside the top edge.
        p.setPen(QPen(withAlpha(Qt::white, state == PlateState::Hover ? 0.35 : 0.18), 1.0));
        p.setBrush(Qt::NoBrush);
        const double in = std::min(3.0, rad);
        // Stops one corner radius short of each side, since a longer line would stick out past the
        // rounded corners.
        p.drawLine(QPointF(r.left() + rad, r.top() + 1.5), QPointF(r.right() - rad, r.top() + 1.5));
        (void)in;
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, outlineWidth));
    // The outline is drawn last so that neither fill, shadow nor highlight covers it.
    p.drawRoundedRect(r, rad, rad);
    p.restore();
}

void paintExitButton(QPainter& p, const QRectF& rect, PlateState state, double phase) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor gold(palette::gold), light(palette::lightGold);
    // The tile fills its square, so the frames of the button replace the resting look without a seam.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(palette::nightBlue).darker(state == PlateState::Pressed ? 150 : 120));
    p.drawRoundedRect(rect, 3, 3);
    QRectF r = rect.adjusted(1.5, 1.5, -1.5, -1.5);
    if (state == PlateState::Pressed) r.translate(0.8, 0.8);
    const QPointF c = r.center();
    const double radius = std::min(r.width(), r.height()) / 2;
    if (state == PlateState::Hover) {
        QRadialGradient g(c, radius);
        g.setColorAt(0, withAlpha(light, 0.55));
        g.setColorAt(0.7, withAlpha(gold, 0.25));
        g.setColorAt(1, withAlpha(gold, 0.0));
        p.setBrush(g);
        p.drawEllipse(c, radius, radius);
    }
    const double ring = std::max(1.0, radius * 0.12);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(state == PlateState::Hover ? light : (state == PlateState::Pressed ? gold.darker(130) : gold), ring));
    // A pen straddles its path, so the radius is cut by half the ring to keep the outer edge at
    // radius. In a 40 pixel square, radius is 18.5, the ring 2.22 wide and the ellipse drawn at
    // 17.39.
    p.drawEllipse(c, radius - ring / 2, radius - ring / 2);
    // The inner save limits the translation and rotation to the star. Moving the origin to c makes
    // the star turn about its own centre; the cross below uses untranslated coordinates and must
    // stay upright, so it needs the restore first.
    p.save();
    p.translate(c);
    p.rotate(phase * 45.0);
    const QColor starLine = state == PlateState::Pressed ? gold.darker(140) : (state == PlateState::Hover ? light : gold);
    // Outside hover the star gets an invalid fill and is outline only, letting the tile show
    // through.
    paintStar(p, QPointF(0, 0), radius * 0.66, state == PlateState::Hover ? withAlpha(gold, 0.35) : QColor(), starLine,
              std::max(0.8, radius * 0.07));
    p.restore();
    const double x = radius * 0.26;
    p.setPen(QPen(state == PlateState::Pressed ? QColor(palette::parchmentEdge).darker(130) : QColor(palette::parchment),
                  std::max(1.2, radius * 0.14), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - x, c.y() - x), QPointF(c.x() + x, c.y() + x));
    p.drawLine(QPointF(c.x() - x, c.y() + x), QPointF(c.x() + x, c.y() - x));
    p.restore();
}

void paintButton(QPainter& p, const QRectF& r, PlateState state, Section section, std::string_view arabicUtf8,
                 const QString& english, double arabicPixelSize) {
    paintPlate(p, r, state, section);
    QRectF text = r.adjusted(6, 1, -6, -1);
    // Follows the one-pixel shift of paintPlate, so caption and plate move as one.
    if (state == PlateState::Pressed) text.translate(1, 1);
    // Below this height the English line would be too small to read; the Arabic stands alone.
    drawCaption(p, text, arabicUtf8, r.height() >= 32 ? english : QString(), captionColor(state), arabicPixelSize);
}

QColor captionColor(PlateState state) {
    switch (state) {
    case PlateState::Hover: return QColor(0xFFFFF6DC);
    case PlateState::Pressed: return QColor(palette::gold);
    case PlateState::Rest: break;
    }
    return QColor(palette::parchment);
}

void paintParchment(QPainter& p, const QRectF& rect, double radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) * 0.55);
    g.setColorAt(0.0, QColor(palette::parchment));
    // Two equal stops keep the parchment flat out to about 41% of the diagonal from the centre, so
    // shading stays out of the middle where text is read. Corners, at 50%, are roughly 64% of the
    // way to the edge colour.
    g.setColorAt(0.75, QColor(palette::parchment));
    g.setColorAt(1.0, QColor(palette::parchmentEdge));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(palette::gold).darker(115), 1.0));
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

QRectF paintPanel(QPainter& p, const QRectF& rect, Section section, double margin) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, mix(QColor(palette::nightBlue), accent(section).primary, 0.12));
    g.setColorAt(1, QColor(palette::deepTeal).darker(140));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, 8, 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(palette::gold), 1.4));
    p.drawRoundedRect(r, 8, 8);
    p.setPen(QPen(withAlpha(accent(section).primary, 0.7), 1.0));
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 6, 6);
    // Measured from the caller's rect, not from the half-pixel inset r. The accent line lies about
    // 3.5 pixels in, so a margin of 4 or less lets the parchment cover it.
    const QRectF inside = rect.adjusted(margin, margin, -margin, -margin);
    paintParchment(p, inside, 5);
    p.restore();
    return inside;
}

// ---- Text ---------------------------------------------------------------------------------------------------

void loadFonts(const std::filesystem::path& dir) {
    static std::mutex mutex;
    static std::set<std::filesystem::path> loaded;
    // Held during the whole load, so a second thread asking for the same folder waits until its
    // fonts are registered instead of returning early.
    std::lock_guard lock(mutex);
    // Folders are compared as written, so two spellings of one folder count as different and load
    // twice.
    if (loaded.count(dir)) return;
    for (const char* file : {"TolvaneT.ttf", "TOthmani.TTF", "TAHOMA.TTF"}) {
        const std::filesystem::path path = dir / file;
        if (QFontDatabase::addApplicationFont(QString::fromStdString(path.string())) < 0)
            throw std::runtime_error("cannot load the font " + path.string());
    }
    // Recorded only once all three fonts are in. After an exception a later call tries the folder
    // again from the first file.
    loaded.insert(dir);
}

QFont glyphFont(GlyphFace face, double pixelSize) {
    QFont f(face == GlyphFace::Othmani ? QStringLiteral("TolvaneOthmani") : QStringLiteral("TolvaneTahoma"));
    // Qt takes whole pixel sizes above zero, so the size is rounded and kept at 1 or more; 17.6
    // becomes 18.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    // Glyph codes live in the private use area: another font must never stand in for a missing one.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferAntialias));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont englishFont(double pixelSize, bool bold) {
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    // Unlike glyphFont, this leaves font merging on, so a character Tahoma lacks may come from
    // another font.
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QString glyphString(std::string_view glyphBytes) {
    QString s;
    s.reserve(int(glyphBytes.size()));
    // Reading the bytes as unsigned matters here: 0xC8 must become U+F0C8, while a signed char
    // would give −56 and land on U+EFC8.
    for (unsigned char b : glyphBytes) s.append(QChar(char16_t(0xF000 + b)));
    return s;
}

// The result is already shaped and in display order; it goes to drawGlyphs, not through this
// function or drawArabic a second time.
std::string arabicGlyphs(std::string_view utf8) { return text::glyphsFromUnicode(text::decodeUtf8(utf8)); }

namespace {

// Draws `s` in `font`, shrinking the font until the text fits r's width; the text is laid out left to right as
// one run so glyph text keeps its display order.
void drawFitted(QPainter& p, const QRectF& r, const QString& s, QFont font, const QColor& color, Qt::Alignment align) {
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    // Shrinks one pixel at a time and stops at 6. Only the width is tested, and text still too
    // wide at 6 runs over the edges because clipping is off. The font must carry a pixel size, as
    // those from glyphFont and englishFont do.
    int px = font.pixelSize();
    while (px > 6 && QFontMetricsF(font).horizontalAdvance(s) > r.width()) font.setPixelSize(--px);
    p.setFont(font);
    p.setPen(color);
    p.setLayoutDirection(Qt::LeftToRight);
    p.drawText(r, int(align) | Qt::TextSingleLine | Qt::TextDontClip, s);
    p.restore();
}

}  // namespace

void drawGlyphs(QPainter& p, const QRectF& r, std::string_view glyphBytes, GlyphFace face, double pixelSize,
                const QColor& color, Qt::Alignment align) {
    drawFitted(p, r, glyphString(glyphBytes), glyphFont(face, pixelSize), color, align);
}

void drawArabic(QPainter& p, const QRectF& r, std::string_view utf8, double pixelSize, const QColor& color,
                Qt::Alignment align, GlyphFace face) {
    drawGlyphs(p, r, arabicGlyphs(utf8), face, pixelSize, color, align);
}

void drawEnglish(QPainter& p, const QRectF& r, const QString& text, double pixelSize, const QColor& color,
                 Qt::Alignment align, bool bold) {
    drawFitted(p, r, text, englishFont(pixelSize, bold), color, align);
}

void drawCaption(QPainter& p, const QRectF& r, std::string_view arabicUtf8, const QString& english, const QColor& color,
                 double arabicPixelSize) {
    if (english.isEmpty()) {
        drawArabic(p, r, arabicUtf8, arabicPixelSize, color);
        return;
    }
    // The English line is 55% of the Arabic size but at least 8 pixels. For Arabic at 16 it is
    // 8.8, and the block is 18.4 + 10.56 = 28.96 high, which just fits the 30 pixels paintButton
    // leaves on a 32 pixel plate.
    const double englishPx = std::max(8.0, arabicPixelSize * 0.55);
    const double total = arabicPixelSize * 1.15 + englishPx * 1.2;
    // Centres the two lines as one block; if they are taller than r, they overhang equally above
    // and below.
    const double top = r.top() + (r.height() - total) / 2;
    drawArabic(p, QRectF(r.left(), top, r.width(), arabicPixelSize * 1.15), arabicUtf8, arabicPixelSize, color);
    drawEnglish(p, QRectF(r.left(), top + arabicPixelSize * 1.15, r.width(), englishPx * 1.2), english, englishPx,
                withAlpha(color, 0.8));
}

// ---- Generic pictures ---------------------------------------------------------------------------------------

QImage drawGenericPicture(const PictureSpec& spec) {
    const Section section = sectionOf(spec.screen);
    const QColor gold(palette::gold);
    // Size alone decides what a single picture becomes: from 600 by 400 a screen, from 60 by 40 a
    // panel, and below that a bare plate with a star.
    if (!spec.isStrip() && spec.width >= 600 && spec.height >= 400) {
        // A screen ground: lattice, an arch framing the middle and the picture's role on a parchment cartouche.
        QImage img = newPicture(spec);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = img.rect();
        paintScreenBackground(p, r, section, spec.name.toStdString());
        const QRectF arch(r.width() * 0.18, r.height() * 0.1, r.width() * 0.64, r.height() * 0.82);
        paintArch(p, arch, gold, 2.0);
        // The cartouche has a fixed size, which fits because this branch needs a width of at least
        // 600. A long role shrinks to the 412 pixels left inside.
        const QRectF cartouche(r.center().x() - 220, r.center().y() - 30, 440, 60);
        paintParchment(p, cartouche, 10);
        drawEnglish(p, cartouche.adjusted(14, 4, -14, -4), spec.role, 17, QColor(palette::ink));
        return img;
    }
    if (!spec.isStrip()) {
        // A panel or a picture of a pane: a framed panel with the role on its parchment.
        QImage img = newPicture(spec);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = img.rect();
        if (spec.width >= 60 && spec.height >= 40) {
            const QRectF inside = paintPanel(p, r, section, std::min(10.0, spec.height * 0.08));
            // Aims for three rows of stars but not below a 24 pixel pitch, and is painted before
            // the role so the text stays on top.
            paintStarLattice(p, inside, std::max(24.0, inside.height() / 3), 0.06, gold.darker(130));
            // Text size follows the height: 150 pixels gives 13.5, with the limits of 9 and 18
            // reached at 100 and 200.
            drawEnglish(p, inside.adjusted(6, 0, -6, 0), spec.role, std::clamp(spec.height * 0.09, 9.0, 18.0),
                        QColor(palette::ink));
        } else {
            paintBackdrop(p, r, section);
            paintPlate(p, r.adjusted(1, 1, -1, -1), PlateState::Rest, section);
            paintStar(p, r.center(), std::min(r.width(), r.height()) * 0.3, gold, QColor());
        }
        return img;
    }
    // A strip: one plate per frame. Short strips alternate hover and pressed frames (the usual pairs); long
    // strips are loops whose glow pulses once around the strip.
    const bool loop = spec.frames > 12;
    // Capturing locals by reference works because drawStrip runs the callback only before it
    // returns.
    return drawStrip(spec, [&](QPainter& p, const QRectF& r, int k) {
        paintBackdrop(p, r, section);
        // In short strips even frames are hover and odd ones pressed; from 13 frames on, every
        // frame is a hover plate and only the glow changes.
        const PlateState state = loop ? PlateState::Hover : (k % 2 == 0 ? PlateState::Hover : PlateState::Pressed);
        const QRectF plate = r.adjusted(1, 1, -1, -1);
        paintPlate(p, plate, state, section);
        if (loop) {
            // Maps the sine to 0..1 over one turn. In a 24-frame loop frame 0 gives 0.5, frame 6
            // gives 1 and frame 18 gives 0; frame 24 would equal frame 0, so the loop closes
            // without a jump.
            const double pulse = 0.5 + 0.5 * std::sin(2 * kPi * loopPhase(k, spec.frames));
            // Confined to the middle 40% of the plate in both directions, with an alpha between
            // 0.3 and 0.8; it lies over the plate but under the caption.
            paintGlow(p, plate.adjusted(plate.width() * 0.3, plate.height() * 0.3, -plate.width() * 0.3, -plate.height() * 0.3),
                      withAlpha(accent(section).secondary, 0.3 + 0.5 * pulse), std::min(r.width(), r.height()) * 0.2);
        }
        // Frames too small for readable text get a star instead, coloured by state so that hover
        // and pressed can still be told apart.
        if (r.height() >= 16 && r.width() >= 60)
            drawEnglish(p, plate.adjusted(4, 0, -4, 0), spec.role, std::min(12.0, r.height() * 0.45), captionColor(state));
        else
            paintStar(p, r.center(), std::min(r.width(), r.height()) * 0.28,
                      state == PlateState::Pressed ? gold.darker(130) : QColor(palette::lightGold), QColor());
    });
}

}  // namespace zc::pictures
