/*
 * Draws a film of four places, 31.2 seconds long, and hands it to makeMovie together with its
 * music. For each frame the callback picks a place from the time, paints it through scene, and
 * near the end of its turn paints the next place into a second image that is laid over the first
 * with rising opacity. The places keep no state between frames: what moves is computed from the
 * clock they are given and the rest from fixed numbers, so a given time gives the same picture.
 * They all draw in 320 × 240 coordinates, which scene enlarges about the centre.
 */
#include "media/album_movie.h"

#include <QImage>

#include <cmath>
#include <functional>

#include "media/art.h"
#include "media/movie_maker.h"
#include "media/music.h"

namespace zc::media {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kSceneSeconds = 7.5;
// The overlap lies inside the last 1.2 seconds of a place's 7.5, so dissolving does not lengthen
// the film.
constexpr double kDissolve = 1.2;
constexpr int kScenes = 4;

// Paints from back to front: sky, wall, arches, floor, then the fountain over them.
void courtyard(QPainter& p, double t) {
    art::verticalGradient(p, QRectF(0, 0, 320, 240), QColor(0x8C, 0xC8, 0xD8), QColor(0xF2, 0xDC, 0xB0));
    // A colonnade of pointed arches.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xD4, 0xA8));
    p.drawRect(QRectF(0, 40, 320, 120));
    // Arches 50 wide at a pitch of 60 leave 10 of wall between them; the last spans 254 to 304.
    for (int k = 0; k < 5; ++k) {
        const QRectF r(14 + k * 60, 62, 50, 98);
        p.setBrush(QColor(0x3A, 0x52, 0x5A));
        p.drawPath(art::archPath(r));
        art::archFrame(p, r, art::kGold.darker(115), 1.4);
    }
    art::starTiling(p, QRectF(0, 40, 320, 20), 20, QColor(0x2A, 0x6A, 0x70), 0.8);
    // Tiled floor and the fountain.
    art::verticalGradient(p, QRectF(0, 160, 320, 80), QColor(0xC8, 0xB0, 0x88), QColor(0x9A, 0x80, 0x60));
    p.setPen(QPen(QColor(0x80, 0x68, 0x48), 0.6));
    // Spacing grows from 10 at the wall to 40 at the lower edge, so the joints all point to one
    // spot near (160, 133) and the floor seems to recede.
    for (int k = -8; k < 16; ++k) p.drawLine(QPointF(160 + k * 10, 160), QPointF(160 + k * 40, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x8A, 0x94));
    p.drawEllipse(QPointF(160, 200), 70, 16);
    p.setBrush(QColor(0xD8, 0xC8, 0xA0));
    p.drawRect(QRectF(154, 168, 12, 32));
    p.drawEllipse(QPointF(160, 168), 22, 5);
    // Water rising and falling in arcs.
    p.setBrush(QColor(0xE0, 0xF4, 0xFA));
    for (int k = 0; k < 24; ++k) {
        // The drops are spread evenly over one cycle of about 1.1 seconds. fmod keeps the sign of
        // its argument, so phase stays in 0 to 1 only while t is not negative; as the first place,
        // the courtyard is never dissolved in with a negative clock.
        const double phase = std::fmod(t * 0.9 + k / 24.0, 1.0);
        const double side = k % 2 ? 1 : -1;
        // The term 4 · phase · (1 − phase) is a parabola peaking at 1. A drop leaves at y 160, is
        // at 130 halfway, and lands at 168, 18 to one side, on the upper basin.
        const QPointF d(160 + side * 18 * phase, 160 - 34 * phase * (1 - phase) * 4 + 8 * phase);
        p.drawEllipse(d, 1.3, 1.3);
    }
}

void garden(QPainter& p, double t) {
    art::verticalGradient(p, QRectF(0, 0, 320, 240), QColor(0x2E, 0x7A, 0x8A), art::kDusk);
    art::skyline(p, QRectF(0, 90, 320, 60), 150, QColor(0x40, 0x5A, 0x50), 31, QColor(0xF0, 0xD8, 0x90));
    art::verticalGradient(p, QRectF(0, 148, 320, 92), QColor(0x4E, 0x7A, 0x3A), QColor(0x2E, 0x4A, 0x26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5A, 0xB0, 0xC0));
    QPainterPath channel;
    // 20 wide at the far end and 140 at the near one, for perspective.
    channel.moveTo(150, 150), channel.lineTo(170, 150), channel.lineTo(230, 240), channel.lineTo(90, 240);
    p.drawPath(channel);
    for (int k = 0; k < 5; ++k) {
        // Adding k sets the palms out of step, so they do not all lean together.
        const double sway = 0.15 * std::sin(t * 0.8 + k);
        art::palm(p, QPointF(30 + k * 68 + (k % 2) * 10, 160 + (k % 2) * 30), 90 + (k % 3) * 14, sway,
                  QColor(0x6A, 0x4A, 0x2A), QColor(0x2E, 0x6A, 0x30));
    }
    // Flowers along the water.
    static const QColor petals[] = {QColor(0xE8, 0x5A, 0x6A), QColor(0xF0, 0xD0, 0x5A), QColor(0xF4, 0xF0, 0xF0)};
    for (int k = 0; k < 30; ++k) {
        p.setBrush(petals[k % 3]);
        // The remainders scatter the flowers without a random source, so they stay put from frame
        // to frame. Odd ones stand left, even ones right, and the 0.6 slope follows the widening
        // banks: k = 1 gives y 207 and x 15.8.
        const double y = 170 + (k * 37 % 60);
        const double x = (k % 2 ? 60 : 250) + (k * 53 % 50) - 25 + (y - 170) * (k % 2 ? -0.6 : 0.6);
        p.drawEllipse(QPointF(x, y), 2.2, 2.2);
    }
}

void domes(QPainter& p, double t) {
    art::verticalGradient(p, QRectF(0, 0, 320, 240), art::kTeal, art::kDusk);
    art::glow(p, QPointF(240, 150), 90, QColor(0xFF, 0xD8, 0x90), 0.5);
    art::skyline(p, QRectF(0, 60, 320, 180), 220, QColor(0x1E, 0x2E, 0x3A), 11, QColor(0xF4, 0xD0, 0x80));
    // Birds crossing the sky.
    p.setPen(QPen(QColor(0x1A, 0x1A, 0x22), 1.2));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 5; ++k) {
        // Birds wrap from x 340 back to −20, one crossing taking 20 seconds. While dissolving in,
        // t reaches down to −1.2, which puts the first bird at −21.6, still outside the picture.
        const double x = std::fmod(20 + k * 37 + t * 18, 360) - 20, y = 40 + k * 9 + 3 * std::sin(t * 2 + k);
        const double flap = 3 * std::sin(t * 9 + k);
        QPainterPath b;
        b.moveTo(x - 5, y - flap), b.quadTo(x - 2, y - 2, x, y), b.quadTo(x + 2, y - 2, x + 5, y - flap);
        p.drawPath(b);
    }
}

