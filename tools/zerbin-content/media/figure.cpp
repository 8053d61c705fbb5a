/*
 * Paints one standing or walking person from simple shapes, given a look (clothes, head, prop) and
 * a pose (walk phase, nod, raised arm, direction). drawFigure() moves the origin to the feet and
 * scales so that 100 units make the requested height, with y negative upwards and the figure
 * facing +x. It then paints from back to front: feet, back arm, robe, cloak, sash, head, front
 * arm, prop, hand. That order does the hiding, so moving a step changes what covers what. The
 * helpers place joints, stroke the arms and draw the prop around the hand, and they leave pen and
 * brush changed.
 */
#include "media/figure.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace zc::media {

namespace {

constexpr double kPi = 3.141592653589793;

// Angles are in radians and grow towards +x, the side the figure faces: 0 hangs straight down and
// pi/2 points straight ahead. With length 15 and angle 0, the front shoulder (6, -76) gives an
// elbow at (6, -61).
QPointF polar(QPointF from, double length, double angle) {
    return from + QPointF(length * std::sin(angle), length * std::cos(angle));  // angle 0 points down
}

// Strokes shoulder, elbow and hand as one path, so the round join forms the elbow. The brush must
// be off, because drawPath() would otherwise fill the triangle between the three points.
void limb(QPainter& p, QPointF a, QPointF b, QPointF c, const QColor& colour, double width) {
    QPainterPath path(a);
    path.lineTo(b);
    path.lineTo(c);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// What the hand holds, drawn around the hand at the origin; `up` is true while it is raised.
void drawProp(QPainter& p, Prop prop, bool up) {
    const QColor wood(0x7A, 0x52, 0x30), clay(0xB8, 0x64, 0x3C), metal(0x9A, 0xA4, 0xAC), paper(0xF3, 0xE9, 0xD2);
    const QColor cover(0x6B, 0x1E, 0x24), gold(0xC9, 0xA5, 0x4A), green(0x3C, 0x8C, 0x4A);
    // The thin dark outline is the default for all props; a case that wants another pen sets it,
    // and sets this one again if later parts need the outline.
    p.setPen(QPen(QColor(0x2A, 0x1E, 0x14), 0.8));
    switch (prop) {
    case Prop::None: break;
    case Prop::Book:
        // A lowered book is drawn closed and leaves the switch here; a raised one falls through
        // and looks exactly like Prop::OpenBook.
        if (!up) {
            p.setBrush(cover);
            p.drawRect(QRectF(-3, -9, 9, 12));
            p.setBrush(paper);
            p.drawRect(QRectF(5, -8, 1.5, 10));
            p.setPen(QPen(gold, 0.8));
            p.drawLine(QPointF(-1, -6), QPointF(4, -6));
            break;
        }
        [[fallthrough]];
    case Prop::OpenBook: {
        QPainterPath pages;
        pages.moveTo(0, -2), pages.lineTo(-11, -7), pages.lineTo(-11, 3), pages.lineTo(0, 7);
        pages.lineTo(11, 3), pages.lineTo(11, -7), pages.closeSubpath();
        p.setBrush(paper);
        p.drawPath(pages);
        p.setPen(QPen(QColor(0x60, 0x50, 0x40), 0.5));
        for (int k = 0; k < 3; ++k) {
            p.drawLine(QPointF(-9, -4 + 2.5 * k), QPointF(-2, -1 + 2.5 * k));
            p.drawLine(QPointF(2, -1 + 2.5 * k), QPointF(9, -4 + 2.5 * k));
        }
        break;
    }
    case Prop::Scroll:
        p.setBrush(paper);
        p.drawRect(QRectF(-2, -10, 8, 16));
        p.setBrush(wood);
        p.drawRoundedRect(QRectF(-3, -12, 10, 3), 1.5, 1.5);
        p.drawRoundedRect(QRectF(-3, 5, 10, 3), 1.5, 1.5);
        break;
    case Prop::Tablet:
        p.setBrush(QColor(0xD8, 0xC8, 0xA0));
        p.drawRect(QRectF(-2, -12, 11, 14));
        p.setPen(QPen(QColor(0x40, 0x30, 0x20), 1.2));
        p.drawLine(QPointF(-5, 2), QPointF(4, -14));
        break;
    case Prop::Lamp: {
        QRadialGradient g(QPointF(6, -8), 12);
        g.setColorAt(0, QColor(255, 210, 120, 170));
        g.setColorAt(1, QColor(255, 210, 120, 0));
        // Without a pen the glow has no rim: it fades to alpha 0 at radius 12, the edge of the
        // ellipse. It is painted first so that the lamp and flame lie over it.
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(6, -8), 12, 12);
        p.setPen(QPen(QColor(0x2A, 0x1E, 0x14), 0.8));
        p.setBrush(gold);
        p.drawEllipse(QRectF(-4, -3, 12, 6));
        p.drawRect(QRectF(6, -2, 5, 2));
        p.setBrush(QColor(255, 200, 80));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(8.5, -8, 3, 6));
        break;
    }
    case Prop::Basket:
        p.setBrush(QColor(0xE0, 0x50, 0x40));
        p.drawEllipse(QPointF(-2, 3), 3, 3), p.drawEllipse(QPointF(3, 2), 3, 3);
        p.setBrush(QColor(0xE8, 0xB0, 0x30));
        p.drawEllipse(QPointF(0.5, 0), 3, 3);
        p.setBrush(QColor(0xB0, 0x88, 0x50));
        // Qt measures arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at 180 degrees and spanning 180 gives the lower half, a bowl, which covers the
        // bottoms of the fruit drawn before it.
        p.drawChord(QRectF(-8, -2, 17, 14), 180 * 16, 180 * 16);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x8A, 0x68, 0x40), 1.4));
        p.drawArc(QRectF(-6, -8, 13, 16), 0, 180 * 16);
        break;
    case Prop::Staff:
        p.setPen(QPen(wood, 2.2, Qt::SolidLine, Qt::RoundCap));
        // The hanging hand of a standing figure is at about y = -47, so the lower end at 46 comes
        // to about -1, practically on the ground. The staff lifts with the hand when the arm is
        // raised.
        p.drawLine(QPointF(0, -22), QPointF(0, 46));
        break;
    case Prop::Hammer:
        p.setPen(QPen(wood, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 4), QPointF(0, -12));
        p.setPen(QPen(QColor(0x2A, 0x1E, 0x14), 0.8));
        p.setBrush(metal);
        p.drawRect(QRectF(-5, -16, 10, 5));
        break;
    case Prop::Pot:
        p.setBrush(clay);
        p.drawEllipse(QRectF(-7, -6, 14, 13));
        p.drawRect(QRectF(-3, -10, 6, 5));
        p.setPen(QPen(QColor(0xF0, 0xD0, 0xA0), 0.8));
        p.drawLine(QPointF(-6, 0), QPointF(6, 0));
        break;
    case Prop::Bread:
        p.setBrush(wood);
        p.drawRoundedRect(QRectF(-12, -1, 24, 3), 1, 1);
        p.setBrush(QColor(0xD8, 0x9A, 0x50));
        // Loaves 7 wide at steps of 7 sit edge to edge, from x = -10.5 to 10.5, inside the board's
        // 24.
        for (int k = -1; k <= 1; ++k) p.drawEllipse(QRectF(k * 7 - 3.5, -5, 7, 4.5));
        break;
    case Prop::Net:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xC8, 0xB8, 0x90), 0.7));
        for (int k = -3; k <= 3; ++k) p.drawLine(QPointF(0, -6), QPointF(k * 2.5, 14));
        // The cross lines widen with depth to follow the fan above: k = 1 spans -2 to 2 at y = 2,
        // k = 3 spans -6 to 6 at y = 10.
        for (int k = 0; k < 4; ++k) p.drawLine(QPointF(-k * 2, -2 + k * 4), QPointF(k * 2, -2 + k * 4));
        p.setPen(QPen(wood, 1.6));
        p.drawLine(QPointF(0, -6), QPointF(0, -14));
        break;
    case Prop::Jug:
    case Prop::WateringJug:
        p.setBrush(prop == Prop::Jug ? clay : metal);
        p.drawEllipse(QRectF(-6, -5, 12, 12));
        p.drawRect(QRectF(-2.5, -9, 5, 5));
        p.setBrush(Qt::NoBrush);
        // From -90 degrees over 180 is the right half of the ellipse, a handle on the side away
        // from the watering jug's spout.
        p.drawArc(QRectF(3, -6, 7, 8), -90 * 16, 180 * 16);
        if (prop == Prop::WateringJug) p.drawLine(QPointF(-5, 0), QPointF(-12, -7));
        break;
    case Prop::Sickle:
        p.setPen(QPen(wood, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 5), QPointF(0, -3));
        p.setPen(QPen(metal, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // A negative span runs clockwise, here 200 degrees from the top of the circle.
        p.drawArc(QRectF(-2, -14, 12, 12), 90 * 16, -200 * 16);
        break;
    case Prop::Rope:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xC0, 0xA0, 0x68), 1.6));
        p.drawEllipse(QPointF(2, 3), 7, 5), p.drawEllipse(QPointF(2, 3), 4.5, 3);
        break;
    case Prop::Spindle:
        p.setPen(QPen(wood, 1.2));
        p.drawLine(QPointF(0, -12), QPointF(0, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE0, 0xD0, 0xF0));
        p.drawEllipse(QPointF(0, -2), 4, 5.5);
        break;
    case Prop::Ladle:
        p.setPen(QPen(wood, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 4), QPointF(0, -14));
        p.setPen(QPen(QColor(0x2A, 0x1E, 0x14), 0.8));
        p.setBrush(metal);
        p.drawChord(QRectF(-4, -18, 8, 7), 180 * 16, 180 * 16);
        break;
    case Prop::Purse:
        p.setBrush(QColor(0x7A, 0x4A, 0x8A));
        p.drawEllipse(QRectF(-5, -1, 10, 10));
        p.setBrush(gold);
        p.drawEllipse(QPointF(0, 0), 1.6, 1.6);
        break;
    case Prop::Saw:
        p.setBrush(metal);
        {
            QPainterPath blade;
            blade.moveTo(0, -2);
            // Even k puts a tooth's tip at y = 1.5 and odd k a notch at -2, while x steps back by
            // 2.2 from -2 to -15.2.
            for (int k = 0; k <= 6; ++k) blade.lineTo(-2 - k * 2.2, k % 2 ? -2 : 1.5);
            blade.lineTo(-15, -5), blade.lineTo(0, -5), blade.closeSubpath();
            p.drawPath(blade);
        }
        p.setBrush(wood);
        p.drawRect(QRectF(0, -6, 5, 6));
        break;
    case Prop::Trowel:
        p.setBrush(metal);
        {
            QPainterPath t;
            t.moveTo(0, -6), t.lineTo(-6, -16), t.lineTo(6, -16), t.closeSubpath();
            p.drawPath(t);
        }
        p.setPen(QPen(wood, 2));
        p.drawLine(QPointF(0, -6), QPointF(0, 3));
        break;
    case Prop::Seedling:
        p.setBrush(clay);
        p.drawRect(QRectF(-5, -4, 10, 8));
        p.setPen(QPen(green, 1.2));
        p.drawLine(QPointF(0, -4), QPointF(0, -12));
        p.setBrush(green);
        p.drawEllipse(QRectF(-5, -14, 5, 3)), p.drawEllipse(QRectF(0, -12, 5, 3));
        break;
    case Prop::Dates:
        p.setBrush(QColor(0x8A, 0x4A, 0x20));
        // Integer division makes two rows of three: k = 4 gives column 1, row 1, so x = -2 and y =
        // 0.
        for (int k = 0; k < 6; ++k) p.drawEllipse(QRectF(-6 + (k % 3) * 4, -4 + (k / 3) * 4, 3.5, 4.5));
        break;
    }
}

}  // namespace

