// Pictures of the section menus and the program map: the biography menu (S099) and sayings sub-menu (S055)
// with their animated titles (S008), the oasis menu (S060, S020, S039), the matching menu (S067, S015) and the
// map (S094, S095, S043, S044).
//
// Each screen has a ground (everything but its buttons); its background is the ground with the buttons at
// rest, and every hover or pressed frame is the ground under the button with the lit or pressed button on it.

#include <QPainterPath>

#include <cmath>
#include <functional>
#include <mutex>
#include <numbers>

#include "menus/layout/emam_kavrel_form_layout.h"
#include "menus/layout/map_form_layout.h"
#include "menus/layout/maqeel_form_layout.h"
#include "menus/layout/tataboq1_form_layout.h"
#include "menus/layout/vaha_form_layout.h"
#include "pictures/captions.h"
#include "pictures/emblems.h"
#include "pictures/recipes.h"
#include "pictures/theme.h"

namespace zc::pictures {

namespace {

// Paints the full-screen backgrounds and the frame strips for four menus and a map, placing every
// button from the layout headers so that picture and form agree. Shared grounds are held in Ground
// objects, which are drawn on first request and only read afterwards. A background function copies
// its ground and paints the resting buttons on the copy, while a strip function cuts the same
// button's patch out of that ground and paints the lit or pressed state over it. Because both go
// through one small paint helper per kind of button, size and caption cannot drift apart between
// the states. The recipe lines at the end tie each function to its picture id.
constexpr double kPi = std::numbers::pi;

// Replaces the alpha the colour already has instead of multiplying it, so nesting two calls keeps
// only the outer value. The clamp keeps computed values within 0 to 1, the range setAlphaF
// accepts.
QColor alpha(QColor c, double a) {
    c.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
    return c;
}

// Render hints belong to the painter and not to the image, so each newly opened QPainter needs
// this call again.
void beginPainter(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// A ground drawn once per process and shared by the background and its strips.
class Ground {
public:
    // Only stores the function. The Ground objects below are globals, so painting here would run
    // during static initialisation, before main has set up the application that Qt needs for text.
    explicit Ground(std::function<QImage()> draw) : m_draw(std::move(draw)) {}
    const QImage& image() {
        // Pictures may be asked for from several threads: the first caller draws while the others
        // wait, and later calls go straight to the finished image. If the draw function throws,
        // the flag stays unset and the next call tries again.
        std::call_once(m_once, [this] { m_image = m_draw(); });
        return m_image;
    }
    // QImage::copy makes a separate image, so a caller can use the patch freely without touching
    // the shared ground.
    QImage region(const QRect& r) { return image().copy(r); }

private:
    std::function<QImage()> m_draw;
    std::once_flag m_once;
    QImage m_image;
};

// QImage leaves the pixels of a new image uninitialised, so a ground has to cover the whole area
// before it adds details. RGB32 carries no transparency; translucent colours are blended into what
// is already there.
QImage newScreen() { return QImage(800, 600, QImage::Format_RGB32); }

// The section title of a menu screen: Arabic with the English under it, between two fine rules.
void paintScreenTitle(QPainter& p, const QRectF& r, const Caption& caption, const QColor& color) {
    // All parts scale with the height of the rectangle. With a height of 70 the Arabic gets a box
    // 46.2 high at size 35, the English starts at 44.8 with size 14, and the rules lie at 42. Each
    // rule takes 12% of the width, which leaves the middle 76% free for the words.
    drawArabic(p, QRectF(r.left(), r.top(), r.width(), r.height() * 0.66), caption.arabic, r.height() * 0.5, color);
    drawEnglish(p, QRectF(r.left(), r.top() + r.height() * 0.64, r.width(), r.height() * 0.3), QString::fromUtf8(caption.english),
                r.height() * 0.2, alpha(QColor(palette::parchment), 0.8));
    p.setPen(QPen(alpha(QColor(palette::gold), 0.7), 1.0));
    const double y = r.top() + r.height() * 0.6;
    p.drawLine(QPointF(r.left(), y), QPointF(r.left() + r.width() * 0.12, y));
    p.drawLine(QPointF(r.right() - r.width() * 0.12, y), QPointF(r.right(), y));
}

// A medallion: a ring with an eight-pointed star and an emblem, the centre piece of a menu's free side.
void paintMedallion(QPainter& p, QPointF c, double radius, Section section, Emblem emblem) {
    // The layers go from back to front: the tinted disc, the gold rim and a thinner ring 6 px
    // inside it, two nested stars, then the emblem on top. The inner ring has a fixed inset, so
    // the radius must stay well above 6.
    const Accent acc = accent(section);
    QRadialGradient fill(c, radius);
    fill.setColorAt(0, alpha(acc.primary, 0.35));
    fill.setColorAt(1, alpha(QColor(palette::nightBlue), 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(c, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(palette::gold), 1.8));
    p.drawEllipse(c, radius, radius);
    p.setPen(QPen(alpha(acc.secondary, 0.6), 1.0));
    p.drawEllipse(c, radius - 6, radius - 6);
    paintStar(p, c, radius * 0.78, QColor(), QColor(palette::gold), 1.4);
    paintStar(p, c, radius * 0.66, QColor(), alpha(acc.secondary, 0.6), 1.0);
    // The emblem fills a centred square of 0.84 radius. Its line width follows the radius but
    // never falls below 1.5: radius 92 gives 3.68, while radius 34 would give 1.36 and is raised
    // to 1.5.
    paintEmblem(p, QRectF(c.x() - radius * 0.42, c.y() - radius * 0.42, radius * 0.84, radius * 0.84), emblem,
                QColor(palette::lightGold), std::max(1.5, radius * 0.04));
}

// ---- Biography menu (S099) and sayings sub-menu (S055); their title animation S008 ------------------------

namespace E = layout::TEmamKavrelForm;
namespace Q = layout::TMaQeelForm;

Ground biographyGround([] {
    QImage img = newScreen();
    QPainter p(&img);
    beginPainter(p);
    paintScreenBackground(p, img.rect(), Section::Sayings, "S099");
    // The column of titles stands on a quiet panel at the left.
    const QRectF column(E::TitleImg[0].left() - 16, E::TitleImg[0].top() - 20, E::TitleImg[0].width() + 32,
                        E::TitleImg[8].bottom() - E::TitleImg[0].top() + 42);
    // The panel is measured from the first and ninth titles, so it follows the layout. Its extra
    // height of 42 is 20 above, 21 below and 1 because QRect::bottom() lies one pixel short of the
    // true edge.
    p.setPen(QPen(alpha(QColor(palette::gold), 0.6), 1.0));
    p.setBrush(alpha(QColor(palette::nightBlue).darker(140), 0.55));
    p.drawRoundedRect(column, 14, 14);
    // The title of the section under an arch on the right, with its medallion.
    const QRectF arch(300, 70, 420, 440);
    paintArch(p, arch, QColor(palette::gold), 2.0);
    paintMedallion(p, QPointF(510, 250), 92, Section::Sayings, Emblem::Biography);
    paintScreenTitle(p, QRectF(330, 372, 360, 70), kBiographySection, QColor(palette::lightGold));
    drawArabic(p, QRectF(330, 446, 360, 24), "أقوال مختارة في اثني عشر موضوعا", 16, QColor(palette::parchment));
    drawEnglish(p, QRectF(330, 470, 360, 16), QStringLiteral("Chosen sayings on twelve topics"), 11, alpha(QColor(palette::parchment), 0.75));
    return img;
});

// Topics 10 to 12 have their own screen, headed by the caption of topic 9, under which they are
// grouped. The map shows the same nesting, with boxes 11 to 13 branching from box 10.
Ground subMenuGround([] {
    QImage img = newScreen();
    QPainter p(&img);
    beginPainter(p);
    paintScreenBackground(p, img.rect(), Section::Sayings, "S055");
    // Steps of a stair lead down through the three titles.
    p.setPen(QPen(alpha(QColor(palette::gold), 0.55), 1.2, Qt::DashLine));
    QPainterPath path;
    // The line enters from the upper right of title 10 and leaves to the lower left of title 12.
    // It runs through the centres because the buttons are painted over it later.
    path.moveTo(QRectF(Q::Title10Img).center() + QPointF(70, -60));
    for (const QRect& r : Q::TitleImg) path.lineTo(QRectF(r).center());
    path.lineTo(QRectF(Q::Title12Img).center() + QPointF(-110, 40));
    p.drawPath(path);
    const QRectF arch(80, 60, 380, 380);
    paintArch(p, arch, QColor(palette::gold), 2.0);
    paintMedallion(p, QPointF(270, 220), 84, Section::Sayings, Emblem::Biography);
    paintScreenTitle(p, QRectF(110, 320, 320, 64), sayingsTopic(9), QColor(palette::lightGold));
    return img;
});

// Topics count from 1 and the layout arrays from 0, with the second array starting again at topic
// 10: topic 9 reads E::TitleImg[8] and topic 10 reads Q::TitleImg[0]. The range 1 to 12 is not
// checked, so callers must keep to it.
QImage titleGroundFor(int topic) {
    return topic <= 9 ? biographyGround.region(E::TitleImg[std::size_t(topic - 1)]) : subMenuGround.region(Q::TitleImg[std::size_t(topic - 10)]);
}

void paintTopicTitle(QPainter& p, const QRectF& r, int topic, PlateState state) {
    const Caption c = sayingsTopic(topic);
    paintButton(p, r, state, Section::Sayings, c.arabic, QString::fromUtf8(c.english), 16);
}

QImage drawBiographyBackground(const PictureSpec& spec, PictureSet&) {
    // The copy keeps the buttons out of the shared ground, which the hover strips still need bare.
    // A size in the spec beyond the ground would leave the extra area black, since QImage::copy
    // fills it with zero.
    QImage img = biographyGround.image().copy(0, 0, spec.width, spec.height);
    QPainter p(&img);
    beginPainter(p);
    for (int t = 1; t <= 9; ++t) paintTopicTitle(p, E::TitleImg[std::size_t(t - 1)], t, PlateState::Rest);
    paintExitButton(p, E::ExitImg, PlateState::Rest);
    return img;
}

QImage drawSubMenuBackground(const PictureSpec& spec, PictureSet&) {
    QImage img = subMenuGround.image().copy(0, 0, spec.width, spec.height);
    QPainter p(&img);
    beginPainter(p);
    for (int t = 10; t <= 12; ++t) paintTopicTitle(p, Q::TitleImg[std::size_t(t - 10)], t, PlateState::Rest);
    paintExitButton(p, Q::ExitImg, PlateState::Rest);
    return img;
}

// Title T loops over frames 10T − 9 … 10T: the lit title with a band of light sweeping across it from right to
// left (the reading direction) and a star turning at its right end. At the loop's ends the band is off the
// plate, so the last frame leads into the first. Frame 0 is never shown; it holds title 1 at rest.
QImage drawTopicTitles(const PictureSpec& spec, PictureSet&) {
    return drawStrip(spec, [&](QPainter& p, const QRectF& r, int k) {
        beginPainter(p);
        // Frame 0 stands outside the groups of ten, so it is handled before the arithmetic below,
        // which subtracts 1 first.
        if (k == 0) {
            p.drawImage(QPointF(0, 0), titleGroundFor(1));
            paintTopicTitle(p, r, 1, PlateState::Rest);
            return;
        }
        // Frame 10 gives 9 / 10 + 1 = topic 1 at step 9, frame 11 gives topic 2 at step 0, and
        // frame 95 gives 94 / 10 + 1 = topic 10 at step 4. The last frame, 120, is topic 12 at
        // step 9.
        const int topic = (k - 1) / 10 + 1;
        const double phase = loopPhase((k - 1) % 10, 10);
        // Drawing at (0, 0) relies on drawStrip having moved the painter's origin to the corner of
        // the current frame. The patch goes down first because the plate and the light are blended
        // over it.
        p.drawImage(QPointF(0, 0), titleGroundFor(topic));
        paintTopicTitle(p, r, topic, PlateState::Hover);
        const QRectF plate = r.adjusted(1, 1, -1, -1);
        QPainterPath clip;
        clip.addRoundedRect(plate, 8, 8);
        p.save();
        // The band is filled over the whole frame, so this clip is what keeps the light inside the
        // rounded plate. Intersecting preserves any clip the painter already has, and the save and
        // restore around it stop the clip from reaching the stars.
        p.setClipPath(clip, Qt::IntersectClip);
        const double bandW = r.width() * 0.35;
        // x is the centre of the band. For a frame 200 wide the band is 70: phase 0 puts x 35 past
        // the right edge, with the band just outside, phase 0.5 puts it in the middle of the
        // frame, and phase 1 puts it 35 before the left edge.
        const double x = r.right() + bandW / 2 - phase * (r.width() + bandW);
        QLinearGradient band(QPointF(x - bandW / 2, 0), QPointF(x + bandW / 2, 0));
        band.setColorAt(0, alpha(Qt::white, 0));
        band.setColorAt(0.5, alpha(QColor(0xFFFFF6DC), 0.32));
        band.setColorAt(1, alpha(Qt::white, 0));
        p.fillRect(r, band);
        p.restore();
        p.save();
        p.translate(r.right() - 11, r.center().y());
        // An eight-pointed star looks the same after an eighth of a turn, so 45 degrees over one
        // loop closes without a jump. Another angle would have to be a multiple of 45. The star at
        // the left end turns the opposite way.
        p.rotate(phase * 45);
        paintStar(p, QPointF(0, 0), 5.5, alpha(QColor(palette::lightGold), 0.9), QColor());
        p.restore();
        p.save();
        p.translate(r.left() + 11, r.center().y());
        p.rotate(-phase * 45);
        paintStar(p, QPointF(0, 0), 5.5, alpha(QColor(palette::lightGold), 0.9), QColor());
        p.restore();
    });
}

// ---- Oasis menu: S060, S020 (lit titles), S039 (exit) ----------------------------------------------------

namespace V = layout::TVahaForm;

// The foot is the bottom centre of the trunk, and h scales the tree but not the trunk's thickness,
// which tapers from 6 px to 3 px. The crown leans right by 0.12 h: at h = 120 it sits 14.4 px
// right of the foot and 120 px above it.
void paintPalm(QPainter& p, QPointF foot, double h, const QColor& color) {
    QPainterPath trunk;
    trunk.moveTo(foot + QPointF(-3, 0));
    trunk.quadTo(foot + QPointF(-2, -h * 0.6), foot + QPointF(h * 0.12 - 1.5, -h));
    trunk.lineTo(foot + QPointF(h * 0.12 + 1.5, -h));
    trunk.quadTo(foot + QPointF(2, -h * 0.6), foot + QPointF(3, 0));
    trunk.closeSubpath();
    p.fillPath(trunk, color);
    const QPointF crown = foot + QPointF(h * 0.12, -h);
    for (int i = 0; i < 7; ++i) {
        // The angles run from 0.95 pi to 2.06 pi. As y grows downwards, this fans the seven fronds
        // from the left over the top to the right, with the outermost two slightly below the
        // horizontal.
        const double a = kPi * (0.95 + i * 0.185);
        // The added 0.14 h makes the fronds droop: the middle tip ends only about 0.06 h above the
        // crown, and the leftmost about 0.17 h below it.
        const QPointF tip(crown.x() + std::cos(a) * h * 0.42, crown.y() + std::sin(a) * h * 0.2 + h * 0.14);
        const QPointF mid((crown.x() + tip.x()) / 2, std::min(crown.y(), tip.y()) - h * 0.08);
        QPainterPath frond;
        frond.moveTo(crown);
        // Out and back use control points 5 px apart, which makes a thin leaf about 2.5 px thick
        // at its middle. The raised mid point gives it its arch.
        frond.quadTo(mid + QPointF(0, -2.5), tip);
        frond.quadTo(mid + QPointF(0, 2.5), crown);
        p.fillPath(frond, color);
    }
}

Ground oasisGround([] {
    QImage img = newScreen();
    QPainter p(&img);
    beginPainter(p);
    paintScreenBackground(p, img.rect(), Section::Oasis, "S060");
    const QColor sand(palette::sand), turquoise(palette::turquoise);
    // Dunes along the foot of the screen and a pool at the lower left.
    QPainterPath dunes;
    dunes.moveTo(0, 600);
    dunes.lineTo(0, 470);
    dunes.cubicTo(QPointF(160, 420), QPointF(260, 520), QPointF(420, 470));
    dunes.cubicTo(QPointF(560, 430), QPointF(680, 520), QPointF(800, 480));
    dunes.lineTo(800, 600);
    dunes.closeSubpath();
    QLinearGradient dune(0, 420, 0, 600);
    dune.setColorAt(0, alpha(sand, 0.28));
    dune.setColorAt(1, alpha(sand.darker(160), 0.35));
    p.fillPath(dunes, dune);
    QRadialGradient pool(QPointF(150, 520), 120);
    pool.setColorAt(0, alpha(turquoise, 0.55));
    pool.setColorAt(1, alpha(turquoise.darker(150), 0.0));
    p.setPen(Qt::NoPen);
    p.setBrush(pool);
    // The ellipse is much flatter than the round gradient, so the colour fades out fully only
    // towards the left and right ends.
    p.drawEllipse(QPointF(150, 520), 120, 34);
    p.setPen(QPen(alpha(turquoise.lighter(140), 0.5), 1.0));
    // drawArc counts in sixteenths of a degree, hence the factor 16: each ripple is the upper arc
    // from 20 to 160 degrees. The widths are 120, 92 and 64, and the shift of 14 per step keeps
    // all three centred on x = 150.
    for (int i = 0; i < 3; ++i) p.drawArc(QRectF(90 + i * 14, 506 + i * 6, 120 - i * 28, 20 - i * 4), 20 * 16, 140 * 16);
    // Each triple holds the x and y of the foot and the height of the palm.
    for (const auto& [x, y, h] : {std::tuple{70.0, 515.0, 120.0}, std::tuple{236.0, 528.0, 90.0}, std::tuple{740.0, 470.0, 130.0},
                                  std::tuple{700.0, 500.0, 80.0}, std::tuple{40.0, 300.0, 70.0}})
        paintPalm(p, QPointF(x, y), h, alpha(QColor(palette::nightBlue).darker(130), 0.85));
    // The path of sand that the activities stand along.
    p.setPen(QPen(alpha(sand, 0.45), 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath trail;
    // The trail passes through the first ten activities in order. It is stroked as one path, so
    // the translucent sand does not darken where segments meet, as separate lines would.
    trail.moveTo(QRectF(V::TitleImg[0]).center() + QPointF(-60, -30));
    for (int i = 0; i < 10; ++i) trail.lineTo(QRectF(V::TitleImg[std::size_t(i)]).center());
    p.drawPath(trail);
    QPainterPath branch;
    // Activities 11 and 12 are not on the main trail; they hang off activity 8 on a side path of
    // their own.
    branch.moveTo(QRectF(V::TitleImg[7]).center());
    branch.lineTo(QRectF(V::TitleImg[10]).center());
    branch.lineTo(QRectF(V::TitleImg[11]).center());
    p.drawPath(branch);
    // A fine dotted line is laid over the same trail, so it must come after the wide stroke. The
    // side path does not get one.
    p.setPen(QPen(alpha(sand.lighter(120), 0.35), 1.0, Qt::DotLine));
    p.drawPath(trail);
    paintMedallion(p, QPointF(640, 150), 64, Section::Oasis, Emblem::Oasis);
    paintScreenTitle(p, QRectF(520, 226, 240, 56), kOasisSection, QColor(palette::lightGold));
    return img;
});

// k counts activities from 1 to 12, so callers subtract 1 for the layout array and add 1 to a
// frame number.
void paintActivity(QPainter& p, const QRectF& r, int k, PlateState state) {
    const Caption c = oasisActivity(k);
    paintButton(p, r, state, Section::Oasis, c.arabic, QString::fromUtf8(c.english), 16);
}

QImage drawOasisBackground(const PictureSpec& spec, PictureSet&) {
    QImage img = oasisGround.image().copy(0, 0, spec.width, spec.height);
    QPainter p(&img);
    beginPainter(p);
    for (int k = 1; k <= 12; ++k) paintActivity(p, V::TitleImg[std::size_t(k - 1)], k, PlateState::Rest);
    paintExitButton(p, V::ExitImg, PlateState::Rest);
    return img;
}

// One frame per activity, hover state only: frame 0 shows activity 1 and frame 11 shows activity
// 12.
QImage drawOasisTitles(const PictureSpec& spec, PictureSet&) {
    return drawStrip(spec, [&](QPainter& p, const QRectF& r, int k) {
        p.drawImage(QPointF(0, 0), oasisGround.region(V::TitleImg[std::size_t(k)]));
        paintActivity(p, r, k + 1, PlateState::Hover);
    });
}

QImage drawOasisExit(const PictureSpec& spec, PictureSet&) {
    return drawStrip(spec, [&](QPainter& p, const QRectF& r, int k) {
        p.drawImage(QPointF(0, 0), oasisGround.region(V::ExitImg));
        // Frame 0 is the lit button and frame 1 the pressed one; a longer strip would just repeat
        // the pressed state.
        paintExitButton(p, r, k == 0 ? PlateState::Hover : PlateState::Pressed);
    });
}

// ---- Matching menu: S067 and its titles S015 --------------------------------------------------------------

namespace T = layout::TTataboq1Form;

Ground matchingGround([] {
    QImage img = newScreen();
    QPainter p(&img);
    beginPainter(p);
    paintScreenBackground(p, img.rect(), Section::Oasis, "S067");
    // The heading takes its left edge and width from the first set title, so it stays above the
    // column if the layout moves.
    paintScreenTitle(p, QRectF(T::TitleImg[0].left(), 34, T::TitleImg[0].width(), 70), {"لعبة المطابقة", "Matching game"},
                     QColor(palette::lightGold));
    // A 4 × 4 table of cards, two of them turned to show a matching pair.
    const QRectF table(70, 90, 430, 420);
    p.setPen(QPen(alpha(QColor(palette::gold), 0.6), 1.0));
    p.setBrush(alpha(QColor(palette::nightBlue).darker(140), 0.6));
    p.drawRoundedRect(table, 16, 16);
    const double cw = 90, ch = 82, gap = 14;
    // Centres the grid in the table. Four cards and three gaps take 402 by 370 of the 430 by 420,
    // leaving margins of 14 and 25, so the first card starts at (84, 115). Larger cards or gaps
    // must still fit, or the margins turn negative.
    const QPointF origin(table.left() + (table.width() - 4 * cw - 3 * gap) / 2, table.top() + (table.height() - 4 * ch - 3 * gap) / 2);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const QRectF card(origin.x() + col * (cw + gap), origin.y() + row * (ch + gap), cw, ch);
            // Rows and columns count from 0: the open cards are the second in the second row and
            // the fourth in the third row. Both are painted by the same branch, which is what
            // makes them match.
            const bool open = (row == 1 && col == 1) || (row == 2 && col == 3);
            if (open) {
                paintParchment(p, card, 6);
                paintStar(p, card.center(), 26, alpha(QColor(palette::turquoise), 0.75), QColor(palette::gold).darker(110), 1.4);
                paintStar(p, card.center(), 12, QColor(palette::sand), QColor());
            } else {
                paintPlate(p, card, PlateState::Rest, Section::Oasis, 6);
                paintStar(p, card.center(), 16, QColor(), alpha(QColor(palette::gold), 0.7), 1.0);
            }
        }
    }
    drawArabic(p, QRectF(70, 520, 430, 24), "اختر مجموعة وابحث عن الأزواج", 16, QColor(palette::parchment));
    drawEnglish(p, QRectF(70, 544, 430, 16), QStringLiteral("Choose a set, then find the pairs"), 11, alpha(QColor(palette::parchment), 0.75));
    return img;
});

void paintSetTitle(QPainter& p, const QRectF& r, int k, PlateState state) {
    const Caption& c = kMatchingSets[std::size_t(k - 1)];
    paintButton(p, r, state, Section::Oasis, c.arabic, QString::fromUtf8(c.english), 17);
    // The set's number in a small star at the plate's right end.
    QPointF star(r.right() - 16, r.center().y());
    // The pressed frame moves the star by one pixel each way. The number's box below is measured
    // from the star, so the two always move together.
    if (state == PlateState::Pressed) star += QPointF(1, 1);
    paintStar(p, star, 10, alpha(QColor(palette::nightBlue), 0.8), QColor(palette::gold), 1.0);
    drawEnglish(p, QRectF(star.x() - 8, star.y() - 8, 16, 16), QString::number(k), 10, captionColor(state));
}

QImage drawMatchingBackground(const PictureSpec& spec, PictureSet&) {
    QImage img = matchingGround.image().copy(0, 0, spec.width, spec.height);
    QPainter p(&img);
    beginPainter(p);
    for (int k = 1; k <= 9; ++k) paintSetTitle(p, T::TitleImg[std::size_t(k - 1)], k, PlateState::Rest);
    paintExitButton(p, T::ExitImg, PlateState::Rest);
    return img;
}

QImage drawMatchingTitles(const PictureSpec& spec, PictureSet&) {
    return drawStrip(spec, [&](QPainter& p, const QRectF& r, int k) {
        // Each set has two neighbouring frames, lit then pressed: frames 0 and 1 belong to set 1,
        // frame 7 is set 4 pressed, and frames 16 and 17 belong to set 9.
        const int set = k / 2 + 1;
        p.drawImage(QPointF(0, 0), matchingGround.region(T::TitleImg[std::size_t(set - 1)]));
        paintSetTitle(p, r, set, k % 2 == 0 ? PlateState::Hover : PlateState::Pressed);
    });
}

// ---- Program map: S094, S095, S043, S044 -------------------------------------------------------------------

namespace M = layout::TMapForm;

struct MapBox {
    Caption caption;
    Section section;
};

// Maps the box number, counted from 1, to its caption and colour section. Boxes 2 to 13 are topics
// 1 to 12 and boxes 16 to 27 are activities 1 to 12, so box 10 is topic 9 and box 27 is activity
// 12. The last return takes whatever is left without a check, so k must stay within 1 to 27. The
// branch calls in mapGround depend on this numbering.
MapBox mapBox(int k) {
    if (k == 1) return {kBiographySection, Section::Sayings};
    if (k >= 2 && k <= 13) return {sayingsTopic(k - 1), Section::Sayings};
    if (k == 14) return {kBookSection, Section::Book};
    if (k == 15) return {kOasisSection, Section::Oasis};
    return {oasisActivity(k - 15), Section::Oasis};
}

Ground mapGround([] {
    // The map takes its size from the layout and not from newScreen, as it is scrolled inside the
    // map screen.
    QImage img(M::MapImg.size(), QImage::Format_RGB32);
    QPainter p(&img);
    beginPainter(p);
    const QRectF r = img.rect();
    paintBackdrop(p, r, Section::Shell);
    paintStarLattice(p, r, 60, 0.07);
    const QColor gold(palette::gold);
    // The tree reads from the right: the main menu's trunk, the sections, then their screens to the left.
    p.setPen(QPen(alpha(gold, 0.8), 1.4));
    auto box = [](int k) { return QRectF(M::Image[std::size_t(k - 1)]); };
    const double trunk = 706;
    // The trunk is drawn from box 1 to box 15 only, so box 14 has to lie between them for its stub
    // to meet it.
    p.drawLine(QPointF(trunk, box(1).center().y()), QPointF(trunk, box(15).center().y()));
    paintStar(p, QPointF(trunk, box(1).center().y() - 4), 5, gold, QColor());
    for (int k : {1, 14, 15}) p.drawLine(QPointF(box(k).right(), box(k).center().y()), QPointF(trunk, box(k).center().y()));
    // Draws a bracket: a stub from the parent's left edge, an upright 25 px further left, and one
    // line from the upright to the right edge of each child. The children must therefore lie left
    // of the upright and be numbered from top to bottom.
    auto branch = [&](int parent, int first, int last) {
        const double x = box(parent).left() - 25;
        p.drawLine(QPointF(box(parent).left(), box(parent).center().y()), QPointF(x, box(parent).center().y()));
        // Starting at the higher of the parent and the first child keeps the bracket joined when
        // the parent sits above its children. The lower end follows the last child alone, so a
        // parent must not sit below it.
        p.drawLine(QPointF(x, std::min(box(first).center().y(), box(parent).center().y())), QPointF(x, box(last).center().y()));
        for (int k = first; k <= last; ++k) p.drawLine(QPointF(x, box(k).center().y()), QPointF(box(k).right(), box(k).center().y()));
    };
    branch(1, 2, 10);
    branch(10, 11, 13);
    branch(15, 16, 27);
    // Section labels in the free space at the left of the upper and lower parts.
    auto sectionNote = [&](const QRectF& area, const Caption& c, Emblem e, Section s) {
        // The medallion's centre is 60 down with radius 52, so it ends at 112, and the Arabic
        // caption starts 10 px below that.
        paintMedallion(p, QPointF(area.center().x(), area.top() + 60), 52, s, e);
        drawArabic(p, QRectF(area.left(), area.top() + 122, area.width(), 28), c.arabic, 20, QColor(palette::lightGold));
        drawEnglish(p, QRectF(area.left(), area.top() + 150, area.width(), 16), QString::fromUtf8(c.english), 12,
                    alpha(QColor(palette::parchment), 0.8));
    };
    sectionNote(QRectF(33, 60, 179, 200), kBiographySection, Emblem::Biography, Section::Sayings);
    sectionNote(QRectF(33, 760, 179, 200), kOasisSection, Emblem::Oasis, Section::Oasis);
    p.setPen(QPen(alpha(gold, 0.5), 1.0));
    p.drawLine(QPointF(40, 575), QPointF(690, 575));
    // Placed from box 14, so it follows the layout. With the centre 60 above the box and a radius
    // of 34, 26 px stay free between them.
    paintMedallion(p, QPointF(box(14).center().x() - 70, box(14).top() - 60), 34, Section::Book, Emblem::Book);
    drawEnglish(p, QRectF(33, 1240, 200, 16), QString::fromUtf8(kProgramMap.english), 11, alpha(QColor(palette::silverBlue), 0.8),
                Qt::AlignLeft | Qt::AlignVCenter);
    return img;
});

void paintMapBox(QPainter& p, const QRectF& r, int k, PlateState state) {
    const MapBox b = mapBox(k);
    paintButton(p, r, state, b.section, b.caption.arabic, QString::fromUtf8(b.caption.english), 18);
}

// The whole scrollable map with its 27 boxes at rest. It has no exit button, which belongs to the
// fixed screen around it.
QImage drawMapPicture(const PictureSpec& spec, PictureSet&) {
    QImage img = mapGround.image().copy(0, 0, spec.width, spec.height);
    QPainter p(&img);
    beginPainter(p);
    for (int k = 1; k <= 27; ++k) paintMapBox(p, M::Image[std::size_t(k - 1)], k, PlateState::Rest);
    return img;
}

QImage drawLitMapBoxes(const PictureSpec& spec, PictureSet&) {
    return drawStrip(spec, [&](QPainter& p, const QRectF& r, int k) {
        // The frame number serves as the array index here, while the box number below is one
        // higher: frame 0 is box 1.
        p.drawImage(QPointF(0, 0), mapGround.region(M::Image[std::size_t(k)]));
        paintMapBox(p, r, k + 1, PlateState::Hover);
    });
}

// The fixed surroundings of the map: caption strip, heading and frame. The map itself is a
// separate picture, so the frame's inside is only filled with a plain colour.
Ground mapScreenGround([] {
    QImage img = newScreen();
    QPainter p(&img);
    beginPainter(p);
    paintScreenBackground(p, img.rect(), Section::Shell, "S094");
    // The caption strip: the hovered box's name is written here in black.
    paintParchment(p, QRectF(M::TitleLbl).adjusted(-6, -2, 6, 2), 6);
    for (int side : {-1, 1}) {
        const double x = side < 0 ? M::TitleLbl.left() - 14 : M::TitleLbl.right() + 14;
        paintStar(p, QPointF(x, M::TitleLbl.center().y()), 5, QColor(palette::gold), QColor());
    }
    drawArabic(p, QRectF(676, 16, 110, 24), kProgramMap.arabic, 15, QColor(palette::lightGold));
    drawEnglish(p, QRectF(676, 38, 110, 14), QString::fromUtf8(kProgramMap.english), 10, alpha(QColor(palette::parchment), 0.75));
    // The frame of the scrolling map.
    p.setPen(QPen(QColor(palette::gold), 1.6));
    p.setBrush(QColor(palette::nightBlue));
    // The outline is drawn 3.5 px outside the scroll box, so the 1.6 px line stays clear of the
    // map shown inside.
    p.drawRoundedRect(QRectF(M::ScrollBox1).adjusted(-3.5, -3.5, 3.5, 3.5), 4, 4);
    return img;
});

QImage drawMapBackground(const PictureSpec& spec, PictureSet&) {
    QImage img = mapScreenGround.image().copy(0, 0, spec.width, spec.height);
    QPainter p(&img);
    beginPainter(p);
    paintExitButton(p, M::ExitImg, PlateState::Rest);
    return img;
}

QImage drawMapExit(const PictureSpec& spec, PictureSet&) {
    return drawStrip(spec, [&](QPainter& p, const QRectF& r, int k) {
        p.drawImage(QPointF(0, 0), mapScreenGround.region(M::ExitImg));
        paintExitButton(p, r, k == 0 ? PlateState::Hover : PlateState::Pressed);
    });
}

}  // namespace

// The draw functions sit in an unnamed namespace and cannot be called by name from other sources,
// so a new picture needs its own line here. The id must match the picture the function paints, as
// the frame arithmetic above differs from strip to strip.
ZC_PICTURE_RECIPE("S099", drawBiographyBackground);
ZC_PICTURE_RECIPE("S055", drawSubMenuBackground);
ZC_PICTURE_RECIPE("S008", drawTopicTitles);
ZC_PICTURE_RECIPE("S060", drawOasisBackground);
ZC_PICTURE_RECIPE("S020", drawOasisTitles);
ZC_PICTURE_RECIPE("S039", drawOasisExit);
ZC_PICTURE_RECIPE("S067", drawMatchingBackground);
ZC_PICTURE_RECIPE("S015", drawMatchingTitles);
ZC_PICTURE_RECIPE("S094", drawMapBackground);
ZC_PICTURE_RECIPE("S095", drawMapPicture);
ZC_PICTURE_RECIPE("S043", drawMapExit);
ZC_PICTURE_RECIPE("S044", drawLitMapBoxes);

}  // namespace zc::pictures
