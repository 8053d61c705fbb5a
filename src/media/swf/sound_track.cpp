/*
 * Converts a movie's sounds into playable files and maps stream time to timeline frames. soundFile
 * and streamFile pass format 2 data through as mp3 and decode the other accepted formats to 16-bit
 * samples, which wav wraps in a header. StreamClock adds up the blocks' sample counts once, then
 * answers lookups in both directions by binary search.
 */
#include "media/swf/sound_track.h"

#include "media/swf/bit_reader.h"

#include <algorithm>

namespace swf {

namespace {

constexpr int kStepSizes[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

const int kIndex2[] = {-1, 2};
const int kIndex3[] = {-1, -1, 2, 4};
const int kIndex4[] = {-1, -1, -1, -1, 2, 4, 6, 8};
const int kIndex5[] = {-1, -1, -1, -1, -1, -1, -1, -1, 1, 2, 4, 6, 8, 10, 13, 16};
// Chosen by code width, 2 to 5 bits. Each table has an entry for every code value without its sign
// bit: small values shrink the step, large ones enlarge it.
const int* const kIndexTables[] = {kIndex2, kIndex3, kIndex4, kIndex5};

// Low byte first, as WAV requires, whatever the byte order of the machine.
void put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
}
void put32(std::string& s, std::uint32_t v) {
    put16(s, static_cast<std::uint16_t>(v & 0xffff));
    put16(s, static_cast<std::uint16_t>(v >> 16));
}

std::string wav(const std::vector<std::int16_t>& samples, int rate, int channels) {
    std::string s = "RIFF";
    const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
    // The RIFF size leaves out its own first 8 bytes, so it is the 44-byte header less 8, plus the
    // samples. One second of stereo at 44100 has 176400 data bytes and a size of 176436.
    put32(s, 36 + data);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);
    put16(s, static_cast<std::uint16_t>(channels));
    put32(s, static_cast<std::uint32_t>(rate));
    put32(s, static_cast<std::uint32_t>(rate * channels * 2));
    put16(s, static_cast<std::uint16_t>(channels * 2));
    put16(s, 16);
    s += "data";
    put32(s, data);
    for (std::int16_t v : samples)
        put16(s, static_cast<std::uint16_t>(v));
    return s;
}

void appendPcm(std::vector<std::int16_t>& out, std::string_view data, bool sixteen) {
    if (sixteen) {
        // Low byte first; an odd byte at the end is dropped. The unsigned casts stop a byte above
        // 127 from extending its sign into the high half.
        for (std::size_t i = 0; i + 1 < data.size(); i += 2)
            out.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(data[i]) |
                                                    (static_cast<unsigned char>(data[i + 1]) << 8)));
    } else {
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        for (char c : data)
            out.push_back(static_cast<std::int16_t>((static_cast<unsigned char>(c) - 128) << 8));
    }
}

// Everything but format 1 is read as PCM here, so callers must take format 2 out first.
void appendDecoded(std::vector<std::int16_t>& out, const Sound& format, std::string_view data) {
    if (format.format == 1) {
        const std::vector<std::int16_t> d = decodeAdpcm(data, format.stereo);
        out.insert(out.end(), d.begin(), d.end());
    } else {
        appendPcm(out, data, format.sixteenBit);
    }
}

bool decodable(int format) { return format == 0 || format == 1 || format == 2 || format == 3; }

} // namespace

