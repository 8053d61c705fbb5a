#pragma once
// Encodes a sound as MPEG audio layer III (MP3), mono at the sound's own rate, through ffmpeg's libmp3lame.
//
// The file starts with an Info frame holding the encoder delay and padding, so decoders (ffmpeg, mpv) skip them
// and a sample at time t of the sound plays at time t of the file; that is what makes page starts exact.
// Encoding is bit-exact: the same sound gives the same bytes.

#include <filesystem>

#include "media/pcm.h"

namespace zc::media {

struct Mp3Settings {
    int kilobitsPerSecond = 48;
    int effort = 5;  // libmp3lame's algorithm quality: 0 slowest and best, 9 fastest
};

void encodeMp3(const Pcm& sound, const std::filesystem::path& out, const Mp3Settings& settings = {});

}  // namespace zc::media
