#pragma once
// Draws a movie frame by frame and encodes it as it goes: the drawing function paints frame n (at time
// n / fps) onto a reused image, which goes straight to the video encoder.

#include <QPainter>
#include <QSize>

#include <filesystem>
#include <functional>
#include <optional>

#include "media/pcm.h"

namespace zc::media {

struct MovieSettings {
    QSize size;
    int frames = 0;
    int fps = 24;
    int quality = 4;
    std::optional<Pcm> sound;
};

// `draw(painter, frame, seconds)` must paint the whole frame; the painter is antialiased.
void makeMovie(const std::filesystem::path& out, const std::filesystem::path& scratch, MovieSettings movie,
               const std::function<void(QPainter&, int, double)>& draw);

}  // namespace zc::media
