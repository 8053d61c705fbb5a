/*
 * Builds a narrated story film whose length follows from its speech. makeStoryMovie speaks and
 * trims the narration of each scene and lays the scenes end to end on one clock. The same timing
 * list then places the voices over a quiet music bed and tells, for a given frame time, which
 * scene to paint. The scene painters get a scene number, the time within the scene and its length,
 * and compute all motion from these, so no state passes from frame to frame. Small builder
 * functions supply the looks and poses of the figures.
 */
#include "media/story_movie.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "media/art.h"
#include "media/figure.h"
#include "media/media_texts.h"
#include "media/movie_maker.h"
#include "media/music.h"
#include "media/speech.h"

namespace zc::media {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kLead = 0.6;   // picture before the voice starts
constexpr double kTrail = 0.9;  // picture after the voice ends
// Shorter than both kLead and kTrail, so the darkening stays clear of the speech: the picture is
// fully open at 0.35 s, the voice starts at 0.6 s, and the closing fade begins 0.55 s after the
// voice ends.
constexpr double kFade = 0.35;  // through black between scenes
const QRectF kFrame(0, 0, kStoryWidth, kStoryHeight);

// A scene's place on the film's clock, in seconds. The length includes kLead and kTrail, and each
// start is the previous start plus the previous length, so there are no gaps.
struct Timing {
    double start;
    double length;
};

// --- The people of the stories ---

FigureLook traveller(bool old = false) {
    FigureLook f;
    f.skin = QColor(0xC8, 0x96, 0x6E);
    f.robe = QColor(0xD8, 0xCC, 0xB0);
    f.cloak = QColor(0x5A, 0x40, 0x2C);
    f.headwear = QColor(0xF0, 0xEA, 0xDC);
    f.head = Headwear::Kufiya;
    // Age changes only the beard; the same clothes and staff keep him recognisable from scene to
    // scene.
    f.beard = old ? Beard::Full : Beard::Short;
    f.beardColour = old ? QColor(0xC8, 0xC4, 0xBC) : QColor(0x2E, 0x22, 0x1A);
    f.prop = Prop::Staff;
    return f;
}

FigureLook oldWoman(Prop prop) {
    FigureLook f;
    f.skin = QColor(0xD8, 0xA8, 0x7C);
    f.robe = QColor(0x4A, 0x3E, 0x5A);
    f.headwear = QColor(0xE6, 0xE0, 0xD4);
    f.head = Headwear::Scarf;
    f.beard = Beard::None;
    f.prop = prop;
    return f;
}

// Boy and man share skin, robe and headwear colours, and differ in head covering, beard and the
// child flag. Scene 7 and the closing scene show both variants side by side.
FigureLook salim(bool grown, Prop prop) {
    FigureLook f;
    f.skin = QColor(0xC0, 0x8A, 0x5E);
    f.robe = QColor(0x3E, 0x6E, 0x8C);
    f.headwear = QColor(0xF0, 0xEC, 0xE2);
    f.head = grown ? Headwear::Turban : Headwear::Cap;
    f.beard = grown ? Beard::Short : Beard::None;
    f.child = !grown;
    f.prop = prop;
    return f;
}

// The head field is not set here, so the shape of his headwear follows the default in FigureLook
// and changes with it.
FigureLook grandfather() {
    FigureLook f;
    f.skin = QColor(0xC0, 0x8A, 0x5E);
    f.robe = QColor(0xEC, 0xE6, 0xD8);
    f.cloak = QColor(0x6A, 0x4A, 0x30);
    f.headwear = QColor(0xF6, 0xF2, 0xEA);
    f.beard = Beard::Full;
    f.beardColour = QColor(0xE0, 0xDC, 0xD4);
    f.prop = Prop::Staff;
    return f;
}

// k picks the robe and singles out 1 for the scarf and 2 for the darker skin. It must not be
// negative, since k % 3 would then index before the table.
FigureLook villager(int k) {
    static const QColor robes[] = {QColor(0x8C, 0x3A, 0x3A), QColor(0x4E, 0x7A, 0x4A), QColor(0xC8, 0xA0, 0x60)};
    FigureLook f;
    f.robe = robes[k % 3];
    f.head = k == 1 ? Headwear::Scarf : Headwear::Turban;
    f.headwear = k == 1 ? QColor(0x6A, 0x2E, 0x3E) : QColor(0xE8, 0xE0, 0xD0);
    f.beard = k == 1 ? Beard::None : Beard::Short;
    f.skin = k == 2 ? QColor(0x9A, 0x66, 0x40) : QColor(0xD8, 0xA8, 0x7C);
    return f;
}

// The stride is a phase in radians at 1.4 cycles a second, so t = 1 gives about 8.8. Callers
// change the pace by scaling t and put walkers out of step by shifting it.
Pose walking(double t, bool left = false, double raise = 0) {
    Pose p;
    p.walking = true;
    p.walk = t * 2 * kPi * 1.4;
    p.facingLeft = left;
    p.raise = raise;
    return p;
}

Pose standing(bool left = false, double raise = 0, double nod = 0) {
    Pose p;
    p.facingLeft = left;
    p.raise = raise;
    p.nod = nod;
    return p;
}

// Drawn in units of h / 100 with the ground at y = 0 and up negative, so h = 90 scales by 0.9. A
// negative x scale mirrors the animal to face left. The head reaches 114 units, so the drawing is
// somewhat taller than h.
void camel(QPainter& p, QPointF feet, double h, double walk, bool left) {
    p.save();
    p.translate(feet);
    p.scale(left ? -h / 100 : h / 100, h / 100);
    const QColor body(0xB8, 0x8A, 0x52), dark(0x8A, 0x62, 0x38);
    const double s = std::sin(walk);
    p.setPen(QPen(dark, 5, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 4; ++k) {
        // Even and odd legs swing in opposite directions by up to 6 units at the foot. A walk of 0
        // makes the swing zero, which is how the resting camels are drawn.
        const double x = -30 + k * 18, swing = (k % 2 ? s : -s) * 6;
        p.drawLine(QPointF(x, -52), QPointF(x + swing, 0));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(QRectF(-44, -78, 78, 34));
    p.drawEllipse(QRectF(-26, -98, 34, 36));  // the hump
    QPainterPath neck;
    neck.moveTo(26, -70), neck.quadTo(44, -70, 46, -100), neck.lineTo(56, -104), neck.quadTo(56, -60, 30, -52);
    neck.closeSubpath();
    p.drawPath(neck);
    p.drawEllipse(QRectF(42, -114, 22, 13));  // the head
    p.setBrush(QColor(0x8C, 0x2E, 0x2E));
    p.drawRect(QRectF(-24, -82, 28, 8));      // a saddle cloth
    p.setBrush(QColor(0x22, 0x18, 0x10));
    p.drawEllipse(QPointF(56, -110), 1.4, 1.4);
    p.restore();
}

// The base is the middle of the wall's foot and every size is a fraction of w, so the same code
// gives the near house (w = 90, wall 63 high) and the distant one (w = 22, wall 15.4 high).
void house(QPainter& p, QPointF base, double w, double lampGlow) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3A, 0x2E, 0x2A));
    p.drawRect(QRectF(base.x() - w / 2, base.y() - w * 0.7, w, w * 0.7));
    p.drawRect(QRectF(base.x() - w * 0.55, base.y() - w * 0.74, w * 1.1, w * 0.06));
    const QRectF window(base.x() + w * 0.08, base.y() - w * 0.5, w * 0.22, w * 0.28);
    // The halo goes over the finished wall but under the window, so light spills onto the wall
    // while the window keeps its edge.
    if (lampGlow > 0) art::glow(p, window.center(), w * 1.2, QColor(0xFF, 0xC8, 0x60), 0.55 * lampGlow);
    p.setBrush(art::mix(QColor(0x20, 0x18, 0x14), QColor(0xFF, 0xD8, 0x80), lampGlow));
    p.drawPath(art::archPath(window));
    p.setBrush(QColor(0x22, 0x1A, 0x16));
    p.drawPath(art::archPath(QRectF(base.x() - w * 0.34, base.y() - w * 0.42, w * 0.2, w * 0.42)));
    p.restore();
}

