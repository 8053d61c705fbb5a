// The games' screens: the question quiz S062 (answer marks S013), the persons quiz S080 (lights S021..S026,
// ball S027, key marks S028, new-game picture S136), the player-count panel S133 with its highlights S134,
// S135, the picture puzzle S081 (buttons S029, S030), the ordering puzzle S082 (buttons S031, radio S032),
// number guessing S083 (cards S033, new game S034), the matching game S068..S070 (set titles S016, new game
// S017) and the album S084 with its frames S085, S086 (tabs S035, photo buttons S036).
// The pictures the games show as content (puzzle pictures, matching sets, photos) are in
// recipes_games_scenes.

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

#include "games/layout/album_form_layout.h"
#include "games/layout/elmee_form_layout.h"
#include "games/layout/guess_number_form_layout.h"
#include "games/layout/know_persons_form_layout.h"
#include "games/layout/one_two_panel_layout.h"
#include "games/layout/tarkeeb_form_layout.h"
#include "games/layout/tartib_form_layout.h"
#include "games/layout/tataboq2_form_layout.h"
#include "pictures/captions.h"
#include "pictures/recipes.h"
#include "pictures/recipes_book_kit.h"
#include "pictures/theme.h"

namespace zc::pictures {
namespace {

using kit::Arrow;
constexpr Section kOasis = Section::Oasis;
constexpr double kPi = std::numbers::pi;

// The two players' colours: the right-hand player green, the left-hand player blue.
const QColor kGreen(0xFF2E9E5B);
const QColor kBlue(0xFF2F6FC0);

// The half-height radius makes a pill, and the two stars sit at the centres of its round ends. The
// caption keeps one full height away from either end: a heading of 240 by 38 has its stars 19
// pixels in and leaves 164 pixels for the text, about 16 pixels high.
void paintHeading(QPainter& p, const QRectF& r, const Caption& c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(palette::gold), 1.2));
    p.setBrush(kit::withAlpha(QColor(0xFF06101C), 0.7));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.height() / 2, r.height() / 2);
    for (double x : {r.left() + r.height() / 2, r.right() - r.height() / 2})
        paintStar(p, QPointF(x, r.center().y()), r.height() * 0.26, QColor(palette::turquoise),
                  QColor(palette::gold));
    p.restore();
    // The caption follows the restore, so it does not inherit the pill's pen and translucent
    // brush.
    drawCaption(p, r.adjusted(r.height(), 2, -r.height(), -2), c.arabic, QString::fromLatin1(c.english),
                QColor(palette::lightGold), r.height() * 0.42);
}

// A caption slot framed in a player's colour (scores) or gold (clocks).
void paintFramedSlot(QPainter& p, const QRectF& r, const QColor& frame) {
    // The frame is a filled rectangle, so it has to come before the slot; painted afterwards it
    // would hide the slot. It reaches three pixels outside r, and neighbouring parts must leave
    // that room.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(frame);
    p.drawRoundedRect(r.adjusted(-3, -3, 3, 3), 7, 7);
    p.restore();
    kit::paintSlot(p, r);
}

// A key cap with its letter; lit (answered) or dim (at rest).
void paintKeyCap(QPainter& p, const QRectF& r, char letter, const QColor& tint, bool lit) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The bottom inset is two pixels larger than the others. The shadow, moved down by two, fills
    // that space and still ends inside r.
    const QRectF cap = r.adjusted(1.5, 1.5, -1.5, -3.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(cap.translated(0, 2), 5, 5);
    QLinearGradient g(cap.topLeft(), cap.bottomLeft());
    // A dim cap mixes only 18 percent of the player's colour into dark blue, and 12 percent at the
    // bottom, so the owner can still be told while the key looks unlit.
    g.setColorAt(0, lit ? tint.lighter(150) : kit::mixColors(QColor(0xFF1B2F47), tint, 0.18));
    g.setColorAt(1, lit ? tint : kit::mixColors(QColor(0xFF0C1829), tint, 0.12));
    p.setBrush(g);
    p.setPen(QPen(lit ? QColor(palette::lightGold) : kit::withAlpha(QColor(palette::gold), 0.55), 1.0));
    p.drawRoundedRect(cap, 5, 5);
    p.restore();
    // The letter is sized from the shorter side of the cap, not of r, so it stays centred on the
    // face and clear of the shadow.
    drawEnglish(p, cap, QString(QChar::fromLatin1(letter)), std::min(cap.height(), cap.width()) * 0.5,
                lit ? QColor(0xFFFFFFFF) : kit::withAlpha(QColor(palette::parchment), 0.55), Qt::AlignCenter,
                true);
}

// The points are fractions of r, but width is a pen width in pixels and does not scale with it.
// Only the pen is set here, so the painter should arrive without a brush; otherwise drawPath would
// also fill the open shape.
void paintTick(QPainter& p, const QRectF& r, const QColor& color, double width) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(r.left() + r.width() * 0.18, r.top() + r.height() * 0.55);
    tick.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.8);
    tick.lineTo(r.left() + r.width() * 0.84, r.top() + r.height() * 0.22);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.restore();
}

void paintCross(QPainter& p, const QRectF& r, const QColor& color, double width) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The inset of 24 percent leaves a cross about half as wide as r: 18 pixels give 9.4. The
    // round caps reach half the pen width beyond that.
    const QRectF x = r.adjusted(r.width() * 0.24, r.height() * 0.24, -r.width() * 0.24, -r.height() * 0.24);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.topRight(), x.bottomLeft());
    p.restore();
}

// ---- The question quiz -----------------------------------------------------------------------------------

namespace Q = layout::TElmeeForm;

// An answer's medallion: at rest its number, under the pointer lit, after an answer a player's mark.
enum class Mark { Rest, Hover, Right, Wrong };
// Paints the disc in a saved painter state and then, after the restore, the number, tick or cross
// on top. The player's colour is used for Right and Wrong alone, so callers pass an empty colour
// with Rest and Hover.
void paintMedallion(QPainter& p, const QRectF& r, int number, Mark mark, const QColor& player) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = r.center();
    // The margin of three pixels holds the outer half of the 2.2 pixel rim. A square of 56 gives a
    // radius of 25.
    const double rad = std::min(r.width(), r.height()) / 2 - 3;
    // The glow comes before the disc, which covers its middle and leaves only the light around the
    // rim.
    if (mark == Mark::Hover)
        paintGlow(p, QRectF(c.x() - rad * 0.7, c.y() - rad * 0.7, rad * 1.4, rad * 1.4),
                  QColor(palette::lightGold), 5, rad);
    // The gradient's centre lies up and to the left of the disc's centre, so the face looks like a
    // raised button lit from that side.
    QRadialGradient g(c - QPointF(rad * 0.3, rad * 0.3), rad * 1.3);
    // Starts with the resting colour; at most one of the following tests replaces it, since mark
    // has a single value.
    QColor face = QColor(0xFF14304F);
    if (mark == Mark::Hover)
        face = QColor(0xFF2A5A7A);
    if (mark == Mark::Right)
        face = player;
    // A wrong answer moves the player's colour 60 percent towards dark red, so both the mistake
    // and the player who made it can be read from it.
    if (mark == Mark::Wrong)
        face = kit::mixColors(player, QColor(0xFF7A1E1E), 0.6);
    g.setColorAt(0, face.lighter(140));
    g.setColorAt(1, face.darker(130));
    p.setPen(QPen(mark == Mark::Rest ? QColor(palette::gold) : QColor(palette::lightGold), 2.2));
    p.setBrush(g);
    p.drawEllipse(c, rad, rad);
    p.setPen(QPen(kit::withAlpha(QColor(palette::gold), 0.6), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, rad - 5, rad - 5);
    p.restore();
    // The area for the mark scales with the disc: a radius of 25 gives a 30 pixel square, a number
    // 22.5 pixels high and a tick or cross 5 pixels thick.
    const QRectF inner(c.x() - rad * 0.6, c.y() - rad * 0.6, rad * 1.2, rad * 1.2);
    switch (mark) {
    case Mark::Rest:
    case Mark::Hover:
        drawEnglish(p, inner, QString::number(number), rad * 0.9,
                    mark == Mark::Rest ? QColor(palette::gold) : QColor(0xFFFFF6DC), Qt::AlignCenter, true);
        break;
    case Mark::Right:
        paintTick(p, inner, QColor(0xFFFFFFFF), rad * 0.2);
        break;
    case Mark::Wrong:
        paintCross(p, inner, QColor(0xFFFFE0D8), rad * 0.2);
        break;
    }
}

