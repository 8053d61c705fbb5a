#pragma once
// swf::SoundTrack: a movie's sounds as files a media player plays (MP3 as it is, ADPCM and raw PCM decoded
// to 16-bit WAV), and the stream sound's clock: which frame a time in the stream belongs to, and back.

#include "media/swf/document.h"

#include <string>

namespace swf {

struct SoundFile {
    std::string bytes;     // empty when the format is not played (Nellymoser, Speex)
    std::string extension; // "mp3" or "wav"
};

// A DefineSound's data.
SoundFile soundFile(const Sound& sound);
// The stream sound of the main timeline, its blocks one after another.
SoundFile streamFile(const StreamSound& stream);
// ADPCM data (one block or a whole sound) decoded to interleaved 16-bit samples; FormatError when damaged.
std::vector<std::int16_t> decodeAdpcm(std::string_view data, bool stereo);

class StreamClock {
  public:
    StreamClock() = default;
    explicit StreamClock(const StreamSound& stream);

    bool empty() const { return m_frames.empty(); }
    // The frame whose block is playing at `seconds` into the stream; -1 past the stream's end.
    int frameAt(double seconds) const;
    // Seconds into the stream where `frame`'s block starts (the next block's start for a frame without one).
    double secondsAt(int frame) const;
    int firstFrame() const { return m_frames.empty() ? 0 : m_frames.front(); }
    int lastFrame() const { return m_frames.empty() ? 0 : m_frames.back(); }

  private:
    std::vector<int> m_frames;          // frame of each block
    std::vector<std::uint64_t> m_start;  // samples before each block
    std::uint64_t m_total = 0;
    int m_rate = 0;
};

} // namespace swf
