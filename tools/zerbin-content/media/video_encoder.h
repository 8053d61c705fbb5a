#pragma once
// Encodes frames drawn with Qt into an MPEG-1 video in an MPEG program stream, with an optional MPEG audio
// layer II sound track.
//
// Frames go raw (QImage::Format_RGB32, which is ffmpeg's native-endian "rgb32") to ffmpeg's standard input as
// they are drawn, so no frame is kept on disk. The sound is handed over as a WAV file in the scratch folder.
// Encoding is single-threaded and bit-exact: the same frames and sound give the same bytes.

#include <QImage>
#include <QSize>

#include <filesystem>
#include <memory>
#include <optional>

#include "media/pcm.h"

namespace zc::media {

class Subprocess;

class VideoEncoder {
public:
    struct Settings {
        QSize size;
        int fps = 24;
        int quality = 4;                      // MPEG quantiser scale: 2 best, 31 worst
        std::optional<Pcm> sound;             // the sound track, if any
        std::filesystem::path scratch;        // where the sound's WAV file is put while encoding
    };

    VideoEncoder(const std::filesystem::path& out, Settings settings);
    ~VideoEncoder();

    // Adds one frame; it must have the video's size (it is converted to RGB32 when it is not already).
    void addFrame(const QImage& frame);
    int frames() const { return m_frames; }
    // Ends the stream and waits for the file; throws when ffmpeg failed.
    void finish();

private:
    std::filesystem::path m_out;
    Settings m_settings;
    std::filesystem::path m_soundFile;
    std::unique_ptr<Subprocess> m_ffmpeg;
    int m_frames = 0;
};

}  // namespace zc::media