// Paints the whole quiz screen with its controls at rest. The answer marks are later cut from this
// picture at the same layout rectangles, so moving a medallion in the layout moves both.
QImage drawQuizBackground(const PictureSpec& spec, PictureSet&) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintScreenBackground(p, img.rect(), kOasis, "S062");
    paintHeading(p, QRectF(280, 14, 240, 38), kOasisActivities[1]);
    kit::paintRowsPane(p, QRectF(Q::QuestionLbl).adjusted(-6, -4, 6, 4), 0, 10);
    // Within one row the order matters: the ribbon comes first, then the answer's pane and the
    // medallion hide its two ends.
    for (std::size_t t = 0; t < 3; ++t) {
        const QRectF answer = Q::AnswerLbl[t];
        // A ribbon from the answer to its medallion on the right.
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(kit::withAlpha(QColor(palette::gold), 0.5));
        // The ribbon runs six pixels into the medallion's rectangle. The disc starts three pixels
        // inside that rectangle, so the join shows no gap.
        p.drawRect(
            QRectF(answer.right(), answer.center().y() - 2, Q::AnswerImg[t].left() - answer.right() + 6, 4));
        p.restore();
        // The divisor of 2.4 keeps the corners just short of a half circle: an answer 48 high gets
        // a radius of 20.
        kit::paintRowsPane(p, answer.adjusted(-2, -2, 2, 2), 0, answer.height() / 2.4);
        // The layout arrays count from 0 and the numbers shown count from 1.
        paintMedallion(p, Q::AnswerImg[t], int(t) + 1, Mark::Rest, QColor());
    }
    // The order carries meaning: the loop below gives the first three keys to the green player and
    // the last three to the blue one.
    const std::array<std::pair<QRect, char>, 6> keys{
        {{Q::JImg, 'J'}, {Q::KImg, 'K'}, {Q::LImg, 'L'}, {Q::ZImg, 'Z'}, {Q::XImg, 'X'}, {Q::CImg, 'C'}}};
    for (std::size_t i = 0; i < keys.size(); ++i)
        paintKeyCap(p, keys[i].first, keys[i].second, i < 3 ? kGreen : kBlue, false);
    paintFramedSlot(p, Q::GreenScoreLbl, kGreen);
    paintFramedSlot(p, Q::BlueScoreLbl, kBlue);
    drawArabic(p,
               QRectF(Q::GreenScoreLbl.left(), Q::GreenScoreLbl.bottom() + 6, Q::GreenScoreLbl.width(), 18),
               "اللاعب الأخضر", 12, kGreen.lighter(150));
    drawArabic(p, QRectF(Q::BlueScoreLbl.left(), Q::BlueScoreLbl.bottom() + 6, Q::BlueScoreLbl.width(), 18),
               "اللاعب الأزرق", 12, kBlue.lighter(160));
    // The clock's frame is a darker gold, which sets it apart from the two score slots in the
    // players' colours.
    paintFramedSlot(p, Q::TimeLbl, QColor(palette::gold).darker(120));
    // The caption's area is 20 pixels wider than the clock on either side, so the word need not
    // fit the slot's width, and it ends four pixels above the slot.
    drawArabic(p, QRectF(Q::TimeLbl.left() - 20, Q::TimeLbl.top() - 22, Q::TimeLbl.width() + 40, 18), "الوقت",
               12, QColor(palette::lightGold));
    kit::paintButton(p, Q::NewGameLbl, PlateState::Rest, kOasis, "لعبة جديدة", QStringLiteral("New game"),
                     17);
    paintExitButton(p, Q::ExitImg, PlateState::Rest);
    return img;
}

// Frames (answer tag t = 1..3): t-1 right (left player), t+2 wrong (left), t+5 hover, t+8 right (right
// player), t+11 wrong (right).
QImage drawAnswerMarks(const PictureSpec& spec, PictureSet& set) {
    // The fifteen frames are five groups of three. The remainder of k by 3 picks the medallion, so
    // the same three places repeat in each group.
    std::array<QRect, 15> places{};
    for (std::size_t k = 0; k < places.size(); ++k)
        places[k] = Q::AnswerImg[k % 3];
    return kit::stripOver(spec, set, QStringLiteral("S062"), places.data(),
                          [](QPainter& p, const QRectF& r, int k) {
                              const int t = k % 3 + 1;
                              // The quotient picks the kind of mark and the player. Frame 10 has
                              // remainder 1 and quotient 3: answer 2, right, for the green player.
                              // The default branch takes the last group, frames 12 to 14.
                              switch (k / 3) {
                              case 0:
                                  paintMedallion(p, r, t, Mark::Right, kBlue);
                                  break;
                              case 1:
                                  paintMedallion(p, r, t, Mark::Wrong, kBlue);
                                  break;
                              case 2:
                                  paintMedallion(p, r, t, Mark::Hover, QColor());
                                  break;
                              case 3:
                                  paintMedallion(p, r, t, Mark::Right, kGreen);
                                  break;
                              default:
                                  paintMedallion(p, r, t, Mark::Wrong, kGreen);
                                  break;
                              }
                          });
}

// ---- The player-count panel ----------------------------------------------------------------------------

namespace O = layout::One_TwoPnl;

// A drawn figure: head and shoulders in a calm silhouette.
void paintFigure(QPainter& p, QPointF base, double h, const QColor& body, const QColor& line) {
    // base is the middle of the shoulders' lower edge and h is very nearly the full height. With h
    // = 50 the shoulders are 36 wide, and the head is centred 38 above the base and ends at 49.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double head = h * 0.2;
    QPainterPath shoulders;
    shoulders.moveTo(base.x() - h * 0.36, base.y());
    // The two curves mirror each other about base.x() and meet at the neck, 0.55h above the base.
    shoulders.cubicTo(base.x() - h * 0.36, base.y() - h * 0.42, base.x() - h * 0.2, base.y() - h * 0.55,
                      base.x(), base.y() - h * 0.55);
    shoulders.cubicTo(base.x() + h * 0.2, base.y() - h * 0.55, base.x() + h * 0.36, base.y() - h * 0.42,
                      base.x() + h * 0.36, base.y());
    shoulders.closeSubpath();
    p.setPen(QPen(line, 1.2));
    p.setBrush(body);
    p.drawPath(shoulders);
    // The head's lower edge lies at 0.54h, a little below the top of the shoulders, so no gap
    // opens between the two.
    p.drawEllipse(QPointF(base.x(), base.y() - h * 0.55 - head * 1.05), head, head * 1.1);
    p.restore();
}

// Draws one choice card, used both for the resting panel and for its highlights. Geometry is the
// same lit or unlit; only colours, line width and the glow change, so a highlight fits exactly
// over the resting card.
void paintPlayerChoice(QPainter& p, const QRectF& r, bool two, bool lit) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The glow lies under the card and shows only along its edge.
    if (lit)
        paintGlow(p, r.adjusted(6, 6, -6, -6), QColor(palette::lightGold), 6, 10);
    const QRectF card = r.adjusted(2.5, 2.5, -2.5, -2.5);
    QLinearGradient g(card.topLeft(), card.bottomLeft());
    g.setColorAt(0, lit ? QColor(0xFF2C6470) : QColor(0xFF163348));
    g.setColorAt(1, lit ? QColor(0xFF164050) : QColor(0xFF0B1B2C));
    p.setPen(
        QPen(lit ? QColor(palette::lightGold) : kit::withAlpha(QColor(palette::gold), 0.7), lit ? 1.8 : 1.0));
    p.setBrush(g);
    p.drawRoundedRect(card, 9, 9);
    p.restore();
    const QColor line = lit ? QColor(palette::lightGold) : QColor(palette::gold);
    // The figures stand on a point 44 pixels from the card's left edge and 10 above its bottom;
    // the text starts at 84, to the right of them.
    const QPointF base(card.left() + 44, card.bottom() - 10);
    if (two) {
        // The blue figure stands to the left and is drawn first. The green one, slightly taller
        // and to the right, overlaps its shoulder. This matches the sides of the two players.
        paintFigure(p, base + QPointF(-12, 0), 52, kit::withAlpha(kBlue, lit ? 0.95 : 0.6), line);
        paintFigure(p, base + QPointF(16, 0), 56, kit::withAlpha(kGreen, lit ? 0.95 : 0.6), line);
    } else {
        // A single player is shown in green, the colour of the right-hand player.
        paintFigure(p, base, 58, kit::withAlpha(kGreen, lit ? 0.95 : 0.6), line);
    }
    // Taking 92 off the width covers the 84 pixels for the figures and a margin of 8 on the right.
    const QRectF text(card.left() + 84, card.top() + 8, card.width() - 92, card.height() - 16);
    drawCaption(p, text, two ? "لاعبان" : "لاعب واحد",
                two ? QStringLiteral("Two players") : QStringLiteral("One player"),
                lit ? QColor(0xFFFFF6DC) : QColor(palette::parchment), 20);
}