void lamps(QPainter& p, double t) {
    art::verticalGradient(p, QRectF(0, 0, 320, 240), QColor(0x1A, 0x2A, 0x40), QColor(0x0A, 0x18, 0x24));
    art::starTiling(p, QRectF(0, 0, 320, 240), 36, art::kGold, 0.25, 0);
    for (int k = 0; k < 6; ++k) {
        const double x = 30 + k * 52, y = 70 + (k % 2) * 40;
        p.setPen(QPen(art::kGold.darker(140), 0.8));
        p.drawLine(QPointF(x, 0), QPointF(x, y - 12));
        // The product of the sines lies within ±1, so flicker stays between 0.5 and 1; k shifts
        // each lamp's rhythm.
        const double flicker = 0.75 + 0.25 * std::sin(t * 7 + k * 1.7) * std::sin(t * 3.1 + k);
        art::glow(p, QPointF(x, y), 34, QColor(0xFF, 0xC8, 0x70), 0.55 * flicker);
        p.setPen(QPen(art::kGold, 1));
        p.setBrush(QColor(0xFF, 0xD8, 0x8A, 200));
        // A turn of half the angle between two points puts a notch at the top instead of a point.
        p.drawPath(art::starPath(QPointF(x, y), 9, kPi / 8));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x1E, 0x18));
    p.drawRect(QRectF(0, 200, 320, 40));
    art::starTiling(p, QRectF(0, 200, 320, 40), 20, QColor(0x8A, 0x5A, 0x3A), 0.6);
}