// Covers the whole frame, so it has to come first in a scene; its layers go from back to front.
void nightDesert(QPainter& p, double t) {
    art::verticalGradient(p, kFrame, QColor(0x06, 0x10, 0x22), QColor(0x16, 0x2E, 0x4A));
    art::nightStars(p, QRectF(0, 0, 400, 190), 90, 195, t);
    art::crescent(p, QPointF(330, 50), 14, QColor(0xF4, 0xE6, 0xB8));
    art::dunes(p, kFrame, 200, QColor(0x3A, 0x32, 0x3E), QColor(0x2A, 0x28, 0x36));
}

// The hearth glow is centred at x = 60, where scene 5 draws its flames (x = 45, 59 and 73); move
// the two together.
void interior(QPainter& p, double fire) {
    art::verticalGradient(p, kFrame, QColor(0x5A, 0x3A, 0x28), QColor(0x3A, 0x24, 0x18));
    art::starTiling(p, QRectF(0, 0, 400, 60), 30, art::kGold, 0.18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2A, 0x1A, 0x12));
    p.drawRect(QRectF(0, 232, 400, 68));
    if (fire > 0) art::glow(p, QPointF(60, 220), 140, QColor(0xFF, 0x9A, 0x40), 0.5 * fire);
}

// Paints one frame of story 1. Here t counts from the start of the scene, so u runs from 0 towards
// 1; length is never zero because kLead and kTrail are part of it. Motion written with u or length
// stretches with the narration, while motion in plain seconds keeps its pace. Any scene number
// past the listed cases gets the ending.
void lampStory(QPainter& p, int scene, double t, double length) {
    const double u = t / length;
    switch (scene) {
    case 0:
        nightDesert(p, t);
        house(p, QPointF(200, 214), 90, 0.8 + 0.2 * std::sin(t * 3));
        art::fittedText(p, QRectF(20, 40, 360, 40), "The Lamp in the Window", art::latinFont(26, true), art::kGold, Qt::AlignCenter);
        art::fittedText(p, QRectF(20, 82, 360, 40), QString::fromUtf8("المِصْباحُ فِي النّافِذَة"), art::arabicFont(26),
                        art::kParchment, Qt::AlignCenter);
        break;
    case 1: {
        art::verticalGradient(p, kFrame, art::kTeal, art::kDusk);
        // y grows downwards, so the sun sinks from 150 to 210 in the course of the scene; the
        // dunes are painted after it and can cover it.
        const QPointF sun(300, 150 + 60 * u);
        art::glow(p, sun, 70, QColor(0xFF, 0xD0, 0x80), 0.7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xE0, 0xA0));
        p.drawEllipse(sun, 18, 18);
        art::dunes(p, kFrame, 205, QColor(0xC8, 0x98, 0x5A), QColor(0xB0, 0x80, 0x4A));
        // x is the point between the two: it goes from 40 to 260, with the camel 40 behind and the
        // man 40 ahead. Both use the same stride phase, so they keep step.
        const double x = 40 + 220 * u;
        camel(p, QPointF(x - 40, 238), 90, t * 2 * kPi * 1.4, false);
        drawFigure(p, QPointF(x + 40, 240), 110, traveller(), walking(t));
        break;
    }
    case 2: {
        nightDesert(p, t);
        // Gusts of wind over the sand.
        p.setPen(QPen(QColor(0xD0, 0xD8, 0xE8, 90), 1));
        for (int k = 0; k < 6; ++k) {
            // Each streak wraps after 520 pixels, running from x = -60 to 460. Being 40 long, it
            // appears and vanishes outside the 400-pixel picture instead of popping up within it.
            const double x = std::fmod(t * 160 + k * 90, 520) - 60, y = 150 + k * 16;
            p.drawLine(QPointF(x, y), QPointF(x + 40, y - 2));
        }
        camel(p, QPointF(110, 238), 90, 0, false);
        // He faces right for 1.2 s, then left for 1.2 s, and so on.
        const bool looking = std::fmod(t, 2.4) > 1.2;
        drawFigure(p, QPointF(220, 240), 110, traveller(), standing(looking, 0, 0.1 * std::sin(t * 2)));
        break;
    }
    case 3:
        nightDesert(p, t);
        house(p, QPointF(330, 204), 22, 0.6 + 0.4 * std::sin(t * 4));
        camel(p, QPointF(70, 240), 90, 0, false);
        drawFigure(p, QPointF(160, 242), 110, traveller(), standing(false, art::ease(t, 1.5, 2.5)));
        break;
    case 4: {
        interior(p, 0.3);
        const QRectF window(230, 70, 90, 120);
        p.setBrush(QColor(0x0A, 0x14, 0x28));
        p.setPen(QPen(art::kGold.darker(120), 3));
        p.drawPath(art::archPath(window));
        // The clip must end with this save and restore, or the glow and the woman drawn later
        // would be cut to the window's shape.
        p.save();
        p.setClipPath(art::archPath(window));
        art::nightStars(p, window, 12, 7, t);
        p.restore();
        // The light follows the narration's length: in a 10 s scene it grows from 4.5 s to 7 s.
        // Her arm moves in plain seconds and is up by 2.5 s, so it leads the light in scenes
        // longer than about 5.6 s.
        const double lit = art::ease(t, length * 0.45, length * 0.7);
        if (lit > 0) art::glow(p, QPointF(275, 170), 70, QColor(0xFF, 0xC8, 0x60), 0.6 * lit);
        drawFigure(p, QPointF(190, 244), 150, oldWoman(Prop::Lamp), standing(false, art::ease(t, 1.0, 2.5)));
        break;
    }
    case 5: {
        // Multiplying two sines of different speeds hides the regular beat a single one would
        // show; the result stays between 0.6 and 1.
        const double flicker = 0.8 + 0.2 * std::sin(t * 9) * std::sin(t * 4.3);
        interior(p, flicker);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xA0, 0x40));
        for (int k = 0; k < 3; ++k) {
            QPainterPath flame;
            const double x = 45 + k * 14, h = 26 + 8 * std::sin(t * 8 + k);
            // A quadratic curve rises only half way to its control point, so h = 26 gives a flame
            // 15.6 high, not 31.2. Adding k to the phase keeps the flames from moving together.
            flame.moveTo(x - 8, 232), flame.quadTo(x, 232 - h * 1.2, x + 8, 232), flame.closeSubpath();
            p.drawPath(flame);
        }
        drawFigure(p, QPointF(170, 244), 140, oldWoman(Prop::Bread), standing(false, art::ease(t, 0.8, 1.8)));
        drawFigure(p, QPointF(300, 244), 150, traveller(), standing(true, 0, 0.12 * art::ease(t, length * 0.6, length * 0.8)));
        break;
    }
    case 6:
        interior(p, 0.6);
        art::glow(p, QPointF(230, 130), 110, QColor(0xFF, 0xC8, 0x60), 0.35 + 0.1 * std::sin(t * 3));
        // A close-up: with the feet at y = 330 the figure runs out of the bottom of the 300-pixel
        // picture.
        drawFigure(p, QPointF(200, 330), 300, oldWoman(Prop::Lamp), standing(false, 1.0, 0.06 * std::sin(t * 1.5)));
        break;
    case 7: {
        art::verticalGradient(p, kFrame, QColor(0x10, 0x1E, 0x3A), QColor(0x3A, 0x3A, 0x5A));
        art::nightStars(p, QRectF(0, 0, 400, 120), 40, 9, t);
        art::skyline(p, QRectF(0, 60, 400, 180), 236, QColor(0x22, 0x22, 0x30), 19, QColor(0xF0, 0xC8, 0x70));
        // Lamps lit one after another along the wall.
        const int lit = static_cast<int>(u * 9);
        // lit is u * 9 cut to a whole number, so the first lamp comes on at u = 1/9 and the eighth
        // at 8/9, leaving the full row burning for the last ninth of the scene.
        for (int k = 0; k < 8; ++k) {
            const QPointF c(30 + k * 48, 200);
            if (k < lit) art::glow(p, c, 22, QColor(0xFF, 0xC8, 0x60), 0.8);
            p.setPen(QPen(art::kGold, 1));
            p.setBrush(k < lit ? QColor(0xFF, 0xD8, 0x8A) : QColor(0x50, 0x44, 0x30));
            p.drawPath(art::starPath(c, 6, kPi / 8));
        }
        // traveller() takes no prop, so its result is altered here to carry a lamp in place of the
        // staff.
        drawFigure(p, QPointF(40 + 300 * u, 246), 110, [] { auto f = traveller(true); f.prop = Prop::Lamp; return f; }(),
                   walking(t, false, 0.6));
        break;
    }
    default: {
        nightDesert(p, t);
        art::skyline(p, QRectF(120, 150, 160, 60), 204, QColor(0x1A, 0x18, 0x24), 19, QColor(0xFF, 0xD0, 0x70));
        // Lights from x = 130 to 266.5, inside the skyline's 120 to 280, with k % 3 raising them
        // by 0, 6 or 12 pixels.
        for (int k = 0; k < 14; ++k) art::glow(p, QPointF(130 + k * 10.5, 196 - (k % 3) * 6), 6, QColor(0xFF, 0xC8, 0x60), 0.9);
        for (int k = 0; k < 3; ++k)
            drawFigure(p, QPointF(60 + k * 40 + 40 * u, 236 + k * 4), 44, traveller(), walking(t + k * 0.3));
        // Fully visible one second before the scene ends, and so ahead of the closing fade.
        const double end = art::ease(t, length - 2.0, length - 1.0);
        if (end > 0) {
            // Opacity stays set on the painter, so it goes back to 1 before the caller draws the
            // caption and the fade.
            p.setOpacity(end);
            art::fittedText(p, QRectF(0, 60, 400, 40), "The End", art::latinFont(24, true), art::kGold, Qt::AlignCenter);
            p.setOpacity(1);
        }
        break;
    }
    }
}