// In the panel's picture the highlights stand one pixel further up and left (the picture starts inside the
// bevel).
QRect inBack(const QRect& r) {
    // Takes the picture's own corner off a rectangle in panel coordinates and keeps its size.
    // Painting the resting cards and cutting out the highlights both go through here, which keeps
    // them aligned.
    return r.translated(-O::One_TwoBackImg.left(), -O::One_TwoBackImg.top());
}

QImage drawPlayerPanel(const PictureSpec& spec, PictureSet&) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = img.rect();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xFF0E2A40));
    g.setColorAt(1, QColor(0xFF081726));
    // The opaque gradient covers the whole panel before the lattice and the text are laid on it.
    p.fillRect(r, g);
    paintStarLattice(p, r, 40, 0.1);
    drawArabic(p, QRectF(0, 2, r.width(), 20), "اختر عدد اللاعبين", 14, QColor(palette::lightGold));
    // Both cards are drawn unlit; the highlight pictures supply the lit look of one card at a
    // time.
    paintPlayerChoice(p, inBack(O::OnePlayerImg), false, false);
    paintPlayerChoice(p, inBack(O::TwoPlayersImg), true, false);
    drawEnglish(p, QRectF(0, r.height() - 19, r.width(), 16),
                QStringLiteral("Choose with the arrow keys, then Enter"), 10,
                kit::withAlpha(QColor(palette::parchment), 0.7));
    return img;
}

QImage drawPlayerHighlight(const PictureSpec& spec, PictureSet& set, bool two) {
    // Starts from the panel's own pixels, so the glow blends with the real surroundings of the
    // card. The lit card's opaque gradient then hides the resting card, whose translucent figures
    // would otherwise show through.
    QImage img = set.region(QStringLiteral("S133"), inBack(two ? O::TwoPlayersImg : O::OnePlayerImg));
    QPainter p(&img);
    // Uses the size from the spec, which must match the layout rectangle for the card to cover the
    // one below.
    paintPlayerChoice(p, QRectF(0, 0, spec.width, spec.height), two, true);
    return img;
}
QImage drawOnePlayer(const PictureSpec& spec, PictureSet& set) {
    return drawPlayerHighlight(spec, set, false);
}
QImage drawTwoPlayers(const PictureSpec& spec, PictureSet& set) {
    return drawPlayerHighlight(spec, set, true);
}

// ---- The persons quiz ------------------------------------------------------------------------------------

namespace K = layout::TKnowPersonsForm;

// A lamp (round or a bar) at brightness 0..1.
void paintLamp(QPainter& p, const QRectF& r, const QColor& color, double light) {
    // Paints a lamp from its dark state to full light in one continuous scale, so one function
    // serves the resting screen and each step of the light cycle.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The shape follows from the rectangle alone: below 10 pixels of height it is a bar, otherwise
    // a round lamp. Changing a lamp's height in the layout across that limit changes its shape.
    const bool bar = r.height() < 10;
    // Even a dark lamp keeps a quarter of its colour, so the side it belongs to can be seen.
    const QColor dim = kit::mixColors(QColor(0xFF0B1828), color, 0.25);
    // At light 0 the face equals the dim colour, and at 1 it is the lightened player's colour.
    const QColor face = kit::mixColors(dim, color.lighter(160), light);
    if (bar) {
        p.setPen(Qt::NoPen);
        p.setBrush(face);
        p.drawRoundedRect(r.adjusted(0, 0.5, 0, -0.5), 2, 2);
        // Near darkness the white reflection is left out, and above that its opacity grows with
        // the light.
        if (light > 0.05) {
            p.setBrush(kit::withAlpha(QColor(0xFFFFFFFF), 0.5 * light));
            p.drawRoundedRect(QRectF(r.left() + 4, r.top() + 1, r.width() - 8, 1.5), 1, 1);
        }
    } else {
        const QPointF c = r.center();
        const double rad = std::min(r.width(), r.height()) / 2 - 1;
        QRadialGradient g(c - QPointF(rad * 0.3, rad * 0.3), rad * 1.4);
        // At light 0 the factor is 100, which leaves the colour unchanged; at 0.5 it is 130 and at
        // full light 160.
        g.setColorAt(0, face.lighter(100 + int(60 * light)));
        g.setColorAt(1, face.darker(150));
        p.setPen(QPen(kit::withAlpha(QColor(palette::gold), 0.5 + 0.5 * light), 1.2));
        p.setBrush(g);
        p.drawEllipse(c, rad, rad);
        if (light > 0.05) {
            p.setPen(Qt::NoPen);
            p.setBrush(kit::withAlpha(QColor(0xFFFFFFFF), 0.55 * light));
            // The reflection is a small flat ellipse up and to the left, on the same side as the
            // gradient's centre.
            p.drawEllipse(c - QPointF(rad * 0.35, rad * 0.35), rad * 0.28, rad * 0.22);
        }
    }
    p.restore();
}

void paintPersonsStage(QPainter& p, const QRect& pane) {
    const QRectF r = pane;
    // The arch starts 34 pixels above the pane and stands 8 pixels out on either side, so the
    // layout must keep that space free.
    paintArch(p, r.adjusted(-8, -34, 8, 6), QColor(palette::gold), 1.8);
    p.save();
    p.setPen(QPen(QColor(palette::gold), 1.4));
    p.setBrush(QColor(0xFF030810));
    // The frame stands 3.5 pixels outside the pane. With half its pen width taken off, about 2.8
    // pixels of dark ground remain between the line and the pane.
    p.drawRect(r.adjusted(-3.5, -3.5, 3.5, 3.5));
    p.restore();
}

QImage drawPersonsBackground(const PictureSpec& spec, PictureSet&) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintScreenBackground(p, img.rect(), kOasis, "S080");
    paintHeading(p, QRectF(290, 30, 220, 40), kOasisActivities[7]);
    // Stages are drawn before the keys, slots and lamps, so those lie on top where an arch comes
    // near them.
    for (const QRect& pane : K::MafSw)
        paintPersonsStage(p, pane);
    // Unlike in the question quiz, the left player's keys come first, so the first three are blue
    // here.
    const std::array<std::pair<QRect, char>, 6> keys{
        {{K::ZImg, 'Z'}, {K::XImg, 'X'}, {K::CImg, 'C'}, {K::JImg, 'J'}, {K::KImg, 'K'}, {K::LImg, 'L'}}};
    // The cap is one pixel narrower than its layout rectangle. The key marks take off the same
    // pixel, so a lit cap covers the dim one exactly.
    for (std::size_t i = 0; i < keys.size(); ++i)
        paintKeyCap(p, QRectF(keys[i].first).adjusted(0, 0, -1, 0), keys[i].second, i < 3 ? kBlue : kGreen,
                    false);
    paintFramedSlot(p, K::GreenScoreLbl, kGreen);
    paintFramedSlot(p, K::BlueScoreLbl, kBlue);
    // The left lamps belong to the blue player and the right ones to the green. Light 0 is also
    // what frame 0 of the light cycle shows, so starting the cycle causes no jump.
    for (const QRect& l : {K::LLight1Img, K::LLight2Img, K::LLight3Img})
        paintLamp(p, l, kBlue, 0);
    for (const QRect& l : {K::RLight1Img, K::RLight2Img, K::RLight3Img})
        paintLamp(p, l, kGreen, 0);
    // The lower 26 pixels of the label are kept free of the button for the ball's socket.
    kit::paintButton(p, QRectF(K::NewGameLbl).adjusted(0, 0, 0, -26), PlateState::Rest, kOasis, "لعبة جديدة",
                     QStringLiteral("New game"), 17);
    // The idle ball turns in a round socket under the button.
    p.save();
    p.setPen(QPen(kit::withAlpha(QColor(palette::gold), 0.7), 1.0));
    p.setBrush(QColor(0xFF06101C));
    // One pixel larger than the ball's rectangle on each side, which leaves the socket's rim
    // visible around the ball.
    p.drawEllipse(QRectF(K::BallImg).adjusted(-1, -1, 1, 1));
    p.restore();
    paintExitButton(p, K::ExitImg, PlateState::Rest);
    return img;
}

