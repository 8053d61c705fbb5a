#pragma once
// Reads what an MPEG media file holds by walking its structure from the first byte to the last: an MPEG audio
// file must be an unbroken chain of audio frames (after an optional ID3v2 tag); an MPEG video file a chain of
// program-stream packs and packets (or a bare video elementary stream) whose video starts with a sequence
// header. Garbage, text, a truncated file or one of the other kind fails at the byte where it stops being
// what it claims. This is the checker's test of "playable media of the right kind", made without starting a
// process per file.

#include <string>
#include <string_view>

namespace zc::media {

struct MpegInfo {
    enum class Kind { None, Audio, Video };
    Kind kind = Kind::None;
    std::string defect;      // empty when the whole file is well formed
    // Audio (the file's, or a video's sound track).
    int layer = 0;           // 1, 2 or 3
    int sampleRate = 0;
    long audioFrames = 0;
    double audioSeconds = 0;
    // Video.
    int width = 0;
    int height = 0;
    double fps = 0;
    long pictures = 0;
    bool hasSound = false;
};

MpegInfo scanMpeg(std::string_view bytes);

}  // namespace zc::media
