/*
 * Paints and encodes one frame at a time, so memory use for pictures does not grow with the film's
 * length.
 */
#include "media/movie_maker.h"

#include <QImage>

#include "media/video_encoder.h"

namespace zc::media {

void makeMovie(const std::filesystem::path& out, const std::filesystem::path& scratch, MovieSettings movie,
               const std::function<void(QPainter&, int, double)>& draw) {
    // The sound is moved out of `movie`; the size, fps and frame count stay usable below.
    VideoEncoder encoder(out, {movie.size, movie.fps, movie.quality, std::move(movie.sound), scratch});
    QImage frame(movie.size, QImage::Format_RGB32);
    for (int n = 0; n < movie.frames; ++n) {
        frame.fill(Qt::black);
        {
            // The inner scope ends the painter before the encoder reads the image.
            QPainter p(&frame);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            draw(p, n, static_cast<double>(n) / movie.fps);
        }
        encoder.addFrame(frame);
    }
    encoder.finish();
}

}  // namespace zc::media