// The light cycle: frame k is brightness step k of a rise and fall (frame 0 dark), as the timers walk it.
QImage drawLight(const PictureSpec& spec, PictureSet& set) {
    // The picture number picks the lamp: 21 to 23 are the left lamps in blue, 24 to 26 the right
    // ones in green. Number 24 gives index 3, the first right lamp.
    const int n = spec.number();
    const std::array<QRect, 6> places{K::LLight1Img, K::LLight2Img, K::LLight3Img,
                                      K::RLight1Img, K::RLight2Img, K::RLight3Img};
    const QRect place = places[std::size_t(n - 21)];
    const QColor color = n <= 23 ? kBlue : kGreen;
    // Half a sine wave drives the brightness. With 10 frames, frame 5 is at full light and frame 9
    // at about 0.31, from where the loop goes back to dark at frame 0.
    return kit::stripOver(spec, set, QStringLiteral("S080"), place, [&](QPainter& p, const QRectF& r, int k) {
        paintLamp(p, r, color, std::sin(kPi * k / spec.frames));
    });
}

// The idle ball: a gold sphere whose star band turns a tenth of a turn per frame.
QImage drawBall(const PictureSpec& spec, PictureSet& set) {
    return kit::stripOver(spec, set, QStringLiteral("S080"), K::BallImg,
                          [&](QPainter& p, const QRectF& r, int k) {
                              p.save();
                              p.setRenderHint(QPainter::Antialiasing);
                              const QPointF c = r.center();
                              // The margin of two pixels keeps the sphere inside the socket that
                              // the background shows.
                              const double rad = std::min(r.width(), r.height()) / 2 - 2;
                              // The bright centre lies up and to the left, and the gradient is
                              // wider than the ball, so the far edge does not quite reach the
                              // darkest colour.
                              QRadialGradient g(c - QPointF(rad * 0.35, rad * 0.4), rad * 1.5);
                              g.setColorAt(0, QColor(0xFFFFF0B8));
                              g.setColorAt(0.5, QColor(palette::gold));
                              g.setColorAt(1, QColor(0xFF6A4E14));
                              p.setPen(Qt::NoPen);
                              p.setBrush(g);
                              p.drawEllipse(c, rad, rad);
                              QPainterPath disc;
                              disc.addEllipse(c, rad, rad);
                              // The clip cuts stars off at the sphere's edge, so they seem to pass
                              // around it. It must stay in force until the stars are drawn; the
                              // restore then drops it.
                              p.setClipPath(disc);
                              // Over one loop every star moves on by one spacing, so the last frame leads
                              // into the first.
                              const double phase = loopPhase(k, spec.frames);
                              // With a radius of 20 the stars stand 18 apart. Starting the loop at
                              // -2 has a star ready to come in from the left as the phase grows,
                              // and those outside the disc are clipped away.
                              const double spacing = rad * 0.9;
                              for (int i = -2; i <= 3; ++i)
                                  paintStar(p, QPointF(c.x() + (i + phase) * spacing, c.y()), rad * 0.32,
                                            QColor(0xFF0E4A52), QColor());
                              p.restore();
                          });
}

// Key marks: Z, X, C (left player) and J, K, L (right player); the even frame when the key's pane holds the
// right person, the odd one otherwise.
QImage drawKeyMarks(const PictureSpec& spec, PictureSet& set) {
    // This order must agree with the letters below and with the colour test, which takes the first
    // six frames as the left player's.
    const std::array<QRect, 6> places{K::ZImg, K::XImg, K::CImg, K::JImg, K::KImg, K::LImg};
    std::array<QRect, 12> framePlaces{};
    // Each key has two frames in a row at the same place, so half of k, rounded down, gives the
    // key.
    for (std::size_t k = 0; k < framePlaces.size(); ++k)
        framePlaces[k] = places[k / 2];
    return kit::stripOver(
        spec, set, QStringLiteral("S080"), framePlaces.data(), [](QPainter& p, const QRectF& r, int k) {
            const char letters[] = {'Z', 'X', 'C', 'J', 'K', 'L'};
            // Frame 7 as an example: 7 / 2 = 3 is the letter J, 7 is odd and so wrong, and 7 is at
            // least 6 and so green.
            const bool right = k % 2 == 0;
            const QColor player = k < 6 ? kBlue : kGreen;
            const QRectF cap = r.adjusted(0, 0, -1, 0);
            // The cap is drawn lit for both results. A wrong key is moved 70 percent towards red
            // and keeps a trace of the player's colour.
            paintKeyCap(p, cap, letters[k / 2],
                        right ? player : kit::mixColors(player, QColor(0xFF8A2020), 0.7), true);
            // The badge is 18 pixels square, two pixels in from the cap's top right corner, and is
            // painted last so that it lies over the cap.
            const QRectF badge(cap.right() - 20, cap.top() + 2, 18, 18);
            if (right)
                paintTick(p, badge, QColor(0xFFFFFFFF), 2.4);
            else
                paintCross(p, badge, QColor(0xFFFFFFFF), 2.4);
        });
}

QImage drawPersonsNewGame(const PictureSpec& spec, PictureSet& set) {
    // The cut-out holds the button at rest and the empty socket below it; the button is painted
    // over, and the socket stays as ground for the star.
    QImage img = set.region(QStringLiteral("S080"), K::NewGameLbl);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, spec.width, spec.height);
    // The bottom inset and the text height repeat the values used on the background, so only the
    // button's state differs.
    kit::paintButton(p, r.adjusted(0, 0, 0, -26), PlateState::Hover, kOasis, "لعبة جديدة",
                     QStringLiteral("New game"), 17);
    // Under the pointer the ball rests, lit, in its socket.
    const QRectF ball = QRectF(K::BallImg).translated(-K::NewGameLbl.left(), -K::NewGameLbl.top());
    // The ball's place was brought from screen coordinates into this picture by taking off the
    // label's corner. The glow goes under the star.
    paintGlow(p, ball.adjusted(6, 6, -6, -6), QColor(palette::lightGold), 6, 12);
    paintStar(p, ball.center(), 13, QColor(palette::lightGold), QColor(palette::gold));
    return img;
}

// ---- The tile puzzles -------------------------------------------------------------------------------------

namespace G = layout::PuzzleGrid;