void daySky(QPainter& p, const QColor& top = QColor(0x5A, 0xA8, 0xD0), const QColor& low = QColor(0xD8, 0xEC, 0xF0)) {
    art::verticalGradient(p, kFrame, top, low);
}

void gardenGround(QPainter& p) {
    art::verticalGradient(p, QRectF(0, 220, 400, 80), QColor(0x6A, 0x8A, 0x3A), QColor(0x4A, 0x5E, 0x2A));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7A, 0x5A, 0x3A));
    p.drawEllipse(QPointF(200, 242), 30, 6);  // the planted spot
}

// A size of zero or less draws nothing, which keeps the ground bare in scene 4 until growth begins
// at 0.3 s.
void sprout(QPainter& p, QPointF base, double size) {
    if (size <= 0) return;
    p.save();
    p.setPen(QPen(QColor(0x3C, 0x8C, 0x4A), 1.5));
    p.drawLine(base, base + QPointF(0, -16 * size));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4C, 0xA0, 0x50));
    p.drawEllipse(QRectF(base.x() - 10 * size, base.y() - 18 * size, 10 * size, 5 * size));
    p.drawEllipse(QRectF(base.x(), base.y() - 14 * size, 10 * size, 5 * size));
    p.restore();
}

void datePalm(QPainter& p, QPointF base, double height, double sway, bool fruit) {
    art::palm(p, base, height, sway, QColor(0x7A, 0x5A, 0x3A), QColor(0x3A, 0x7A, 0x3A));
    if (!fruit) return;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9A, 0x4A, 0x1E));
    // The crown's position includes the sway, so the fruit moves with the tree: a sway of 0.1 at
    // height 200 shifts it 3 pixels.
    const QPointF top(base.x() + sway * height * 0.15, base.y() - height);
    // Two rows of seven: k % 7 is the column, the whole-number k / 7 the row, and odd k hang 2
    // lower. For k = 9 that is column 2 of the second row, at x - 4 and y + 15 from the top.
    for (int k = 0; k < 14; ++k) p.drawEllipse(QPointF(top.x() - 12 + (k % 7) * 4, top.y() + 8 + (k / 7) * 5 + (k % 2) * 2), 2.2, 3);
}

