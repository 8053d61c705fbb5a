#include "media/audio_encoder.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "media/subprocess.h"

namespace zc::media {

void encodeMp3(const Pcm& sound, const std::filesystem::path& out, const Mp3Settings& settings) {
    // The output must be a seekable file: ffmpeg writes the Info frame (delay, padding) at the end of encoding.
    const std::vector<std::string> args = {
        "-hide_banner", "-loglevel", "error", "-y", "-f", "s16le", "-ar", std::to_string(sound.rate()), "-ac", "1",
        "-i", "pipe:0", "-c:a", "libmp3lame", "-b:a", std::to_string(settings.kilobitsPerSecond) + "k",
        "-compression_level", std::to_string(settings.effort), "-threads", "1", "-fflags", "+bitexact",
        "-flags:a", "+bitexact", "-map_metadata", "-1", "-id3v2_version", "0", "-write_id3v1", "0", "-f", "mp3",
        out.string()};
    Subprocess::check("ffmpeg", args, sound.toS16());
    if (!std::filesystem::exists(out)) throw std::runtime_error("ffmpeg wrote no " + out.string());
}

}  // namespace zc::media