// The frame around the 5x5 grid and the preview.
void paintPuzzleFrames(QPainter& p, const QRect& preview) {
    // Shared by both tile puzzles, which use the same grid and differ only in where the preview
    // stands.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(palette::gold), 2.0));
    p.setBrush(QColor(0xFFFFFFFF));
    // The white ground fills the grid, and its gold line stands four pixels outside, so tiles that
    // fill the grid leave the frame visible.
    p.drawRect(QRectF(G::Grid).adjusted(-4, -4, 4, 4));
    p.setPen(QPen(kit::withAlpha(QColor(palette::gold), 0.6), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(G::Grid).adjusted(-9.5, -9.5, 9.5, 9.5));
    // QRect::right() and bottom() give the last pixel inside, one less than the true edge. That is
    // why 10.5 is added there against 9.5 on the other sides: a grid from 100 with width 300 has
    // right() = 399, and 409.5 is 9.5 beyond the edge at 400.
    for (const QPointF& c : {QPointF(G::Grid.left() - 9.5, G::Grid.top() - 9.5),
                             QPointF(G::Grid.right() + 10.5, G::Grid.top() - 9.5),
                             QPointF(G::Grid.left() - 9.5, G::Grid.bottom() + 10.5),
                             QPointF(G::Grid.right() + 10.5, G::Grid.bottom() + 10.5)})
        paintStar(p, c, 7, QColor(palette::nightBlue), QColor(palette::gold), 1.2);
    p.setPen(QPen(QColor(palette::gold), 1.6));
    p.setBrush(QColor(0xFF06101C));
    // The preview's dark ground is drawn 3.5 pixels larger than the picture's place, so its gold
    // edge lies outside that place.
    p.drawRect(QRectF(preview).adjusted(-3.5, -3.5, 3.5, 3.5));
    p.restore();
}

// The frame around a slot ends three pixels below it. As bottom() is the slot's last pixel row,
// bottom() + 4 starts the caption exactly where the frame ends.
void paintCounterSlots(QPainter& p, const QRect& time, const QRect& moves) {
    paintFramedSlot(p, time, QColor(palette::gold).darker(120));
    paintFramedSlot(p, moves, QColor(palette::gold).darker(120));
    // The captions stand under the slots: the grid's frame is right above them.
    drawArabic(p, QRectF(time.left(), time.bottom() + 4, time.width(), 16), "الوقت", 12,
               QColor(palette::lightGold));
    drawArabic(p, QRectF(moves.left(), moves.bottom() + 4, moves.width(), 16), "الحركات", 12,
               QColor(palette::lightGold));
}

// Shared by the resting buttons and their strips, so both show the same words. This caption also
// serves number guessing and the matching game.
constexpr Caption kNewGame{"لعبة جديدة", "New game"};
constexpr Caption kShowSolution{"أظهر الحل", "Show solution"};
constexpr Caption kNewArrangement{"ترتيب جديد", "New arrangement"};
constexpr Caption kNewPicture{"صورة جديدة", "New picture"};

// Fixes the section and the text height for the puzzle screens, so a button in a strip has the
// same lettering as the resting one.
void paintWideButton(QPainter& p, const QRectF& r, const Caption& c, PlateState state) {
    kit::paintButton(p, r, state, kOasis, c.arabic, QString::fromLatin1(c.english), 15);
}

// Where the show-solution button appears only after a lost game, the background shows an empty niche.
void paintButtonNiche(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kit::withAlpha(QColor(palette::gold), 0.35), 1.0, Qt::DashLine));
    // The translucent fill darkens the ground without hiding its pattern. Frames of the button are
    // cut from the background with the niche in them, and the plate is painted on top.
    p.setBrush(kit::withAlpha(QColor(0xFF06101C), 0.35));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.restore();
}

namespace Tk = layout::TTarkeebForm;
namespace Tt = layout::TTartibForm;

// Paints the screen with its controls at rest. The two button strips cut their ground from it at
// the layout rectangles used here.
QImage drawTarkeebBackground(const PictureSpec& spec, PictureSet&) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintScreenBackground(p, img.rect(), kOasis, "S081");
    paintHeading(p, QRectF(170, 44, 246, 40), kOasisActivities[8]);
    paintPuzzleFrames(p, Tk::PreviewImage);
    // The caption's area ends eight pixels above the preview, clear of the preview's frame.
    drawArabic(p, QRectF(Tk::PreviewImage.left(), Tk::PreviewImage.top() - 28, Tk::PreviewImage.width(), 20),
               "الصورة كاملة", 13, QColor(palette::lightGold));
    paintButtonNiche(p, Tk::ShowLabel);
    paintWideButton(p, Tk::NewGameLabel, kNewGame, PlateState::Rest);
    // The spare tile waits in a white holder under an arch.
    paintArch(p, QRectF(Tk::ChangePanel).adjusted(-12, -30, 12, 6), QColor(palette::gold), 1.6);
    // The white holder comes after the arch, so the arch's lower part lies behind it.
    p.save();
    p.setPen(QPen(QColor(palette::gold), 1.6));
    p.setBrush(QColor(0xFFFFFFFF));
    p.drawRect(QRectF(Tk::ChangePanel).adjusted(-2.5, -2.5, 2.5, 2.5));
    p.restore();
    drawArabic(p, QRectF(Tk::ChangePanel.left() - 90, Tk::ChangePanel.top() + 20, 84, 40), "القطعة التالية",
               13, QColor(palette::lightGold));
    // The next tile is to the right and the previous one to the left; the arrow strip must use the
    // same directions.
    kit::paintStepButton(p, Tk::NextLabel, Arrow::Right, PlateState::Rest, kOasis);
    kit::paintStepButton(p, Tk::PreviousLabel, Arrow::Left, PlateState::Rest, kOasis);
    paintCounterSlots(p, Tk::TimeLabel, Tk::MoveLabel);
    paintExitButton(p, Tk::ExitLbl, PlateState::Rest);
    return img;
}

// 0 new game pressed, 1 new game hover, 2 show pressed, 3 show hover.
QImage drawTarkeebButtons(const PictureSpec& spec, PictureSet& set) {
    // Two frames share each button's place. Frame 2, for instance, is the show-solution button
    // pressed. Even frames are pressed here, while the ordering puzzle's strip has hover on even
    // frames, so the two cannot share this order.
    const std::array<QRect, 4> places{Tk::NewGameLabel, Tk::NewGameLabel, Tk::ShowLabel, Tk::ShowLabel};
    return kit::stripOver(spec, set, QStringLiteral("S081"), places.data(),
                          [](QPainter& p, const QRectF& r, int k) {
                              paintWideButton(p, r, k < 2 ? kNewGame : kShowSolution,
                                              k % 2 == 0 ? PlateState::Pressed : PlateState::Hover);
                          });
}

// 0 next pressed, 1 next hover, 2 previous pressed, 3 previous hover.
QImage drawSpareArrows(const PictureSpec& spec, PictureSet& set) {
    // The places and the arrow test below go together: frames 0 and 1 point right at the next
    // button, frames 2 and 3 point left at the previous one.
    const std::array<QRect, 4> places{Tk::NextLabel, Tk::NextLabel, Tk::PreviousLabel, Tk::PreviousLabel};
    return kit::stripOver(
        spec, set, QStringLiteral("S081"), places.data(), [](QPainter& p, const QRectF& r, int k) {
            kit::paintStepButton(p, r, k < 2 ? Arrow::Right : Arrow::Left,
                                 k % 2 == 0 ? PlateState::Pressed : PlateState::Hover, kOasis);
        });
}

QImage drawTartibBackground(const PictureSpec& spec, PictureSet&) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintScreenBackground(p, img.rect(), kOasis, "S082");
    paintHeading(p, QRectF(170, 44, 246, 40), kOasisActivities[9]);
    paintPuzzleFrames(p, Tt::PreviewImage);
    drawArabic(p, QRectF(Tt::PreviewImage.left(), Tt::PreviewImage.top() - 28, Tt::PreviewImage.width(), 20),
               "الصورة كاملة", 13, QColor(palette::lightGold));
    paintButtonNiche(p, Tt::ShowLabel);
    // On this screen the button at the new-game place reads "New picture", and the strip uses the
    // same caption.
    paintWideButton(p, Tt::NewGameLabel, kNewPicture, PlateState::Rest);
    paintWideButton(p, Tt::ChangeLabel, kNewArrangement, PlateState::Rest);
    // The mode pair: each ring at the right end of its caption.
    const QRectF modes(Tt::HardLabel.left() - 14, Tt::HardLabel.top() - 8,
                       Tt::EasyLabel.right() - Tt::HardLabel.left() + 30, 27);
    // The box spans both modes, from 14 pixels left of the hard label to 16 beyond right() of the
    // easy one. With a left edge at 100 and right() at 219 it runs from 86 to 235.
    p.save();
    p.setPen(QPen(kit::withAlpha(QColor(palette::gold), 0.6), 1.0));
    p.setBrush(kit::withAlpha(QColor(0xFF06101C), 0.5));
    p.drawRoundedRect(modes.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.restore();
    // Both rings are left empty, so the picture does not say which mode is chosen; the strip
    // supplies the mark.
    kit::paintOptionRing(p, Tt::EasyImage);
    kit::paintOptionRing(p, Tt::HardImage);
    // The text is aligned right in an area that ends three pixels before the ring, so it stays
    // next to the ring whatever its length.
    drawArabic(p,
               QRectF(Tt::EasyLabel.left(), Tt::EasyLabel.top() - 3,
                      Tt::EasyImage.left() - Tt::EasyLabel.left() - 3, 17),
               "سهل", 13, QColor(palette::parchment), Qt::AlignRight | Qt::AlignVCenter);
    drawArabic(p,
               QRectF(Tt::HardLabel.left(), Tt::HardLabel.top() - 3,
                      Tt::HardImage.left() - Tt::HardLabel.left() - 3, 17),
               "صعب", 13, QColor(palette::parchment), Qt::AlignRight | Qt::AlignVCenter);
    paintCounterSlots(p, Tt::TimeLabel, Tt::MoveLabel);
    paintExitButton(p, Tt::ExitLbl, PlateState::Rest);
    return img;
}