// Takes the same arguments as lampStory and serves every story number other than 1. The sprouts
// and the growing palm stand at (200, 242), the planted spot that gardenGround paints, so these
// positions belong together.
void gardenerStory(QPainter& p, int scene, double t, double length) {
    const double u = t / length;
    switch (scene) {
    case 0:
        daySky(p);
        gardenGround(p);
        datePalm(p, QPointF(320, 242), 150, 0.1 * std::sin(t), true);
        sprout(p, QPointF(200, 242), 1.2);
        art::fittedText(p, QRectF(20, 40, 360, 40), "The Patient Gardener", art::latinFont(26, true), QColor(0x2A, 0x4A, 0x2A),
                        Qt::AlignCenter);
        art::fittedText(p, QRectF(20, 82, 360, 40), QString::fromUtf8("البُسْتانِيُّ الصَّبُور"), art::arabicFont(26),
                        QColor(0x1E, 0x3A, 0x5A), Qt::AlignCenter);
        break;
    case 1:
        daySky(p);
        gardenGround(p);
        // He goes from x = 60 to 180 in two seconds, and the pose turns to standing at that same
        // moment; if the two times differed, he would slide or walk on the spot.
        drawFigure(p, QPointF(60 + 120 * art::ease(t, 0, 2.0), 244), 90, salim(false, Prop::Dates),
                   t < 2.0 ? walking(t) : standing(false, art::ease(t, 2.2, 3.0)));
        break;
    case 2:
        daySky(p);
        gardenGround(p);
        drawFigure(p, QPointF(150, 244), 90, salim(false, Prop::None), standing(false));
        // Eased time scaled to 3π gives one and a half sine waves, starting after 1 s and ending
        // at zero, so the head comes back to rest.
        drawFigure(p, QPointF(260, 244), 140, grandfather(), standing(true, 0, 0.1 * std::sin(art::ease(t, 1, length) * kPi * 3)));
        break;
    case 3: {
        // Days pass: the sun crosses the sky again and again while Salim waters.
        const double day = std::fmod(t / 2.2, 1.0);
        // The tint is zero at midday (day = 0.5) and 0.6 of the way to dusk at both ends, so the
        // sky does not jump when day wraps from 1 to 0.
        daySky(p, art::mix(QColor(0x5A, 0xA8, 0xD0), art::kDusk, std::abs(day - 0.5) * 2 * 0.6));
        // The arc runs from x = 40 to 360, with y at 90 on both sides and 40 at midday.
        const QPointF sun(40 + 320 * day, 90 - 50 * std::sin(day * kPi));
        art::glow(p, sun, 40, QColor(0xFF, 0xF0, 0xB0), 0.7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xF4, 0xC0));
        p.drawEllipse(sun, 12, 12);
        gardenGround(p);
        drawFigure(p, QPointF(160, 244), 90, salim(false, Prop::WateringJug), standing(false, 0.5 + 0.5 * std::sin(t * 2.5)));
        break;
    }
    case 4:
        daySky(p);
        gardenGround(p);
        sprout(p, QPointF(200, 242), 1.6 * art::ease(t, 0.3, 2.5));
        // He waits until 2.8 s, after the sprout has finished growing at 2.5 s, and then leaves
        // with a quicker stride.
        drawFigure(p, QPointF(120 + 220 * art::ease(t, 2.8, length), 244), 90, salim(false, Prop::None),
                   t > 2.8 ? walking(t * 1.6) : standing(false));
        break;
    case 5: {
        // Sun and rain by turns while the palm grows.
        const bool rain = std::fmod(t, 3.0) > 1.5;
        // Sky and drops depend on the same flag, so they change together every 1.5 s.
        daySky(p, rain ? QColor(0x6A, 0x7A, 0x8A) : QColor(0x5A, 0xA8, 0xD0), rain ? QColor(0xB0, 0xB8, 0xC0) : QColor(0xD8, 0xEC, 0xF0));
        gardenGround(p);
        datePalm(p, QPointF(200, 242), 20 + 160 * art::ease(t, 0, length), 0.1 * std::sin(t), false);
        if (rain) {
            p.setPen(QPen(QColor(0xE0, 0xF0, 0xFF, 170), 1));
            for (int k = 0; k < 70; ++k) {
                // Multiples of 47 and 29, wrapped to the picture, scatter the drops without random
                // numbers, so each drop follows a steady path between frames. At t = 0, drop 10 is
                // at x = 70, y = 290.
                const double x = std::fmod(k * 47.0 + t * 30, 400), y = std::fmod(k * 29.0 + t * 260, 300);
                p.drawLine(QPointF(x, y), QPointF(x - 2, y + 7));
            }
        }
        break;
    }
    case 6:
        daySky(p);
        gardenGround(p);
        datePalm(p, QPointF(230, 242), 200, 0.1 * std::sin(t), true);
        drawFigure(p, QPointF(130, 246), 130, salim(true, Prop::None), standing(false, 0, 0.08 * std::sin(t)));
        break;
    case 7:
        daySky(p);
        gardenGround(p);
        datePalm(p, QPointF(60, 242), 200, 0.1 * std::sin(t), true);
        drawFigure(p, QPointF(150, 246), 130, salim(true, Prop::Basket), standing(false, art::ease(t, 0.5, 1.5)));
        for (int k = 0; k < 3; ++k)
            drawFigure(p, QPointF(250 + k * 45, 246), 115 - k * 5, villager(k), standing(true, 0, 0.05 * std::sin(t * 2 + k)));
        // The child appears at 55% of the scene and raises the seedling from 60% to 75%: in a 10 s
        // scene, at 5.5 s and from 6 to 7.5 s.
        if (u > 0.55) drawFigure(p, QPointF(200, 246), 75, salim(false, Prop::Seedling), standing(true, art::ease(t, length * 0.6, length * 0.75)));
        break;
    default: {
        daySky(p, QColor(0x3A, 0x6A, 0x8A), art::kDusk);
        gardenGround(p);
        datePalm(p, QPointF(320, 242), 200, 0.1 * std::sin(t), true);
        sprout(p, QPointF(200, 242), 0.8);
        drawFigure(p, QPointF(130, 246), 130, salim(true, Prop::None), standing(false, 0, 0.06 * std::sin(t)));
        drawFigure(p, QPointF(175, 246), 75, salim(false, Prop::WateringJug), standing(false, 0.5 + 0.5 * std::sin(t * 2)));
        const double end = art::ease(t, length - 2.0, length - 1.0);
        if (end > 0) {
            p.setOpacity(end);
            art::fittedText(p, QRectF(0, 50, 400, 40), "The End", art::latinFont(24, true), QColor(0x2A, 0x3A, 0x2A), Qt::AlignCenter);
            p.setOpacity(1);
        }
        break;
    }
    }
}

