/*
 * Draws and scores the short quiz clips: a person who walks in and is named, a neutral star, and
 * the tick or cross for either player. makePersonClip turns the clip number into length, sound,
 * background and look, prepares everything that stays still, and hands makeSwfMovie a callback
 * that paints one frame. The drawing functions keep no state between frames and depend only on the
 * time they are given. Their times are matched by hand with those in clipSound, so a change to the
 * walk or the banner has to be made in both. A person's look follows from the index alone, so it
 * is the same in each run.
 */
#include "media/person_clips.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "media/art.h"
#include "media/swf_movie_maker.h"
#include "media/synth.h"

namespace zc::media {

namespace {

constexpr int kFps = 24;
constexpr double kPersonSeconds = 3.0;
constexpr double kResultSeconds = 1.0;
const QColor kGreenPlayer{0x2E, 0xA0, 0x5A};
const QColor kBluePlayer{0x2E, 0x6C, 0xC8};

// Where a calling has two props, the parity of the index picks one, so people of the same calling
// can differ. Without a default case the compiler can warn when a new Calling is not handled here.
Prop propOf(Calling c, int index) {
    switch (c) {
    case Calling::Scholar: return index % 2 ? Prop::OpenBook : Prop::Book;
    case Calling::Teacher: return Prop::Tablet;
    case Calling::Jurist: return Prop::Book;
    case Calling::Scribe: return Prop::Scroll;
    case Calling::Sage: return Prop::OpenBook;
    case Calling::Reader: return index % 2 ? Prop::Book : Prop::Scroll;
    case Calling::Merchant: return Prop::Purse;
    case Calling::Farmer: return Prop::Sickle;
    case Calling::Baker: return Prop::Bread;
    case Calling::Carpenter: return Prop::Saw;
    case Calling::Smith: return Prop::Hammer;
    case Calling::Shepherd: return Prop::Staff;
    case Calling::Fisher: return Prop::Net;
    case Calling::Potter: return Prop::Pot;
    case Calling::Builder: return Prop::Trowel;
    case Calling::Sailor: return Prop::Rope;
    case Calling::Weaver: return Prop::Spindle;
    case Calling::FruitSeller: return Prop::Basket;
    case Calling::Cook: return Prop::Ladle;
    case Calling::WaterCarrier: return Prop::Jug;
    case Calling::Gardener: return Prop::Seedling;
    case Calling::Traveller: return Prop::Staff;
    }
    return Prop::None;
}

// Background of a pane: four calm variants of the title's grounds, so neighbouring panes differ. It does not
// move, so it is drawn once per clip.
QImage paneGround(int variant) {
    // `variant` must not be negative, as it is reduced modulo 4 and used as an index.
    static const QColor tops[] = {art::kNight, art::kTeal, art::kNight, QColor(0x12, 0x3A, 0x3A)};
    static const QColor bottoms[] = {art::kTeal, art::kEmerald, QColor(0x4A, 0x34, 0x4A), art::kNight};
    QImage img(kPersonClipWidth, kPersonClipHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, kPersonClipWidth, kPersonClipHeight);
    art::verticalGradient(p, all, tops[variant % 4], bottoms[variant % 4]);
    art::starTiling(p, all, 42, art::kGold, 0.13);
    art::archFrame(p, QRectF(22, 10, 166, 146), art::kGold, 1.6);
    // The floor the person stands on.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // Centred on (105, 150), the point where drawPerson places a figure that has arrived; move
    // both together.
    p.drawEllipse(QPointF(105, 150), 60, 6);
    return img;
}

// The name and calling on a parchment banner, drawn once per clip and faded in.
QImage nameBanner(const Person& person) {
    QImage img(194, 38, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything translucent is
    // drawn on it.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF banner(0.5, 0.5, 193, 37);
    art::parchment(p, banner, 6);
    // The name takes the upper 22 pixels and the calling the lower 15, overlapping by one.
    art::fittedText(p, banner.adjusted(6, 0, -6, -15), QString::fromStdString(person.name), art::arabicFont(17, true),
                    art::kInk, Qt::AlignCenter);
    art::fittedText(p, banner.adjusted(6, 21, -6, -1), QString::fromStdString(person.callingName), art::arabicFont(13),
                    art::kTeal.darker(130), Qt::AlignCenter);
    return img;
}

void drawPerson(QPainter& p, const FigureLook& look, int index, const QImage& banner, double t) {
    // Walk in (from the left, from the right, or step forward out of the arch), stop, raise the held thing.
    const int entry = index % 3;
    const double walkEnd = 1.1;
    const double arrive = art::ease(t, 0, walkEnd);
    double x = 105;
    double scale = 1.0;
    double opacity = 1.0;
    // Moves from outside the left edge to the centre: x is -30 at the start, 37.5 when `arrive` is
    // 0.5 and 105 at the end. The next case mirrors this from 240.
    if (entry == 0) x = -30 + (105 + 30) * arrive;
    else if (entry == 1) x = 240 - (240 - 105) * arrive;
    else scale = 0.8 + 0.2 * arrive, opacity = art::ease(t, 0, 0.6);
    Pose pose;
    pose.walking = t < walkEnd;
    // An angle in radians at 1.6 stride cycles a second, so the walk of 1.1 s makes about one and
    // three quarter cycles.
    pose.walk = t * 2 * 3.141592653589793 * 1.6;
    // Someone coming from the right looks the way they walk. Those stepping forward have no
    // direction of their own, so parity decides: index 5 faces left, index 2 does not.
    pose.facingLeft = entry == 1 || (entry == 2 && index % 2);
    pose.raise = art::ease(t, 1.2, 1.7);
    // Half a sine wave, so the head goes down and comes back to rest by 2.6 s, after the prop has
    // been raised at 1.7 s.
    pose.nod = 0.08 * std::sin(art::ease(t, 1.8, 2.6) * 3.141592653589793);
    // Saved and restored so that the figure's opacity does not carry over to the banner, which
    // fades on its own timing.
    p.save();
    p.setOpacity(opacity);
    drawFigure(p, QPointF(x, 150), 118 * scale, look, pose);
    p.restore();
    const double shown = art::ease(t, 1.3, 1.8);
    if (shown > 0) {
        p.setOpacity(shown);
        // 8 pixels in, the 194-pixel banner is centred on x = 105, under the figure.
        p.drawImage(8, 158, banner);
        p.setOpacity(1);
    }
}

// The panes that were not chosen: a gold star turning slowly into view.
void drawNeutral(QPainter& p, double t) {
    const double s = art::ease(t, 0, 0.8);
    art::glow(p, QPointF(105, 90), 60, art::kGold, 0.35 * s);
    p.setPen(QPen(art::kGold, 2));
    p.setBrush(QColor(0xC9, 0xA5, 0x4A, 60));
    p.drawPath(art::starPath(QPointF(105, 90), 20 + 22 * s, t * 0.8));
}

// A right (tick) or wrong (cross) mark in the player's colour, drawn stroke by stroke.
void drawResult(QPainter& p, double t, bool right, const QColor& colour) {
    const QPointF c(105, 88);
    const double ring = art::ease(t, 0, 0.35);
    art::glow(p, c, 40 + 40 * ring, colour, 0.45);
    p.setPen(QPen(colour.lighter(130), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 30 + 18 * ring, 30 + 18 * ring);
    p.setPen(QPen(QColor(0xFA, 0xF4, 0xE4), 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double k = art::ease(t, 0.1, 0.6);
    // Splits one progress value over two strokes, the first drawn while k is below 0.5 and the
    // second after it. At k = 0.75 the first stroke is complete and the second half drawn.
    const double first = std::min(1.0, k * 2), second = std::max(0.0, k * 2 - 1);
    if (right) {
        const QPointF a(82, 90), b(100, 108), e(132, 66);
        p.drawLine(a, a + (b - a) * first);
        // Skipped until the second stroke has some length, because the round pen cap would show as
        // a dot where it starts.
        if (second > 0) p.drawLine(b, b + (e - b) * second);
    } else {
        // Both strokes of the cross pass through (105, 88), the centre of the ring.
        p.drawLine(QPointF(84, 67), QPointF(84, 67) + QPointF(42, 42) * first);
        if (second > 0) p.drawLine(QPointF(126, 67), QPointF(126, 67) + QPointF(-42, 42) * second);
    }
}

// The clip's stream sound, soft under the quiz's own effects: footsteps while the person walks in and a
// small bell as the name shows; a shimmer for the quiet star; a bright or a low note for a result.
Pcm clipSound(int number, double seconds) {
    Synth synth(seconds, false);
    if (number <= 909) {
        // Four footsteps, at 0.05, 0.33, 0.61 and 0.89 s; the bound is the walkEnd of drawPerson.
        for (double t = 0.05; t < 1.1; t += 0.28) synth.add({t, 0.05, 110, 0.10f, Timbre::Drum});
        // Rings as the banner starts to fade in at 1.3 s. The number modulo 4 raises it by 0 to
        // 300 cents, so consecutive clips differ in pitch.
        synth.add({1.3, 0.3, pitch(660, 100.0 * (number % 4)), 0.10f, Timbre::Bell});
    } else if (number == 910) {
        synth.add({0.0, 0.6, 880, 0.05f, Timbre::Pad});
    } else {
        const bool right = number == 911 || number == 913;
        synth.add({0.05, 0.3, right ? 988.0 : 196.0, 0.10f, right ? Timbre::Bell : Timbre::Sine});
    }
    Pcm pcm = synth.take();
    // Cuts or pads the sound to the length of the pictures, whatever length the synth returned.
    pcm.samples().resize(static_cast<std::size_t>(seconds * pcm.rate()), 0.0f);
    return pcm;
}

}  // namespace

FigureLook personLook(const Person& person, int index) {
    static const QColor skins[] = {QColor(0xF0, 0xC8, 0xA0), QColor(0xD8, 0xA8, 0x7C), QColor(0xC0, 0x8A, 0x5E),
                                   QColor(0x9A, 0x66, 0x40), QColor(0x70, 0x48, 0x2C)};
    static const QColor robes[] = {QColor(0xEC, 0xE6, 0xD8), QColor(0x3E, 0x6E, 0x8C), QColor(0x8C, 0x3A, 0x3A),
                                   QColor(0x4E, 0x7A, 0x4A), QColor(0xC8, 0xA0, 0x60), QColor(0x5A, 0x4A, 0x7A),
                                   QColor(0xB0, 0x6A, 0x3A), QColor(0x2E, 0x5A, 0x5E), QColor(0xD8, 0xCC, 0xB0),
                                   QColor(0x7A, 0x5A, 0x40)};
    static const QColor cloaks[] = {QColor(0x3A, 0x2C, 0x22), QColor(0x1E, 0x2E, 0x46), QColor(0x5A, 0x46, 0x30)};
    static const QColor scarves[] = {QColor(0x2E, 0x3E, 0x5A), QColor(0x6A, 0x2E, 0x3E), QColor(0x3C, 0x5E, 0x50),
                                     QColor(0xE6, 0xDC, 0xC8), QColor(0x5A, 0x4A, 0x3A)};
    // The unsigned product wraps, which scatters neighbouring indices; each trait below then reads
    // the value from its own shift. Index 0 gives h = 0 and so the first entry of each table it
    // uses. Changing a shift, or the length or order of a table, gives existing people a new look.
    const unsigned h = static_cast<unsigned>(index) * 2654435761u;
    FigureLook look;
    look.skin = skins[(h >> 3) % 5];
    look.robe = robes[(h >> 7) % 10];
    // A transparent colour stands for no cloak; about one person in three gets one.
    look.cloak = (h >> 11) % 3 == 0 ? cloaks[(h >> 13) % 3] : QColor(Qt::transparent);
    look.sash = (h >> 15) % 2 ? art::kGold : look.robe.darker(140);
    look.prop = propOf(person.calling, index);
    if (person.woman) {
        look.head = Headwear::Scarf;
        look.headwear = scarves[(h >> 17) % 5];
        look.beard = Beard::None;
    } else {
        // Turban is listed twice to make it twice as likely as each of the others.
        static const Headwear heads[] = {Headwear::Turban, Headwear::Turban, Headwear::Cap, Headwear::Kufiya, Headwear::Bare};
        look.head = heads[(h >> 17) % 5];
        look.headwear = (h >> 20) % 3 == 0 ? QColor(0xE8, 0xE0, 0xD0) : ((h >> 20) % 3 == 1 ? QColor(0x2A, 0x2A, 0x30) : QColor(0xE6, 0xD8, 0xC0));
        // Replaces the colour chosen just above, since a kufiya has its own two pale shades.
        if (look.head == Headwear::Kufiya) look.headwear = (h >> 22) % 2 ? QColor(0xF4, 0xF0, 0xEA) : QColor(0xE0, 0xC8, 0xC8);
        // Relies on Beard having values for 0, 1 and 2; reordering the enumerators changes who
        // wears which.
        look.beard = static_cast<Beard>((h >> 23) % 3);
        look.beardColour = (h >> 25) % 4 == 0 ? QColor(0xC8, 0xC4, 0xBC) : QColor(0x2E, 0x22, 0x1A);
    }
    return look;
}

// Accepts 790 to 914: 790 to 909 are the people in list order, 910 is the star and 911 to 914 are
// the results. Other numbers throw before any work is done.
void makePersonClip(int number, const std::filesystem::path& out, const std::filesystem::path& scratch) {
    if (number < 790 || number > 914) throw std::invalid_argument("no persons clip numbered " + std::to_string(number));
    MovieSettings movie;
    movie.size = QSize(kPersonClipWidth, kPersonClipHeight);
    movie.frames = static_cast<int>((number <= 909 ? kPersonSeconds : kResultSeconds) * kFps);
    movie.fps = kFps;
    // The duration is taken back from the whole number of frames, 72 for a person and 24 for the
    // rest, so sound and pictures end together.
    movie.sound = clipSound(number, static_cast<double>(movie.frames) / kFps);
    const bool person = number <= 909;
    const int index = number - 790;
    // 911 and 913 are right answers; 911 and 912 belong to the right-hand (green) player, 913 and 914 to the
    // left-hand (blue) one.
    const bool right = number == 911 || number == 913;
    // People cycle through the four grounds; the star uses ground 0, a right answer 1 and a wrong
    // one 2.
    const QImage ground = paneGround(person ? index % 4 : (number == 910 ? 0 : (right ? 1 : 2)));
    // at() throws if the list of people is shorter than the range of numbers, instead of reading
    // past its end.
    const Person* who = person ? &quizPersons().at(static_cast<std::size_t>(index)) : nullptr;
    const QImage banner = who ? nameBanner(*who) : QImage();
    const FigureLook look = who ? personLook(*who, index) : FigureLook();
    // The callback holds references to the locals above, so it must not be kept beyond this call.
    makeSwfMovie(out, scratch, movie, [&](QPainter& p, int, double t) {
        // Opaque and as large as the frame, so it has to be painted before the rest.
        p.drawImage(0, 0, ground);
        if (person) drawPerson(p, look, index, banner, t);
        else if (number == 910) drawNeutral(p, t);
        else drawResult(p, t, right, number <= 912 ? kGreenPlayer : kBluePlayer);
    });
}

}  // namespace zc::media
