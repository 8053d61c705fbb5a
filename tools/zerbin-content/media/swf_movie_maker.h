#pragma once
// Draws a movie frame by frame, as makeMovie does, but writes it as an SWF vector animation: each frame's
// drawing is recorded as shapes (swf/painter_recorder.h), a frame that draws the same as the one before adds
// no shape, and the sound goes in as the movie's MP3 stream sound. Pictures drawn with drawImage become
// bitmaps, each defined once.

#include <QPainter>

#include <filesystem>
#include <functional>

#include "media/movie_maker.h"

namespace zc::swf {
class SwfWriter;
}

namespace zc::media {

void makeSwfMovie(const std::filesystem::path& out, const std::filesystem::path& scratch, const MovieSettings& movie,
                  const std::function<void(QPainter&, int, double)>& draw);

// The sound as MP3 bytes (through encodeMp3 in `scratch`), for a writer's stream sound.
QByteArray mp3Bytes(const Pcm& sound, const std::filesystem::path& scratch, const std::string& name);

}  // namespace zc::media
