/*
 * Paints small controls into rectangles given by the caller and builds strips of frames over
 * pixels cut from a finished background. Compound controls lay down a plate or another part first
 * and put the arrow, caption or symbol on top; a pressed plate moves that content one pixel right
 * and down. Functions that change the pen, brush or render hints save and restore the painter, so
 * calls can follow one another without resetting it. The strip builders copy the ground into a
 * frame before the frame's own drawing runs.
 */
#include "pictures/recipes_book_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zc::pictures::kit {

// Interpolates each channel, alpha included, on a straight line: 0.2 and 0.6 at t = 0.25 give 0.3.
// t = 0 returns a and t = 1 returns b; t is not clamped, so callers keep it within 0..1.
QColor mixColors(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Replaces the alpha instead of scaling it, so a colour that is already translucent loses its old
// value.
QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

void paintWell(QPainter& p, const QRectF& r, double radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The fill covers the whole rectangle, corners included; the radius shapes only the outline. A
    // frame that starts with a well therefore leaves no older pixel showing.
    p.fillRect(r, QColor(wellColor));
    p.setPen(QPen(withAlpha(QColor(palette::gold), 0.35), 1.0));
    p.setBrush(Qt::NoBrush);
    // A radius of zero leaves out the outline and gives a plain flat ground.
    if (radius > 0)
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

void paintButton(QPainter& p, const QRectF& r, PlateState state, Section section, std::string_view arabic,
                 const QString& english, double arabicPx) {
    paintPlate(p, r, state, section);
    // The plate stays in place and only the caption's area moves when pressed, which makes the
    // button look pushed in.
    const QRectF inner =
        r.adjusted(4, 1, -4, -1).translated(state == PlateState::Pressed ? QPointF(1, 1) : QPointF());
    drawCaption(p, inner, arabic, english, captionColor(state), arabicPx);
}

void paintArrow(QPainter& p, const QRectF& r, Arrow dir, const QColor& color, double size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A size of zero or less is derived from the shorter side: a 20 by 30 rectangle gives 11, so h
    // is 5.5.
    const double s = size > 0 ? size : std::min(r.width(), r.height()) * 0.55;
    const QPointF c = r.center();
    const double h = s / 2;
    QPolygonF tri;
    switch (dir) {
    case Arrow::Up:
        // The tip lies 0.8h from the centre and the base 0.6h on the other side, so size 10 gives
        // a triangle 10 wide and 7 deep. The other directions use the same proportions.
        tri << QPointF(c.x(), c.y() - h * 0.8) << QPointF(c.x() + h, c.y() + h * 0.6)
            << QPointF(c.x() - h, c.y() + h * 0.6);
        break;
    case Arrow::Down:
        tri << QPointF(c.x(), c.y() + h * 0.8) << QPointF(c.x() - h, c.y() - h * 0.6)
            << QPointF(c.x() + h, c.y() - h * 0.6);
        break;
    case Arrow::Left:
        tri << QPointF(c.x() - h * 0.8, c.y()) << QPointF(c.x() + h * 0.6, c.y() - h)
            << QPointF(c.x() + h * 0.6, c.y() + h);
        break;
    case Arrow::Right:
        tri << QPointF(c.x() + h * 0.8, c.y()) << QPointF(c.x() - h * 0.6, c.y() + h)
            << QPointF(c.x() - h * 0.6, c.y() - h);
        break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(tri);
    p.restore();
}

void paintDoubleArrow(QPainter& p, const QRectF& r, Arrow dir, const QColor& color) {
    // The two centres stand 0.84s apart and each arrow is 0.7s deep, which leaves a small gap
    // between them. In a 50 by 30 rectangle s is min(18, 15) = 15 and dx is 6.3. The shift is
    // horizontal, so it suits Left and Right.
    const double s = std::min(r.width() * 0.36, r.height() * 0.5);
    const double dx = s * 0.42;
    const QRectF a = r.translated(-dx, 0), b = r.translated(dx, 0);
    paintArrow(p, a, dir, color, s);
    paintArrow(p, b, dir, color, s);
}

void paintStepButton(QPainter& p, const QRectF& r, Arrow dir, PlateState state, Section section) {
    paintPlate(p, r, state, section, std::min(r.width(), r.height()) * 0.25);
    const QPointF shift = state == PlateState::Pressed ? QPointF(1, 1) : QPointF();
    // The resting arrow is gold; the other states take the caption colour that belongs to the
    // plate.
    const QColor c = state == PlateState::Rest ? QColor(palette::gold) : captionColor(state);
    paintArrow(p, r.translated(shift), dir, c);
}

void paintGaugeRest(QPainter& p, const QRectF& gauge, const QRectF& up, const QRectF& down, Section section) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The gauge control paints the bar itself; the groove frames it.
    const QRectF groove = gauge.adjusted(-2, -2, 2, 2);
    p.setPen(QPen(withAlpha(QColor(palette::gold), 0.7), 1.0));
    p.setBrush(QColor(0xFF08121F));
    p.drawRoundedRect(groove.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    // Fills exactly the gauge's rectangle after the wider groove, so a rim of the groove stays
    // visible around it.
    p.fillRect(gauge, QColor(52, 112, 171));
    p.restore();
    paintStepButton(p, up, Arrow::Up, PlateState::Rest, section);
    paintStepButton(p, down, Arrow::Down, PlateState::Rest, section);
}

void paintRowsPane(QPainter& p, const QRectF& r, double rowHeight, double radius) {
    paintParchment(p, r, radius);
    // Besides meaning no rules, this keeps a zero step away from the loop below, which would never
    // end.
    if (rowHeight <= 0)
        return;
    p.save();
    p.setPen(QPen(withAlpha(QColor(palette::gold).darker(140), 0.18), 1.0));
    // The first rule lies one row down, and none is drawn in the last half row. A pane 100 high
    // with rows of 20 gets rules at 20, 40, 60 and 80. The floor plus one half puts each line on a
    // single pixel row even for fractional heights.
    for (double y = r.top() + rowHeight; y < r.bottom() - rowHeight / 2; y += rowHeight)
        p.drawLine(QPointF(r.left() + 10, std::floor(y) + 0.5), QPointF(r.right() - 10, std::floor(y) + 0.5));
    p.restore();
}

void paintSlot(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF s = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(s.topLeft(), s.bottomLeft());
    // The darker edge colour fades out within the top 30 percent, like a shadow cast into the
    // slot.
    g.setColorAt(0, QColor(palette::parchmentEdge));
    g.setColorAt(0.3, QColor(palette::parchment));
    g.setColorAt(1, QColor(palette::parchment));
    p.setPen(QPen(QColor(palette::gold).darker(110), 1.0));
    p.setBrush(g);
    // Low slots get a smaller radius: an inner height of 10 gives 3, and from about 17 upwards the
    // limit of 5 holds.
    const double rad = std::min(5.0, s.height() * 0.3);
    p.drawRoundedRect(s, rad, rad);
    p.restore();
}

void paintTrough(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The trough reaches two pixels beyond r on each side, so the caller must leave that margin
    // free.
    const QRectF t = r.adjusted(-2, -2, 2, 2);
    p.setPen(QPen(withAlpha(QColor(palette::gold), 0.75), 1.0));
    p.setBrush(QColor(0xFF06101C));
    p.drawRoundedRect(t.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.restore();
}

void paintCheckBox(QPainter& p, const QRectF& r, BoxState state) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF b = r.adjusted(1.5, 1.5, -1.5, -1.5);
    const QColor frame = QColor(palette::gold).darker(state == BoxState::Rest ? 135 : 110);
    // The glow is painted before the box and is one pixel larger on each side; the opaque box then
    // covers its middle and leaves a ring.
    if (state == BoxState::Hover) {
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(QColor(palette::lightGold), 0.55));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
    p.setPen(QPen(frame, state == BoxState::Rest ? 1.0 : 1.4));
    p.setBrush(QColor(0xFFFFFBF0));
    p.drawRoundedRect(b, 2, 2);
    if (state == BoxState::Ticked) {
        QPainterPath tick;
        tick.moveTo(b.left() + b.width() * 0.18, b.top() + b.height() * 0.52);
        tick.lineTo(b.left() + b.width() * 0.42, b.top() + b.height() * 0.78);
        tick.lineTo(b.left() + b.width() * 0.85, b.top() + b.height() * 0.2);
        p.setPen(QPen(QColor(palette::redInk), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    p.restore();
}

void paintOptionRing(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(palette::gold).darker(135), 1.0));
    p.setBrush(QColor(0xFFFFFBF0));
    p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

void paintOptionDot(QPainter& p, const QRectF& r) {
    // Draws the ring again, so the frame is complete whatever lay below it.
    paintOptionRing(p, r);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(r.center() - QPointF(0.8, 0.8), r.width() * 0.35);
    g.setColorAt(0, QColor(0xFFD9463A));
    g.setColorAt(1, QColor(palette::redInk));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The inset leaves a dot 52 percent as wide as the ring. It comes from the width for both
    // axes, so r should be square.
    const double in = r.width() * 0.24;
    p.drawEllipse(r.adjusted(in, in, -in, -in));
    p.restore();
}

void paintCloseBox(QPainter& p, const QRectF& r, PlateState state) {
    paintPlate(p, r, state, Section::Book, 3);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF shift = state == PlateState::Pressed ? QPointF(1, 1) : QPointF();
    const QRectF x = r.adjusted(r.width() * 0.3, r.height() * 0.28, -r.width() * 0.3, -r.height() * 0.28)
                         .translated(shift);
    p.setPen(QPen(state == PlateState::Rest ? QColor(palette::gold) : QColor(0xFFFFF6DC), 1.5, Qt::SolidLine,
                  Qt::RoundCap));
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.topRight(), x.bottomLeft());
    p.restore();
}

void paintMediaIcon(QPainter& p, const QRectF& r, MediaIcon icon, const QColor& color) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // The symbols are measured in units of s, half the shorter side, around the centre, so they
    // keep their shape in any rectangle.
    const double s = std::min(r.width(), r.height()) * 0.5;
    const QPointF c = r.center();
    switch (icon) {
    case MediaIcon::Play:
        p.drawPolygon(QPolygonF({QPointF(c.x() - s * 0.38, c.y() - s * 0.5), QPointF(c.x() + s * 0.52, c.y()),
                                 QPointF(c.x() - s * 0.38, c.y() + s * 0.5)}));
        break;
    case MediaIcon::Pause:
        p.drawRect(QRectF(c.x() - s * 0.42, c.y() - s * 0.46, s * 0.3, s * 0.92));
        p.drawRect(QRectF(c.x() + s * 0.12, c.y() - s * 0.46, s * 0.3, s * 0.92));
        break;
    case MediaIcon::Stop:
        p.drawRect(QRectF(c.x() - s * 0.4, c.y() - s * 0.4, s * 0.8, s * 0.8));
        break;
    }
    p.restore();
}

void paintMediaButton(QPainter& p, const QRectF& r, MediaIcon icon, PlateState state, Section section) {
    // Half the shorter side as radius turns a square plate into a disc.
    paintPlate(p, r, state, section, std::min(r.width(), r.height()) / 2 - 0.5);
    const QPointF shift = state == PlateState::Pressed ? QPointF(1, 1) : QPointF();
    paintMediaIcon(p, r.translated(shift), icon,
                   state == PlateState::Rest ? QColor(palette::gold) : captionColor(state));
}

QImage stripOver(const PictureSpec& spec, PictureSet& set, const QString& bg, const QRect* places,
                 const FrameDrawer& frame) {
    // The background is fetched once for the whole strip.
    const QImage ground = set.picture(bg);
    return drawStrip(spec, [&](QPainter& p, const QRectF& r, int k) {
        // Puts the cut-out at the frame's own origin. places[k] is read without a bounds check, so
        // the array needs an entry for each frame of the spec.
        p.drawImage(QPointF(0, 0), ground, places[k]);
        frame(p, r, k);
    });
}

QImage stripOver(const PictureSpec& spec, PictureSet& set, const QString& bg, const QRect& place,
                 const FrameDrawer& frame) {
    // Repeats the one place for each frame so that the general version can do the work; the vector
    // lives until that call has returned.
    std::vector<QRect> places(std::size_t(spec.frames), place);
    return stripOver(spec, set, bg, places.data(), frame);
}

} // namespace zc::pictures::kit