// 0/1 new picture hover/pressed, 2/3 show solution, 4/5 new arrangement.
QImage drawTartibButtons(const PictureSpec& spec, PictureSet& set) {
    // Places come in pairs in the same order as the captions below; a change in one list needs the
    // same change in the other.
    const std::array<QRect, 6> places{Tt::NewGameLabel, Tt::NewGameLabel, Tt::ShowLabel,
                                      Tt::ShowLabel,    Tt::ChangeLabel,  Tt::ChangeLabel};
    const std::array<Caption, 3> captions{kNewPicture, kShowSolution, kNewArrangement};
    return kit::stripOver(spec, set, QStringLiteral("S082"), places.data(),
                          [&](QPainter& p, const QRectF& r, int k) {
                              // Frame 5 gives caption 2, the new arrangement, and is odd, so
                              // pressed.
                              paintWideButton(p, r, captions[std::size_t(k / 2)],
                                              k % 2 == 0 ? PlateState::Hover : PlateState::Pressed);
                          });
}

// 0 the mark of the chosen mode, 1 the ring under the pointer.
QImage drawModeRadio(const PictureSpec& spec, PictureSet& set) {
    // The ground of both frames comes from the easy mode's ring, which the background draws with
    // the same function and the same kind of box around it as the hard one.
    return kit::stripOver(spec, set, QStringLiteral("S082"), Tt::EasyImage,
                          [](QPainter& p, const QRectF& r, int k) {
                              if (k == 0) {
                                  kit::paintOptionDot(p, r);
                              } else {
                                  // The empty ring is redrawn first, and a translucent gold disc
                                  // over it tints the ring without hiding its rim.
                                  kit::paintOptionRing(p, r);
                                  p.save();
                                  p.setRenderHint(QPainter::Antialiasing);
                                  p.setPen(QPen(QColor(palette::gold), 1.4));
                                  p.setBrush(kit::withAlpha(QColor(palette::lightGold), 0.45));
                                  p.drawEllipse(r.adjusted(1, 1, -1, -1));
                                  p.restore();
                              }
                          });
}

// ---- Number guessing ----------------------------------------------------------------------------------

namespace N = layout::TGuessNumberForm;

// Derives the rack, the board and the row captions from the card layout, so they follow a change
// in columns, rows or card size.
QImage drawGuessBackground(const PictureSpec& spec, PictureSet&) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintScreenBackground(p, img.rect(), kOasis, "S083");
    paintHeading(p, QRectF(270, 40, 260, 42), kOasisActivities[10]);
    // The card rack and the board of five attempts.
    const QRectF rack(N::ColumnLeft.front() - 12, 150,
                      N::ColumnLeft.back() + N::CardSize - N::ColumnLeft.front() + 24, 60);
    // The board shares the rack's left edge and width, and leaves five pixels above the first row
    // and below the last.
    const QRectF board(rack.left(), N::RowTop.front() - 5, rack.width(),
                       N::RowTop.back() + N::CardSize - N::RowTop.front() + 10);
    p.save();
    p.setPen(QPen(QColor(palette::gold), 1.4));
    p.setBrush(kit::withAlpha(QColor(0xFF06101C), 0.55));
    p.drawRoundedRect(rack.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.drawRoundedRect(board.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.restore();
    drawArabic(p, QRectF(rack.right() + 8, rack.top() + 10, 130, 44), "الأرقام السبعة", 14,
               QColor(palette::lightGold));
    // imageHV counts rows and columns from 1, so the arrays further down are read with r - 1.
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 7; ++c) {
            const QRectF cell = N::imageHV(r, c);
            p.save();
            p.setPen(QPen(kit::withAlpha(QColor(palette::gold), 0.5), 1.0));
            p.setBrush(QColor(0xFF0B1B2E));
            p.drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
            p.restore();
            // A faint star marks an empty cell; a card placed on the cell covers it.
            paintStar(p, cell.center(), 6, kit::withAlpha(QColor(palette::gold), 0.18), QColor());
        }
        // The attempt's number on the right of its row (Arabic reads from the right).
        const QRectF label(board.right() + 8, N::RowTop[std::size_t(r - 1)] + 8, 110, 32);
        // The text is aligned left because its area starts just right of the board, so each
        // caption stays close to its row.
        drawArabic(p, label,
                   std::array<const char*, 5>{"المحاولة الأولى", "المحاولة الثانية", "المحاولة الثالثة",
                                              "المحاولة الرابعة", "المحاولة الخامسة"}[std::size_t(r - 1)],
                   13, kit::withAlpha(QColor(palette::parchment), 0.8), Qt::AlignLeft | Qt::AlignVCenter);
    }
    paintFramedSlot(p, N::TimeLabel, QColor(palette::gold).darker(120));
    drawArabic(p, QRectF(N::TimeLabel.left() - 110, N::TimeLabel.top(), 100, N::TimeLabel.height()),
               "الوقت الباقي", 13, QColor(palette::lightGold), Qt::AlignRight | Qt::AlignVCenter);
    // The strip for this button repeats the text height of 13; if the two differed, the words
    // would change size under the pointer.
    kit::paintButton(p, N::NewGameLabel, PlateState::Rest, kOasis, kNewGame.arabic,
                     QString::fromLatin1(kNewGame.english), 13);
    paintExitButton(p, N::ExitLbl, PlateState::Rest);
    return img;
}

// Card faces for digit d: d-1 right place, d+8 wrong place, d+17 plain, d+26 used.
QImage drawCards(const PictureSpec& spec, PictureSet&) {
    return drawStrip(spec, [](QPainter& p, const QRectF& r, int k) {
        // Nine digits in four looks give 36 faces. Frame 20 has remainder 2 and quotient 2: digit
        // 3 on the plain card, as d + 17 says.
        const int digit = k % 9 + 1;
        const int face = k / 9;
        // The cards are not cut from a background, so black fills the frame first and remains
        // visible outside the rounded corners.
        p.fillRect(r, QColor(0xFF000000));
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF card = r.adjusted(1.5, 1.5, -1.5, -1.5);
        QColor ground, ink, frame;
        switch (face) {
        case 0:
            ground = QColor(0xFF2E8C57);
            ink = QColor(0xFFFFFFFF);
            frame = QColor(palette::lightGold);
            break;
        case 1:
            ground = QColor(0xFF9A2A22);
            ink = QColor(0xFFFFFFFF);
            frame = QColor(0xFFE8B0A0);
            break;
        case 2:
            ground = QColor(palette::parchment);
            ink = QColor(palette::ink);
            frame = QColor(palette::gold);
            break;
        // The last group, frames 27 to 35, takes the grey look of a used digit.
        default:
            ground = QColor(0xFF4A5360);
            ink = QColor(0xFF9AA3AE);
            frame = QColor(0xFF6E7682);
            break;
        }
        // The ground is lightened at the top and darkened at the bottom by similar amounts, so the
        // four looks share the same slight curve.
        QLinearGradient g(card.topLeft(), card.bottomLeft());
        g.setColorAt(0, ground.lighter(115));
        g.setColorAt(1, ground.darker(112));
        p.setPen(QPen(frame, 1.6));
        p.setBrush(g);
        p.drawRoundedRect(card, 6, 6);
        p.setPen(QPen(kit::withAlpha(frame, 0.5), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(card.adjusted(3, 3, -3, -3), 4, 4);
        p.restore();
        // The digit is lowered by one pixel through the top of its area and drawn after the
        // restore, over the finished card.
        drawEnglish(p, card.adjusted(0, 1, 0, 0), QString::number(digit), 30, ink, Qt::AlignCenter, true);
        // A tick or cross in the top right corner repeats what the colour says, so the two results
        // can be told apart without it. Plain and used cards get neither.
        if (face == 0)
            paintTick(p, QRectF(card.right() - 15, card.top() + 2, 13, 13), QColor(0xFFFFFFFF), 1.8);
        if (face == 1)
            paintCross(p, QRectF(card.right() - 15, card.top() + 2, 13, 13), QColor(0xFFFFFFFF), 1.8);
    });
}

// 0 pressed, 1 under the pointer.
QImage drawGuessNewGame(const PictureSpec& spec, PictureSet& set) {
    return kit::stripOver(spec, set, QStringLiteral("S083"), N::NewGameLabel,
                          [](QPainter& p, const QRectF& r, int k) {
                              kit::paintButton(p, r, k == 0 ? PlateState::Pressed : PlateState::Hover, kOasis,
                                               kNewGame.arabic, QString::fromLatin1(kNewGame.english), 13);
                          });
}

// ---- The matching game
// -------------------------------------------------------------------------------------

namespace M = layout::TTataboq2Form;

// A card back: each background variant has its own pattern and colour.
void paintCardBack(QPainter& p, const QRectF& r, int variant) {
    // Both tables and the switch below are indexed by variant, which must be 0, 1 or 2; a further
    // variant needs an entry in each table and a case of its own.
    static const std::array<QColor, 3> grounds{QColor(0xFF16415A), QColor(0xFF1D5A45), QColor(0xFF6A4A22)};
    static const std::array<QColor, 3> lines{QColor(palette::gold), QColor(0xFFB8E0C8), QColor(0xFFF0D8A0)};
    const QColor ground = grounds[std::size_t(variant)];
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, ground.lighter(125));
    g.setColorAt(1, ground.darker(140));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, 8, 8);
    QPainterPath clip;
    clip.addRoundedRect(r.adjusted(6, 6, -6, -6), 5, 5);
    // The pattern is clipped six pixels inside the card, because its stars and arches are laid out
    // in fixed steps and may run past the edge.
    p.setClipPath(clip);
    switch (variant) {
    case 0:
        paintStarLattice(p, r, 40, 0.45, lines[0]);
        break;
    case 1:
        // Five columns stand 34 pixels apart and three rows 42 apart; the odd row is moved by half
        // a step, 17 pixels, so its stars fall between those of its neighbours.
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 3; ++j)
                paintStar(p, QPointF(r.left() + 16 + i * 34 + (j % 2) * 17, r.top() + 20 + j * 42), 12,
                          QColor(), kit::withAlpha(lines[1], 0.7));
        break;
    default:
        // Four arches 30 wide at steps of 36 reach from 10 to 148 pixels across the card.
        for (int i = 0; i < 4; ++i)
            paintArch(p, QRectF(r.left() + 10 + i * 36, r.top() + 16, 30, r.height() - 24),
                      kit::withAlpha(lines[2], 0.7), 1.2);
        break;
    }
    // Clipping must end here, since the border lines lie partly outside the clipped area and would
    // be cut away.
    p.setClipping(false);
    p.setPen(QPen(lines[std::size_t(variant)], 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(0.8, 0.8, -0.8, -0.8), 8, 8);
    p.drawRoundedRect(r.adjusted(5.5, 5.5, -5.5, -5.5), 5, 5);
    // The emblem is painted last, a dark star with a lighter one inside, and hides the pattern in
    // the middle.
    paintStar(p, r.center(), 20, ground.darker(120), lines[std::size_t(variant)], 1.6);
    paintStar(p, r.center(), 9, lines[std::size_t(variant)], QColor());
    p.restore();
}