// The box starts at y = 250, just below the ground line most figures stand on. Only the parchment
// is slightly transparent; the text is drawn at full opacity.
void caption(QPainter& p, const QString& text) {
    const QRectF box(10, 250, 380, 46);
    p.save();
    p.setOpacity(0.93);
    art::parchment(p, box, 6);
    p.setOpacity(1);
    art::fittedText(p, box.adjusted(8, 2, -8, -2), text, art::latinFont(13), art::kInk, Qt::AlignCenter | Qt::TextWordWrap);
    p.restore();
}

}  // namespace

// A scene's index in storyScenes is also its case number in the painter, so inserting a scene
// means renumbering the cases after it. If speaking fails, the exception leaves before makeMovie
// is called.
void makeStoryMovie(int story, const std::filesystem::path& out, const std::filesystem::path& scratch) {
    const auto& scenes = storyScenes(story);
    // The narration first: it sets how long each scene lasts.
    Pcm sound;
    std::vector<Timing> timing;
    std::vector<Pcm> voices;
    double clock = 0;
    for (std::size_t k = 0; k < scenes.size(); ++k) {
        Pcm voice = speak(scenes[k].narration, Voice{"en", 150, 42},
                          scratch / ("story" + std::to_string(story) + "-" + std::to_string(k) + ".wav"));
        // Trimming the synthesizer's own silence makes kLead and kTrail the real pauses around the
        // voice.
        const auto [first, last] = voice.audibleRange(0.01f);
        Pcm trimmed;
        trimmed.append(voice, first, last);
        // A voice of 4 s gives a scene of 0.6 + 4 + 0.9 = 5.5 s, and the next scene starts 5.5 s
        // after this one.
        timing.push_back({clock, kLead + trimmed.seconds() + kTrail});
        clock += timing.back().length;
        voices.push_back(std::move(trimmed));
    }
    const double total = clock;
    Pcm bed = compose(storyBedPiece(story, total));
    // Brought to the exact film length before fading, so that the fade-out ends with the picture.
    bed.samples().resize(static_cast<std::size_t>(total * bed.rate()), 0.0f);
    bed.fade(1.0, 2.0);
    sound.samples().assign(bed.size(), 0.0f);
    sound.mix(bed, 0, 0.22f);
    // Each voice is normalized on its own, so that a quietly spoken scene is not lost against the
    // music, and starts kLead after its scene does.
    for (std::size_t k = 0; k < voices.size(); ++k) {
        voices[k].normalize(0.8f);
        sound.mix(voices[k], sound.sampleAt(timing[k].start + kLead));
    }
    sound.samples().resize(static_cast<std::size_t>(total * sound.rate()), 0.0f);

    MovieSettings movie;
    movie.size = QSize(kStoryWidth, kStoryHeight);
    movie.fps = kStoryFps;
    // Rounded up so that the picture covers all of the sound: at 24 frames a second, 10.01 s would
    // need 241 frames.
    movie.frames = static_cast<int>(std::ceil(total * kStoryFps));
    movie.sound = std::move(sound);
    makeMovie(out, scratch, std::move(movie), [&](QPainter& p, int, double t) {
        // The scene is looked up afresh from the time, so the result does not depend on the order
        // of frames. A time equal to a scene's start belongs to that scene, and times past the
        // last start stay in the last one. There must be at least one scene.
        std::size_t k = 0;
        while (k + 1 < timing.size() && t >= timing[k + 1].start) ++k;
        const double local = t - timing[k].start, length = timing[k].length;
        if (story == 1) lampStory(p, static_cast<int>(k), local, length);
        else gardenerStory(p, static_cast<int>(k), local, length);
        // Scene 0 shows the story's title instead of a caption, though its narration is still
        // spoken.
        if (k > 0) caption(p, QString::fromStdString(scenes[k].narration));
        // The larger of the opening and closing ramps wins; painted last, it darkens the caption
        // along with the scene.
        const double shade = std::max(1 - art::ease(local, 0, kFade), art::ease(local, length - kFade, length));
        if (shade > 0) p.fillRect(kFrame, QColor(0, 0, 0, static_cast<int>(255 * shade)));
    });
}

}  // namespace zc::media
