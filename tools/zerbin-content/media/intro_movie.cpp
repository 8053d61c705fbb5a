/*
 * Composes the music first, takes the film's length from it, and hands makeMovie a callback that
 * paints a frame from its time t alone. The layers go on from back to front: sky, stars, crescent,
 * tiling, skyline, turning star, name, subtitle and the closing black. Their art::ease windows are
 * in seconds, so no state is carried from one frame to the next.
 */
#include "media/intro_movie.h"

#include <cmath>

#include "media/art.h"
#include "media/movie_maker.h"
#include "media/music.h"

namespace zc::media {

void makeIntroMovie(const std::filesystem::path& out, const std::filesystem::path& scratch) {
    MovieSettings movie;
    movie.size = QSize(320, 240);
    Pcm music = compose(introPiece());
    // Rounding up keeps the tail of the music under a picture: 10.01 s gives ceil(240.24) = 241
    // frames. The 24 must match MovieSettings::fps, left at its default here.
    movie.frames = static_cast<int>(std::ceil(music.seconds() * 24));
    movie.sound = std::move(music);
    const double end = movie.frames / 24.0;
    makeMovie(out, scratch, std::move(movie), [end](QPainter& p, int, double t) {
        const QRectF all(0, 0, 320, 240);
        art::verticalGradient(p, all, QColor(0x07, 0x12, 0x24), art::kTeal);
        art::nightStars(p, QRectF(0, 0, 320, 150), 60, 194, t);
        art::crescent(p, QPointF(262, 42), 13, QColor(0xF6, 0xE7, 0xB8));
        art::starTiling(p, all, 40, art::kGold, 0.10 * art::ease(t, 1, 4), 0);
        // The skyline rises a little as the camera settles.
        const double rise = 12 * (1 - art::ease(t, 0, 5));
        // The offset shrinks from 12 to 0 as the ease runs from 0 to 1, which moves this value
        // from 244 to 232.
        art::skyline(p, QRectF(0, 120, 320, 120), 232 + rise, QColor(0x06, 0x1A, 0x22), 77, QColor(0xF0, 0xC8, 0x70));

        // The gold star unfolds and turns.
        const QPointF c(160, 92);
        const double grow = art::ease(t, 0.5, 3.5);
        if (grow > 0) {
            art::glow(p, c, 80, art::kGold, 0.25 * grow);
            p.setBrush(QColor(0xC9, 0xA5, 0x4A, 40));
            p.setPen(QPen(art::kGold, 1.6));
            p.drawPath(art::starPath(c, 58 * grow, t * 0.15));
            p.setPen(QPen(art::kGold, 0.8));
            p.setBrush(Qt::NoBrush);
            // The inner star turns against the outer one and faster, -0.2 t against 0.15 t.
            p.drawPath(art::starPath(c, 46 * grow, -t * 0.2));
            p.drawEllipse(c, 34 * grow, 34 * grow);
        }
        const double name = art::ease(t, 2.8, 4.8);
        if (name > 0) {
            // Saving the painter keeps the name's opacity from fading the layers drawn after it.
            p.save();
            p.setOpacity(name);
            art::fittedText(p, QRectF(60, 58, 200, 64), QString::fromUtf8("زَرّين"), art::arabicFont(46, true),
                            QColor(0xF6, 0xE2, 0xA4), Qt::AlignCenter);
            p.restore();
        }
        const double sub = art::ease(t, 5.0, 6.5);
        if (sub > 0) {
            p.save();
            p.setOpacity(sub);
            art::fittedText(p, QRectF(40, 152, 240, 22), "Zerbin", art::latinFont(15, true), art::kGold, Qt::AlignCenter);
            art::fittedText(p, QRectF(30, 172, 260, 24), QString::fromUtf8("أَدْعِيَةٌ وَحِكَمٌ وَقِصَص"), art::arabicFont(17),
                            art::kParchment, Qt::AlignCenter);
            p.restore();
        }
        // Into black at the end.
        const double dark = art::ease(t, end - 1.6, end - 0.2);
        // Painted last so that it covers everything, lettering included.
        if (dark > 0) p.fillRect(all, QColor(0, 0, 0, static_cast<int>(255 * dark)));
    });
}

}  // namespace zc::media