QImage drawMatchingBackground(const PictureSpec& spec, PictureSet&) {
    // Pictures 68 to 70 give variants 0 to 2, the range that paintCardBack accepts.
    const int variant = spec.number() - 68;
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintScreenBackground(p, img.rect(), kOasis, spec.name.toStdString());
    // The three backgrounds leave the same flat well for the title. The title frames repeat this
    // well with the same radius and so fit each of them.
    kit::paintWell(p, M::TitleImg, 6);
    paintFramedSlot(p, M::TimeLbl, QColor(palette::gold).darker(120));
    kit::paintButton(p, M::NewGameImg, PlateState::Rest, kOasis, kNewGame.arabic,
                     QString::fromLatin1(kNewGame.english), 14);
    // The layout numbers the cards from 1 to 16. The inset of one pixel keeps neighbouring backs
    // apart.
    for (int t = 1; t <= 16; ++t)
        paintCardBack(p, QRectF(M::card(t)).adjusted(1, 1, -1, -1), variant);
    paintExitButton(p, M::ExitImg, PlateState::Rest);
    return img;
}

QImage drawMatchingTitles(const PictureSpec& spec, PictureSet&) {
    return drawStrip(spec, [](QPainter& p, const QRectF& r, int k) {
        // Drawing the well again makes the frame independent of the background it is shown on.
        kit::paintWell(p, r, 6);
        paintPlate(p, r.adjusted(1, 1, -1, -1), PlateState::Rest, kOasis, 8);
        // The frame number is the index of the matching set, so the strip may not have more frames
        // than that table has entries.
        const Caption& c = kMatchingSets[std::size_t(k)];
        drawArabic(p, r.adjusted(8, 0, -8, 0), c.arabic, 16, QColor(palette::lightGold));
    });
}

QImage drawMatchingNewGame(const PictureSpec& spec, PictureSet& set) {
    return drawStrip(spec, [&](QPainter& p, const QRectF& r, int k) {
        // Each frame takes its ground from another background: frame 0 from S068, frame 2 from
        // S070. stripOver works with a single background, which is why the cut-out is made here
        // for each frame.
        p.drawImage(QPointF(0, 0), set.region(QStringLiteral("S0%1").arg(68 + k), M::NewGameImg));
        kit::paintButton(p, r, PlateState::Hover, kOasis, kNewGame.arabic,
                         QString::fromLatin1(kNewGame.english), 14);
    });
}

// ---- The album
// ---------------------------------------------------------------------------------------------

namespace Al = layout::TAlbumForm;

constexpr Caption kPhotos{"الصور", "Photos"};
constexpr Caption kVideo{"الفيديو", "Video"};

void paintTab(QPainter& p, const QRectF& r, const Caption& c, PlateState state, bool selected) {
    kit::paintButton(p, r, state, kOasis, c.arabic, QString::fromLatin1(c.english), 15);
    // The light line marks the open section. It is drawn after the button, near its lower edge,
    // with 12 pixels left free at both ends.
    if (selected) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(palette::lightGold), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + 12, r.bottom() - 2.5), QPointF(r.right() - 12, r.bottom() - 2.5));
        p.restore();
    }
}

QImage drawAlbumBackground(const PictureSpec& spec, PictureSet&) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintScreenBackground(p, img.rect(), kOasis, "S084");
    paintHeading(p, QRectF(290, 12, 220, 36), kOasisActivities[11]);
    // Neither tab is marked here; the strip's odd frames show the chosen one.
    paintTab(p, Al::SPhotoImg, kPhotos, PlateState::Rest, false);
    paintTab(p, Al::SVideoImg, kVideo, PlateState::Rest, false);
    // Behind the sections (seen around the small video frame): a large calm rosette.
    const QPointF c(400, 356);
    // The three stars share one centre, with radii of 230, 184 and 138 and opacities of 0.22, 0.18
    // and 0.14, so the rosette fades towards the middle.
    for (int i = 0; i < 3; ++i)
        paintStar(p, c, 230 - i * 46, QColor(), kit::withAlpha(QColor(palette::gold), 0.22 - i * 0.04), 1.2);
    paintExitButton(p, Al::ExitImg, PlateState::Rest);
    return img;
}

// 0 video under the pointer, 1 video selected or pressed, 2 photo under the pointer, 3 photo selected.
QImage drawAlbumTabs(const PictureSpec& spec, PictureSet& set) {
    const std::array<QRect, 4> places{Al::SVideoImg, Al::SVideoImg, Al::SPhotoImg, Al::SPhotoImg};
    return kit::stripOver(spec, set, QStringLiteral("S084"), places.data(),
                          [](QPainter& p, const QRectF& r, int k) {
                              // Odd frames are both pressed and underlined. Frame 3 is the photo
                              // tab when chosen, and frame 0 the video tab under the pointer.
                              paintTab(p, r, k < 2 ? kVideo : kPhotos,
                                       k % 2 == 0 ? PlateState::Hover : PlateState::Pressed, k % 2 == 1);
                          });
}

enum class PhotoButton { Previous, Auto, Next };