std::vector<std::int16_t> decodeAdpcm(std::string_view data, bool stereo) {
    BitReader in(data);
    std::vector<std::int16_t> out;
    if (data.empty())
        return out;
    const unsigned bits = in.ubits(2, "ADPCM data") + 2;
    const int* indexTable = kIndexTables[bits - 2];
    const int channels = stereo ? 2 : 1;
    const unsigned signMask = 1u << (bits - 1);
    // Packets: an initial sample and step index for each channel, then 4095 codes for each.
    while (in.remaining() * 8 >= static_cast<std::size_t>(22 * channels)) {
        int sample[2] = {0, 0}, index[2] = {0, 0};
        for (int c = 0; c < channels; ++c) {
            sample[c] = in.sbits(16, "an ADPCM packet");
            index[c] = std::min<int>(static_cast<int>(in.ubits(6, "an ADPCM packet")), 88);
            out.push_back(static_cast<std::int16_t>(sample[c]));
        }
        for (int n = 0; n < 4095; ++n) {
            if (in.remaining() == 0)
                break;
            try {
                for (int c = 0; c < channels; ++c) {
                    const unsigned code = in.ubits(bits, "an ADPCM code");
                    const int step = kStepSizes[index[c]];
                    // Each magnitude bit adds the step halved once more, plus a small rounding
                    // share. With 4-bit codes, index 8 (step 16) and code 5: 16 >> 3 = 2, plus 16
                    // for bit 4 and 4 for bit 1, gives 22, and the index rises by 4 to 12.
                    int diff = step >> (bits - 1);
                    int s = step;
                    for (unsigned mask = signMask >> 1; mask; mask >>= 1, s >>= 1)
                        if (code & mask)
                            diff += s;
                    // The clamps keep the sample within 16 bits, so the cast loses nothing, and
                    // the index within the 89 step sizes.
                    sample[c] = std::clamp(code & signMask ? sample[c] - diff : sample[c] + diff, -32768, 32767);
                    index[c] = std::clamp(index[c] + indexTable[code & (signMask - 1)], 0, 88);
                    out.push_back(static_cast<std::int16_t>(sample[c]));
                }
            } catch (const FormatError&) {
                return out; // the last byte's padding bits
            }
        }
    }
    return out;
}

SoundFile soundFile(const Sound& sound) {
    if (!decodable(sound.format))
        return {};
    if (sound.format == 2)
        return {sound.data, "mp3"};
    std::vector<std::int16_t> samples;
    appendDecoded(samples, sound, sound.data);
    return {wav(samples, sound.rate, sound.stereo ? 2 : 1), "wav"};
}

SoundFile streamFile(const StreamSound& stream) {
    const Sound& f = stream.format;
    if (!decodable(f.format) || stream.blocks.empty())
        return {};
    if (f.format == 2) {
        std::string mp3;
        for (const auto& b : stream.blocks)
            mp3 += b.data;
        return {std::move(mp3), "mp3"};
    }
    std::vector<std::int16_t> samples;
    // Blocks are decoded one by one, because each ADPCM block opens with its own code width and
    // cannot be read as a continuation of the last.
    for (const auto& b : stream.blocks)
        appendDecoded(samples, f, b.data);
    return {wav(samples, f.rate, f.stereo ? 2 : 1), "wav"};
}

StreamClock::StreamClock(const StreamSound& stream) : m_rate(stream.format.rate) {
    // Leaves the lists empty, so both lookups return early and never divide by a zero rate.
    if (m_rate <= 0)
        return;
    for (const auto& b : stream.blocks) {
        m_frames.push_back(b.frame);
        m_start.push_back(m_total);
        m_total += b.samples;
    }
}

// Gives -1 without blocks or from the end of the sound on. At rate 100 with 50-sample blocks in
// frames 3 and 4, 0.6 s is sample 60, in the block starting at 50, so frame 4; 1.0 s gives -1.
int StreamClock::frameAt(double seconds) const {
    if (m_frames.empty() || seconds < 0)
        return m_frames.empty() ? -1 : firstFrame();
    const auto sample = static_cast<std::uint64_t>(seconds * m_rate);
    if (sample >= m_total)
        return -1;
    // The block wanted is the one before the first that starts later. Where an empty block shares
    // its start with the next, this picks the later one.
    const auto it = std::upper_bound(m_start.begin(), m_start.end(), sample);
    const std::size_t i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, (it - m_start.begin()) - 1));
    return m_frames[i];
}

double StreamClock::secondsAt(int frame) const {
    if (m_frames.empty())
        return 0;
    // Needs the block frames in ascending order. A frame without a block takes the start of the
    // next one, and a frame after the last block takes the whole length.
    const auto it = std::lower_bound(m_frames.begin(), m_frames.end(), frame);
    if (it == m_frames.end())
        return static_cast<double>(m_total) / m_rate;
    return static_cast<double>(m_start[static_cast<std::size_t>(it - m_frames.begin())]) / m_rate;
}

} // namespace swf