// `height` sets the scale rather than the exact top: a bare adult head reaches 82 + 4 + 2 * 9 =
// 104 units, and headwear can go higher. The painter's transform, pen, brush and hints are
// restored on return, so each call starts from the caller's state.
void drawFigure(QPainter& p, QPointF feet, double height, const FigureLook& look, const Pose& pose) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Translating before scaling keeps `feet` in the caller's coordinates; everything after the
    // scale is in figure units.
    p.translate(feet);
    const double u = height / 100.0;
    // The negative x scale mirrors the whole figure, prop and shading included, so all code below
    // can assume it faces right.
    p.scale(pose.facingLeft ? -u : u, u);
    if (look.child) p.scale(1.06, 1.0);

    // pose.walk is a phase in radians, one full stride per 2 pi, and has no effect unless
    // pose.walking is set.
    const double swing = pose.walking ? std::sin(pose.walk) : 0.0;
    // The body is highest, by 1.2 units, when the feet pass each other (walk = 0) and level when
    // they are furthest apart (walk = pi/2).
    const double bob = pose.walking ? -1.2 * std::abs(std::cos(pose.walk)) : 0.0;
    p.translate(0, bob);
    const QColor outline = look.robe.darker(150);
    const QColor robeShade = look.robe.darker(118);
    const double headR = look.child ? 11.5 : 9.0;

    // Feet below the hem, stepping with the walk.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4A, 0x34, 0x24));
    // The feet move in opposite directions, and the opposite signs of the cosine mean only one is
    // lifted at a time, by up to 1.5 units.
    p.drawEllipse(QPointF(-9 * swing - 1, -1.2 - std::max(0.0, std::cos(pose.walk)) * (pose.walking ? 1.5 : 0)), 5.5, 2.4);
    p.drawEllipse(QPointF(9 * swing + 2, -1.2 - std::max(0.0, -std::cos(pose.walk)) * (pose.walking ? 1.5 : 0)), 5.5, 2.4);

    // The back arm swings opposite the front one.
    const QPointF backShoulder(-7, -76), frontShoulder(6, -76);
    const double backAngle = 0.35 * swing;
    const QPointF backElbow = polar(backShoulder, 15, backAngle), backHand = polar(backElbow, 14, backAngle - 0.2);
    // Drawn before the robe, which then covers the shoulder end of the arm.
    limb(p, backShoulder, backElbow, backHand, robeShade, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(look.skin.darker(110));
    p.drawEllipse(backHand, 2.6, 2.6);

    // The robe: narrow at the shoulders, flaring to the hem, swaying a little with the walk.
    QPainterPath robe;
    // Only points near the hem get the sway; the shoulder points stay fixed, so the cloth swings
    // from the top.
    const double hemSway = 2.5 * swing;
    robe.moveTo(-12, -78);
    robe.cubicTo(-15, -60, -16, -35, -20 + hemSway, -6);
    robe.quadTo(0 + hemSway, -3, 20 + hemSway, -6);
    robe.cubicTo(16, -35, 15, -60, 12, -78);
    robe.quadTo(0, -82, -12, -78);
    QLinearGradient shade(QPointF(-20, 0), QPointF(20, 0));
    shade.setColorAt(0, robeShade);
    shade.setColorAt(0.55, look.robe);
    shade.setColorAt(1, look.robe.lighter(106));
    p.setBrush(shade);
    p.setPen(QPen(outline, 0.8));
    p.drawPath(robe);
    // A fully transparent cloak colour means no cloak. Otherwise two separate panels hang at the
    // sides and leave the robe visible between them.
    if (look.cloak.alpha() > 0) {
        QPainterPath cloak;
        cloak.moveTo(-13, -79);
        cloak.cubicTo(-17, -60, -19, -35, -23 + hemSway, -7);
        cloak.lineTo(-6 + hemSway, -6);
        cloak.cubicTo(-7, -35, -6, -60, -3, -80);
        cloak.closeSubpath();
        cloak.moveTo(13, -79);
        cloak.cubicTo(16, -60, 17, -35, 21 + hemSway, -7);
        cloak.lineTo(12 + hemSway, -6);
        cloak.cubicTo(9, -35, 8, -60, 7, -80);
        cloak.closeSubpath();
        p.setBrush(look.cloak);
        p.setPen(QPen(look.cloak.darker(140), 0.8));
        p.drawPath(cloak);
    }
    // The sash at the waist.
    p.setPen(Qt::NoPen);
    p.setBrush(look.sash);
    // Painted after the cloak, so the sash crosses over its panels too.
    p.drawRect(QRectF(-14.5, -52, 29, 3.5));

    // Head on a short neck, nodding.
    p.save();
    p.translate(1, -82);
    // QPainter::rotate() takes degrees, pose.nod is in radians. The pivot is the base of the neck,
    // and a positive nod tips the head forwards, in either direction of facing because of the
    // mirroring.
    p.rotate(pose.nod * 180 / kPi);
    p.setBrush(look.skin.darker(108));
    p.drawRect(QRectF(-3, -4, 6, 5));
    // The head's centre, to which the face and headwear are tied: (0, -13) for an adult and (0,
    // -15.5) for a child, so the chin always meets the neck at y = -4.
    const QPointF c(0, -4 - headR);
    if (look.head == Headwear::Scarf) {
        // A scarf framing the face and falling over the shoulders.
        QPainterPath hood, drape;
        hood.addEllipse(c + QPointF(-0.5, 0), headR * 1.28, headR * 1.3);
        drape.moveTo(-headR * 1.2, c.y() + 2);
        drape.quadTo(-headR * 1.6, 6, -headR * 1.4, 10);
        drape.lineTo(headR * 1.4, 10);
        drape.quadTo(headR * 1.5, 6, headR * 1.2, c.y() + 2);
        drape.closeSubpath();
        // Uniting hood and drape gives one outline with no line where they overlap.
        const QPainterPath scarf = hood.united(drape);
        p.setBrush(look.headwear);
        p.setPen(QPen(look.headwear.darker(140), 0.8));
        p.drawPath(scarf);
        p.setPen(Qt::NoPen);
        p.setBrush(look.skin);
        // The face goes on top of the scarf, smaller than the head and shifted forwards, leaving a
        // rim of cloth around it.
        p.drawEllipse(c + QPointF(2, 1.5), headR * 0.78, headR * 0.92);
    } else {
        p.setBrush(look.skin);
        p.setPen(QPen(look.skin.darker(130), 0.6));
        p.drawEllipse(c, headR, headR);
    }
    // Children and scarf wearers never get a beard, whatever look.beard says. The smile's
    // condition below is the exact opposite of this one, so the two must change together.
    if (look.beard != Beard::None && !look.child && look.head != Headwear::Scarf) {
        QPainterPath beard;
        // Lengthens the beard below the chin: its low point at x = 3 lies headR + 0.9 * drop under
        // the head's centre, 17.1 units for a full beard and 13.05 for the other kind.
        const double drop = look.beard == Beard::Full ? 9 : 4.5;
        beard.moveTo(-headR + 1, c.y());
        beard.quadTo(-headR + 1, c.y() + headR + drop, 3, c.y() + headR + drop * 0.9);
        beard.quadTo(headR + 1, c.y() + headR + drop * 0.6, headR, c.y() + 1);
        beard.quadTo(3, c.y() + headR * 0.55, -headR + 1, c.y());
        p.setPen(Qt::NoPen);
        p.setBrush(look.beardColour);
        p.drawPath(beard);
    }
    // Eyes and a small smile, turned towards where the figure faces.
    p.setBrush(QColor(0x22, 0x18, 0x10));
    // Both eyes lie on the +x side of the centre, which turns the face partly sideways.
    p.drawEllipse(c + QPointF(2.2, -1.2), 1.0, 1.2);
    p.drawEllipse(c + QPointF(6.2, -1.2), 0.9, 1.1);
    p.setPen(QPen(QColor(0x7A, 0x40, 0x30), 0.7));
    p.setBrush(Qt::NoBrush);
    // The arc runs from 200 to 340 degrees, through the bottom of its ellipse, so the mouth curves
    // upwards at the ends.
    if (look.beard == Beard::None || look.child || look.head == Headwear::Scarf)
        p.drawArc(QRectF(c.x() + 1.5, c.y() + 2.5, 5, 2.5), 200 * 16, 140 * 16);
    switch (look.head) {
    case Headwear::Turban: {
        QRectF wrap(c.x() - headR * 1.15, c.y() - headR * 1.45, headR * 2.3, headR * 1.2);
        p.setBrush(look.headwear);
        p.setPen(QPen(look.headwear.darker(135), 0.8));
        p.drawEllipse(wrap);
        p.drawArc(wrap.adjusted(2, 2, -2, 3), 20 * 16, 140 * 16);
        p.drawArc(wrap.adjusted(4, 4, -4, 5), 30 * 16, 120 * 16);
        break;
    }
    case Headwear::Cap:
        p.setBrush(look.headwear);
        p.setPen(QPen(look.headwear.darker(135), 0.8));
        // A chord from 0 over 180 degrees keeps the upper half of the ellipse, a dome with a flat
        // lower edge.
        p.drawChord(QRectF(c.x() - headR, c.y() - headR * 1.15, headR * 2, headR * 1.5), 0, 180 * 16);
        break;
    case Headwear::Kufiya: {
        QPainterPath cloth;
        // The cloth hangs down only behind the head, at negative x; its inner edge returns above
        // the eyes, so the face stays open.
        cloth.moveTo(-headR * 1.15, c.y() + headR * 1.3);
        cloth.lineTo(-headR * 1.1, c.y() - headR * 0.5);
        cloth.quadTo(c.x(), c.y() - headR * 1.35, headR * 1.1, c.y() - headR * 0.5);
        cloth.lineTo(headR * 0.55, c.y() - headR * 0.3);
        cloth.quadTo(c.x(), c.y() - headR * 0.9, -headR * 0.4, c.y() - headR * 0.2);
        cloth.lineTo(-headR * 0.5, c.y() + headR * 1.4);
        cloth.closeSubpath();
        p.setBrush(look.headwear);
        p.setPen(QPen(look.headwear.darker(135), 0.8));
        p.drawPath(cloth);
        p.setPen(QPen(QColor(0x1A, 0x1A, 0x1A), 2));
        p.drawLine(QPointF(-headR * 1.05, c.y() - headR * 0.62), QPointF(headR * 0.9, c.y() - headR * 0.72));
        break;
    }
    case Headwear::Scarf:
    case Headwear::Bare:
        // The scarf was painted before the face and needs nothing here. A bare head takes its hair
        // from beardColour, so that colour matters even without a beard.
        if (look.head == Headwear::Bare) {
            p.setPen(Qt::NoPen);
            p.setBrush(look.beardColour);
            p.drawChord(QRectF(c.x() - headR, c.y() - headR, headR * 2, headR * 1.2), 0, 180 * 16);
        }
        break;
    }
    p.restore();

    // The front arm: swinging while walking, lifting what it holds when raised.
    const double down = -0.35 * swing;
    // Blends from the walking swing to a fixed 1.25 radians: at raise 0 the arm just swings, at
    // raise 1 the walk no longer moves it. raise is meant as a fraction from 0 to 1 and isn't
    // clamped here.
    const double upper = down + (1.25 - down) * pose.raise;  // forward, a little below the shoulder
    const QPointF elbow = polar(frontShoulder, 15, upper);
    // Standing with raise 0 the hand is at about (8, -47); with raise 1 the forearm angle is 1.25
    // + 0.15 + 0.9 = 2.3, past horizontal, and the hand rises to about (31, -81).
    const QPointF hand = polar(elbow, 14, upper + 0.15 + 0.9 * pose.raise);  // the forearm bends up
    limb(p, frontShoulder, elbow, hand, look.robe.darker(108), 7);
    p.save();
    p.translate(hand);
    p.rotate(-pose.raise * 20);
    // The prop tilts back by up to 20 degrees with the arm. A raise of exactly 0.5 still counts as
    // lowered, so a book opens just past halfway.
    drawProp(p, look.prop, pose.raise > 0.5);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(look.skin);
    // Painted after the prop, and outside its rotation, so the hand appears to grip it.
    p.drawEllipse(hand, 2.7, 2.7);
    p.restore();
}

}  // namespace zc::media