// `local` runs from -kDissolve (the place starts to show through) to kSceneSeconds.
void scene(QPainter& p, int k, double local) {
    // Each place drifts slowly closer while it is shown.
    p.save();
    // 1.0 at the first trace of the dissolve and 1.07 at kSceneSeconds. It must not fall below 1,
    // or the frame's border would show uncovered.
    const double zoom = 1.0 + 0.07 * ((local + kDissolve) / (kSceneSeconds + kDissolve));
    p.translate(160, 120);
    p.scale(zoom, zoom);
    p.translate(-160, -120);
    switch (k) {
    case 0: courtyard(p, local); break;
    case 1: garden(p, local); break;
    case 2: domes(p, local); break;
    default: lamps(p, local); break;
    }
    p.restore();
}

}  // namespace

void makeAlbumMovie(const std::filesystem::path& out, const std::filesystem::path& scratch) {
    // The last place has no successor, so the extra 1.2 seconds give it time to fade to black.
    const double seconds = kScenes * kSceneSeconds + kDissolve;
    MovieSettings movie;
    movie.size = QSize(320, 240);
    movie.frames = static_cast<int>(seconds * 24);
    Pcm music = compose(albumPiece(seconds));
    // Cuts the music, or pads it with silence, to the length of the picture. The fade comes after
    // this so that it works on the final end.
    music.samples().resize(static_cast<std::size_t>(seconds * music.rate()), 0.0f);
    music.fade(0.05, 2.5);
    movie.sound = std::move(music);
    // Reused for each dissolve. The callback holds it by reference, so it must not be called after
    // this function returns.
    QImage next(320, 240, QImage::Format_RGB32);
    makeMovie(out, scratch, std::move(movie), [&next](QPainter& p, int, double t) {
        // From 30 seconds on the division gives 4; the clamp keeps the last place on screen.
        const int k = std::min(kScenes - 1, static_cast<int>(t / kSceneSeconds));
        scene(p, k, t - k * kSceneSeconds);
        // Negative until the next place takes over. At t = 7 it is −0.5: the garden is drawn at
        // that time on its clock and laid over the courtyard at opacity 0.62.
        const double into = t - (k + 1) * kSceneSeconds;  // within the dissolve into the next place
        if (k + 1 < kScenes && into > -kDissolve) {
            next.fill(Qt::black);
            QPainter q(&next);
            q.setRenderHint(QPainter::Antialiasing);
            scene(q, k + 1, into);  // the next place's own clock, so nothing jumps when it takes over
            q.end();
            p.setOpacity(art::ease(into, -kDissolve, 0));
            p.drawImage(0, 0, next);
            // Left as it was, the opacity would also thin the black fade painted below.
            p.setOpacity(1);
        }
        // Rises over the first 0.8 seconds and falls from 29.6 to 31.2; at 30.4 it is one half,
        // giving black an alpha of 127.
        const double fade = art::ease(t, 0, 0.8) * (1 - art::ease(t, kScenes * kSceneSeconds - 0.4, kScenes * kSceneSeconds + kDissolve));
        if (fade < 1) p.fillRect(QRectF(0, 0, 320, 240), QColor(0, 0, 0, static_cast<int>(255 * (1 - fade))));
    });
}

}  // namespace zc::media
