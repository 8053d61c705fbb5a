/*
 * Draws each emblem from fractions of a square, so the shapes scale with the space they are given.
 * paintEmblem fits the square, sets pen, brush and antialiasing, and passes on to one helper per
 * emblem. The helpers count on that state: they draw outlines with the current pen and no brush,
 * and read colour or width back from the pen where a call needs them. A helper that changes the
 * painter has to put it back before it draws further outlines.
 */
#include "pictures/emblems.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

#include "pictures/theme.h"

namespace zc::pictures {

namespace {

constexpr double kPi = std::numbers::pi;

void book(QPainter& p, const QRectF& s) {
    // An open book seen from the front, a small star over its spine.
    const double w = s.width(), h = s.height();
    const QPointF spineTop(s.center().x(), s.top() + h * 0.38), spineBottom(s.center().x(), s.top() + h * 0.86);
    // The side factor mirrors one page into the other: at a width of 100 the outer edges lie 46
    // left and 46 right of the spine.
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(spineBottom);
        page.cubicTo(QPointF(spineBottom.x() + side * w * 0.18, s.top() + h * 0.78),
                     QPointF(spineBottom.x() + side * w * 0.32, s.top() + h * 0.80), QPointF(s.center().x() + side * w * 0.46, s.top() + h * 0.84));
        page.lineTo(s.center().x() + side * w * 0.46, s.top() + h * 0.42);
        page.cubicTo(QPointF(spineTop.x() + side * w * 0.32, s.top() + h * 0.36), QPointF(spineTop.x() + side * w * 0.18, s.top() + h * 0.34),
                     spineTop);
        page.closeSubpath();
        p.drawPath(page);
        // Two text lines a page, with outer ends at 0.60 and 0.72 of the height; the inner ends
        // lie 0.02 higher, so the lines slope with the page.
        for (int line = 1; line <= 2; ++line) {
            const double y = s.top() + h * (0.48 + 0.12 * line);
            p.drawLine(QPointF(s.center().x() + side * w * 0.1, y - h * 0.02), QPointF(s.center().x() + side * w * 0.36, y));
        }
    }
    paintStar(p, QPointF(s.center().x(), s.top() + h * 0.18), w * 0.12, QColor(), p.pen().color(), p.pen().widthF() * 0.8);
}

void biography(QPainter& p, const QRectF& s) {
    // A scroll with a reed pen across it.
    const double w = s.width(), h = s.height();
    const QRectF sheet(s.left() + w * 0.2, s.top() + h * 0.2, w * 0.5, h * 0.62);
    p.drawRoundedRect(sheet, w * 0.04, w * 0.04);
    // The rolled ends are flat ellipses centred on the sheet's top and bottom edges. They are 0.62
    // wide against the sheet's 0.5 and start 0.06 further left, so they stick out by 0.06 on both
    // sides.
    p.drawEllipse(QRectF(sheet.left() - w * 0.06, sheet.top() - h * 0.05, w * 0.62, h * 0.1));
    p.drawEllipse(QRectF(sheet.left() - w * 0.06, sheet.bottom() - h * 0.05, w * 0.62, h * 0.1));
    for (int line = 0; line < 3; ++line) {
        const double y = sheet.top() + h * (0.16 + 0.14 * line);
        p.drawLine(QPointF(sheet.left() + w * 0.08, y), QPointF(sheet.right() - w * 0.08, y));
    }
    // A closed outline from the pen's broad end at the top right down to its point at (0.46, 0.86)
    // and back.
    QPainterPath pen;
    pen.moveTo(s.left() + w * 0.84, s.top() + h * 0.12);
    pen.lineTo(s.left() + w * 0.5, s.top() + h * 0.72);
    pen.lineTo(s.left() + w * 0.46, s.top() + h * 0.86);
    pen.lineTo(s.left() + w * 0.56, s.top() + h * 0.76);
    pen.lineTo(s.left() + w * 0.9, s.top() + h * 0.16);
    pen.closeSubpath();
    p.drawPath(pen);
}

void oasis(QPainter& p, const QRectF& s) {
    // A palm over a pool.
    const double w = s.width(), h = s.height();
    QPainterPath trunk;
    trunk.moveTo(s.left() + w * 0.5, s.top() + h * 0.78);
    trunk.cubicTo(QPointF(s.left() + w * 0.52, s.top() + h * 0.55), QPointF(s.left() + w * 0.58, s.top() + h * 0.42),
                  QPointF(s.left() + w * 0.6, s.top() + h * 0.3));
    p.drawPath(trunk);
    const QPointF crown(s.left() + w * 0.6, s.top() + h * 0.3);
    // Six fronds fan out from 1.05 pi to 2 pi. As y grows downwards, the sine is zero or negative
    // here and lifts the tips, while the added 0.1 makes the outer ones droop: the last tip lies
    // 0.36 of the width to the right and 0.1 of the height below the crown.
    for (int i = 0; i < 6; ++i) {
        const double a = kPi * (1.05 + i * 0.19);
        const QPointF tip(crown.x() + std::cos(a) * w * 0.36, crown.y() + std::sin(a) * h * 0.22 + h * 0.1);
        QPainterPath frond;
        frond.moveTo(crown);
        // The control point lies above the higher of the two ends, so each frond arches whether
        // its tip is above or below the crown.
        frond.quadTo(QPointF((crown.x() + tip.x()) / 2, std::min(crown.y(), tip.y()) - h * 0.1), tip);
        p.drawPath(frond);
    }
    // Qt counts arc angles in sixteenths of a degree, and negative spans run clockwise. From 0 at
    // the right, -180 degrees draws the lower half; the line below closes it at mid-height, 0.74 +
    // 0.08 = 0.82.
    p.drawArc(QRectF(s.left() + w * 0.14, s.top() + h * 0.74, w * 0.72, h * 0.16), 0, -180 * 16);
    p.drawLine(QPointF(s.left() + w * 0.14, s.top() + h * 0.82), QPointF(s.left() + w * 0.86, s.top() + h * 0.82));
}

void options(QPainter& p, const QRectF& s) {
    // A gear: a ring with eight teeth around a small hub.
    const QPointF c = s.center();
    const double r = s.width() * 0.3;
    QPainterPath gear;
    // Sixteen steps of 22.5 degrees, the even ones at 1.32 r for a tooth and the odd ones at r for
    // a gap. One step ends at the angle where the next begins but at the other radius, so the line
    // between them is the side of a tooth.
    for (int i = 0; i < 16; ++i) {
        const double a0 = i * kPi / 8, a1 = (i + 1) * kPi / 8;
        const double rr = (i % 2 == 0) ? r * 1.32 : r;
        const QPointF q0(c.x() + rr * std::cos(a0), c.y() + rr * std::sin(a0));
        const QPointF q1(c.x() + rr * std::cos(a1), c.y() + rr * std::sin(a1));
        if (i == 0) gear.moveTo(q0);
        else gear.lineTo(q0);
        gear.lineTo(q1);
    }
    gear.closeSubpath();
    p.drawPath(gear);
    p.drawEllipse(c, r * 0.42, r * 0.42);
}

void maker(QPainter& p, const QRectF& s) {
    // Both stars share the centre, the inner one at half the outer's size.
    paintStar(p, s.center(), s.width() * 0.4, QColor(), p.pen().color(), p.pen().widthF());
    paintStar(p, s.center(), s.width() * 0.2, p.pen().color(), QColor());
}

void map(QPainter& p, const QRectF& s) {
    // A tree of boxes: a root on the right, branches to the left, as the program map reads.
    const double w = s.width(), h = s.height();
    const QRectF root(s.left() + w * 0.62, s.top() + h * 0.42, w * 0.28, h * 0.16);
    p.drawRect(root);
    // The boxes' centres fall at 0.22, 0.50 and 0.78 of the height. The upright line below joins
    // the first to the last, and the middle one is level with the root, whose centre is also at
    // 0.50.
    for (int i = 0; i < 3; ++i) {
        const QRectF leaf(s.left() + w * 0.1, s.top() + h * (0.14 + 0.28 * i), w * 0.28, h * 0.16);
        p.drawRect(leaf);
        p.drawLine(QPointF(leaf.right(), leaf.center().y()), QPointF(s.left() + w * 0.5, leaf.center().y()));
    }
    p.drawLine(QPointF(s.left() + w * 0.5, s.top() + h * 0.22), QPointF(s.left() + w * 0.5, s.top() + h * 0.78));
    p.drawLine(QPointF(s.left() + w * 0.5, root.center().y()), QPointF(root.left(), root.center().y()));
}

void program(QPainter& p, const QRectF& s) {
    // A letter i in a ring: about the program.
    const QPointF c = s.center();
    const double r = s.width() * 0.4;
    p.drawEllipse(c, r, r);
    p.drawLine(QPointF(c.x(), c.y() - r * 0.1), QPointF(c.x(), c.y() + r * 0.55));
    // The dot of the i is filled, so the brush is set for it alone and then restored.
    p.save();
    p.setBrush(p.pen().color());
    p.drawEllipse(QPointF(c.x(), c.y() - r * 0.45), r * 0.11, r * 0.11);
    p.restore();
}

}  // namespace

void paintEmblem(QPainter& p, const QRectF& r, Emblem emblem, const QColor& color, double stroke) {
    const double side = std::min(r.width(), r.height());
    // For a 200 x 100 rectangle the side is 100 and the square starts 50 from the left.
    const QRectF s(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // An automatic stroke is 5.5 wide for a side of 100 and never thinner than 1, which takes over
    // below a side of about 18.
    p.setPen(QPen(color, stroke < 0 ? std::max(1.0, side * 0.055) : stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (emblem) {
    case Emblem::Book: book(p, s); break;
    case Emblem::Biography: biography(p, s); break;
    case Emblem::Oasis: oasis(p, s); break;
    case Emblem::Options: options(p, s); break;
    case Emblem::Maker: maker(p, s); break;
    case Emblem::Map: map(p, s); break;
    case Emblem::Program: program(p, s); break;
    }
    p.restore();
}

}  // namespace zc::pictures