// The plate depends only on state; enabled and autoOn change the symbol. With autoOn the middle
// button shows pause in a light colour that takes the place of the one worked out from state and
// enabled.
void paintPhotoButton(QPainter& p, const QRectF& r, PhotoButton b, PlateState state, bool enabled,
                      bool autoOn = false) {
    paintPlate(p, r, state, kOasis, 4);
    const QPointF shift = state == PlateState::Pressed ? QPointF(1, 1) : QPointF();
    QColor c = state == PlateState::Rest ? QColor(palette::gold) : captionColor(state);
    // This test follows the choice by state, so a disabled button is dim in whichever state it is
    // drawn.
    if (!enabled)
        c = kit::withAlpha(QColor(palette::gold), 0.35);
    switch (b) {
    case PhotoButton::Previous:
        // The fixed size of 9 keeps the arrow the same in the frame picture and in the strip,
        // whatever the button's size.
        kit::paintArrow(p, r.translated(shift), Arrow::Left, c, 9);
        break;
    case PhotoButton::Next:
        kit::paintArrow(p, r.translated(shift), Arrow::Right, c, 9);
        break;
    case PhotoButton::Auto:
        kit::paintMediaIcon(p, r.translated(shift), autoOn ? kit::MediaIcon::Pause : kit::MediaIcon::Play,
                            autoOn ? QColor(0xFFFFF6DC) : c);
        break;
    }
}

// The album's wooden frame: a warm gradient with a faint star lattice, the black window of the photo or video
// with a gold edge, and a thin outer line.
void paintAlbumFrame(QPainter& p, const QRectF& r, qreal latticeCell, const QRectF& window) {
    // Paints straight onto the caller's painter without saving it. Its last pen and the empty
    // brush stay set, so callers choose their own before drawing further.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0xFF5A3E18));
    g.setColorAt(0.5, QColor(0xFF8A6428));
    g.setColorAt(1, QColor(0xFF4A3212));
    p.fillRect(r, g);
    paintStarLattice(p, r, latticeCell, 0.25, QColor(palette::lightGold));
    p.setPen(QPen(QColor(palette::lightGold), 2));
    p.setBrush(QColor(0xFF000000));
    // The edge line is two pixels thick and centred two pixels outside the window, so it covers
    // the band from one to three pixels out and leaves the window itself black.
    p.drawRect(window.adjusted(-2, -2, 2, 2));
    p.setPen(QPen(QColor(palette::gold).darker(150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
}

QImage drawPhotoFrame(const PictureSpec& spec, PictureSet&) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = img.rect();
    // The window comes from the layout rectangle where the photo is shown, so the gold edge
    // follows it.
    paintAlbumFrame(p, r, 30, QRectF(Al::ShowPhotoImg));
    // The bar of the photo buttons under the photo: the buttons rest disabled (the slide show runs); their
    // frames light them when it stops.
    const QRectF bar(Al::PreviousImg.left() - 10, Al::PreviousImg.top() - 5,
                     Al::NextImg.right() - Al::PreviousImg.left() + 21, 29);
    p.setPen(QPen(QColor(palette::gold), 1.0));
    p.setBrush(QColor(0xFF1A1206));
    // The bar reaches 10 pixels beyond the outer buttons on both sides. The 21 in its width also
    // makes up for right() being one less than the true edge.
    p.drawRoundedRect(bar.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    // The two arrows are dimmed as disabled, while the middle button has its normal colour.
    paintPhotoButton(p, Al::PreviousImg, PhotoButton::Previous, PlateState::Rest, false);
    paintPhotoButton(p, Al::AutoImg, PhotoButton::Auto, PlateState::Rest, true);
    paintPhotoButton(p, Al::NextImg, PhotoButton::Next, PlateState::Rest, false);
    drawArabic(p, QRectF(Al::NextImg.right() + 16, bar.top(), 200, bar.height()), "عرض الصور", 13,
               QColor(palette::parchment), Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

// 0 previous, 1 previous pressed, 2 slide show on, 3 slide show off, 4 next, 5 next pressed.
QImage drawPhotoButtons(const PictureSpec& spec, PictureSet& set) {
    // The ground is cut from the frame picture, so these rectangles are in its coordinates, not
    // those of the whole screen.
    const std::array<QRect, 6> places{Al::PreviousImg, Al::PreviousImg, Al::AutoImg,
                                      Al::AutoImg,     Al::NextImg,     Al::NextImg};
    return kit::stripOver(spec, set, QStringLiteral("S085"), places.data(),
                          [](QPainter& p, const QRectF& r, int k) {
                              switch (k) {
                              case 0:
                                  paintPhotoButton(p, r, PhotoButton::Previous, PlateState::Rest, true);
                                  break;
                              case 1:
                                  paintPhotoButton(p, r, PhotoButton::Previous, PlateState::Pressed, true);
                                  break;
                              case 2:
                                  // Slide show on is drawn as a held-down plate with the pause
                                  // symbol; frame 3 shows it raised with the play symbol.
                                  paintPhotoButton(p, r, PhotoButton::Auto, PlateState::Pressed, true, true);
                                  break;
                              case 3:
                                  paintPhotoButton(p, r, PhotoButton::Auto, PlateState::Rest, true);
                                  break;
                              case 4:
                                  paintPhotoButton(p, r, PhotoButton::Next, PlateState::Rest, true);
                                  break;
                              default:
                                  paintPhotoButton(p, r, PhotoButton::Next, PlateState::Pressed, true);
                                  break;
                              }
                          });
}

QImage drawVideoFrame(const PictureSpec& spec, PictureSet&) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = img.rect();
    paintAlbumFrame(p, r, 26, QRectF(Al::DisplayVideoPnl));
    // The bar encloses the play button and the scroll place together, from 8 pixels left of the
    // one to 12 beyond right() of the other.
    const QRectF bar(Al::Play_PauseImg.left() - 8, Al::Play_PauseImg.top() - 4,
                     Al::ScrollLbl.right() - Al::Play_PauseImg.left() + 20, 27);
    p.setPen(QPen(QColor(palette::gold), 1.0));
    p.setBrush(QColor(0xFF1A1206));
    p.drawRoundedRect(bar.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    // The button is round, so the corners of its rectangle show the well's flat colour instead of
    // the bar. Radius 0 keeps the gold outline out of them.
    kit::paintWell(p, Al::Play_PauseImg, 0);
    kit::paintMediaButton(p, Al::Play_PauseImg, kit::MediaIcon::Play, PlateState::Rest, kOasis);
    // The trough also covers two pixels around the scroll place, and the bar must be large enough
    // to hold them.
    kit::paintTrough(p, Al::ScrollLbl);
    return img;
}

} // namespace

// Ties each picture name to the function that draws it. The strips ask for their backgrounds by
// these same names in strings, so a renamed background has to be changed there too.
ZC_PICTURE_RECIPE("S062", drawQuizBackground);
ZC_PICTURE_RECIPE("S013", drawAnswerMarks);
ZC_PICTURE_RECIPE("S133", drawPlayerPanel);
ZC_PICTURE_RECIPE("S134", drawOnePlayer);
ZC_PICTURE_RECIPE("S135", drawTwoPlayers);
ZC_PICTURE_RECIPE("S080", drawPersonsBackground);
// One function serves the six lamps and finds its own from the picture number. The range must stay
// in step with the 21 it subtracts and with its six places.
ZC_PICTURE_RECIPES("S021", "S026", drawLight);
ZC_PICTURE_RECIPE("S027", drawBall);
ZC_PICTURE_RECIPE("S028", drawKeyMarks);
ZC_PICTURE_RECIPE("S136", drawPersonsNewGame);
ZC_PICTURE_RECIPE("S081", drawTarkeebBackground);
ZC_PICTURE_RECIPE("S029", drawTarkeebButtons);
ZC_PICTURE_RECIPE("S030", drawSpareArrows);
ZC_PICTURE_RECIPE("S082", drawTartibBackground);
ZC_PICTURE_RECIPE("S031", drawTartibButtons);
ZC_PICTURE_RECIPE("S032", drawModeRadio);
ZC_PICTURE_RECIPE("S083", drawGuessBackground);
ZC_PICTURE_RECIPE("S033", drawCards);
ZC_PICTURE_RECIPE("S034", drawGuessNewGame);
// The range must match the subtraction of 68 in the function, and the new-game strip builds these
// three names from 68 + k.
ZC_PICTURE_RECIPES("S068", "S070", drawMatchingBackground);
ZC_PICTURE_RECIPE("S016", drawMatchingTitles);
ZC_PICTURE_RECIPE("S017", drawMatchingNewGame);
ZC_PICTURE_RECIPE("S084", drawAlbumBackground);
ZC_PICTURE_RECIPE("S035", drawAlbumTabs);
ZC_PICTURE_RECIPE("S085", drawPhotoFrame);
ZC_PICTURE_RECIPE("S036", drawPhotoButtons);
ZC_PICTURE_RECIPE("S086", drawVideoFrame);

} // namespace zc::pictures
