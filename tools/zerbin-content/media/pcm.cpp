/*
 * Edits, measures and levels a buffer of mono samples and converts it to and from 16-bit PCM and
 * WAV bytes. Editing works in floats without clipping, so sums may pass 1 until toS16 limits them;
 * callers therefore level the sound after mixing and before export. Durations become sample counts
 * through the buffer's own rate, and joining or mixing buffers of different rates throws because
 * nothing here resamples.
 */
#include "media/pcm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace zc::media {

namespace {

void putLe(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Does no bounds check; the caller makes sure that `bytes` bytes exist from `at`. The cast to
// unsigned char keeps bytes above 0x7F from being sign-extended.
std::uint32_t getLe(const std::string& in, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
    return v;
}

}  // namespace

void Pcm::appendSilence(double seconds) {
    // Rounds to the nearest sample and treats a negative duration as zero, which would otherwise
    // turn into a huge size.
    m_samples.resize(m_samples.size() + static_cast<std::size_t>(std::max(0.0, seconds) * m_rate + 0.5), 0.0f);
}

void Pcm::append(const Pcm& other) { append(other, 0, other.size()); }

// An end beyond the data is cut back, and an empty or reversed range adds nothing. `other` must be
// a different buffer, since a vector may not insert a range of its own elements.
void Pcm::append(const Pcm& other, std::size_t begin, std::size_t end) {
    if (other.m_rate != m_rate) throw std::logic_error("Pcm::append: sample rates differ");
    end = std::min(end, other.size());
    if (begin < end) m_samples.insert(m_samples.end(), other.m_samples.begin() + static_cast<std::ptrdiff_t>(begin),
                                      other.m_samples.begin() + static_cast<std::ptrdiff_t>(end));
}

void Pcm::mix(const Pcm& other, std::size_t at, float gain) {
    if (other.m_rate != m_rate) throw std::logic_error("Pcm::mix: sample rates differ");
    if (m_samples.size() < at + other.size()) m_samples.resize(at + other.size(), 0.0f);
    for (std::size_t i = 0; i < other.size(); ++i) m_samples[at + i] += gain * other.m_samples[i];
}

float Pcm::peak() const {
    float p = 0.0f;
    for (float s : m_samples) p = std::max(p, std::fabs(s));
    return p;
}

float Pcm::rms() const {
    if (m_samples.empty()) return 0.0f;
    double sum = 0;
    // Summed in double, because a long float sum would lose the small squares of quiet samples.
    for (float s : m_samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(m_samples.size())));
}

void Pcm::normalizeLoudness(float rmsTarget, float peakLimit) {
    const float r = rms(), p = peak();
    if (r <= 0.0f || p <= 0.0f) return;
    // The smaller gain wins. With an RMS of 0.06 and a peak of 0.5, targets of 0.12 and 0.85 ask
    // for 2 and 1.7; 1.7 is used, so the peak is met and the RMS ends at 0.102. Silence has
    // returned above, before the divisions.
    const float g = std::min(rmsTarget / r, peakLimit / p);
    for (float& s : m_samples) s *= g;
}

void Pcm::limitLength(double seconds, double fadeSeconds) {
    const std::size_t keep = static_cast<std::size_t>(seconds * m_rate);
    // A sound that is already short enough is left as it is, without a fade.
    if (m_samples.size() <= keep) return;
    m_samples.resize(keep);
    const std::size_t n = std::min(keep, static_cast<std::size_t>(fadeSeconds * m_rate));
    // Runs backwards from the end, so the last sample becomes exactly 0 and the cut does not
    // click.
    for (std::size_t i = 0; i < n; ++i) m_samples[keep - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void Pcm::normalize(float level) {
    const float p = peak();
    if (p <= 0.0f) return;
    const float g = level / p;
    for (float& s : m_samples) s *= g;
}

void Pcm::fade(double inSeconds, double outSeconds) {
    const std::size_t n = m_samples.size();
    // Fades longer than the sound are cut to its length. If the two overlap, the samples they
    // share are scaled by both. A length of zero skips its loop and so the division.
    const std::size_t in = std::min(n, static_cast<std::size_t>(inSeconds * m_rate));
    const std::size_t out = std::min(n, static_cast<std::size_t>(outSeconds * m_rate));
    for (std::size_t i = 0; i < in; ++i) m_samples[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i) m_samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

std::pair<std::size_t, std::size_t> Pcm::audibleRange(float threshold) const {
    const auto loud = [threshold](float s) { return std::fabs(s) > threshold; };
    const auto first = std::find_if(m_samples.begin(), m_samples.end(), loud);
    if (first == m_samples.end()) return {0, 0};
    const auto last = std::find_if(m_samples.rbegin(), m_samples.rend(), loud);
    // The distance from a reverse iterator to rend counts the samples up to and including the one
    // it points at, which is the exclusive end. With samples 3 and 6 of 10 loud, the result is {3,
    // 7}. The second search cannot fail once the first has succeeded.
    return {static_cast<std::size_t>(first - m_samples.begin()), static_cast<std::size_t>(m_samples.rend() - last)};
}

std::string Pcm::toS16() const {
    std::string out;
    out.reserve(m_samples.size() * 2);
    for (float s : m_samples) {
        // Clamped before scaling, since a value outside 16 bits would wrap round to the opposite
        // sign. Full scale is 32767 both ways, so -1 becomes -32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        putLe(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))), 2);
    }
    return out;
}

std::string Pcm::toWav() const {
    const std::string data = toS16();
    std::string out = "RIFF";
    // The RIFF size leaves out the first 8 bytes: 36 bytes of the 44-byte header remain, plus the
    // data. Two-byte samples keep the data even, so no pad byte is needed.
    putLe(out, static_cast<std::uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2);  // PCM
    putLe(out, 1, 2);  // mono
    putLe(out, static_cast<std::uint32_t>(m_rate), 4);
    putLe(out, static_cast<std::uint32_t>(m_rate * 2), 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out += "data";
    putLe(out, static_cast<std::uint32_t>(data.size()), 4);
    return out + data;
}

// Walks the chunks after the 12-byte header, skipping unknown ones, and returns at the first data
// chunk, which must come after the format. The result keeps the file's own rate, so append and mix
// can still reject it.
Pcm Pcm::fromWav(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error("not a WAV file");
    int rate = 0;
    bool formatSeen = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        std::size_t size = getLe(bytes, at + 4, 4);
        at += 8;
        if (id == "fmt ") {
            if (size < 16 || at + 16 > bytes.size()) throw std::runtime_error("short WAV format chunk");
            if (getLe(bytes, at, 2) != 1 || getLe(bytes, at + 2, 2) != 1 || getLe(bytes, at + 14, 2) != 16)
                throw std::runtime_error("WAV is not mono 16-bit PCM");
            rate = static_cast<int>(getLe(bytes, at + 4, 4));
            formatSeen = true;
        } else if (id == "data") {
            if (!formatSeen || rate <= 0) throw std::runtime_error("WAV data before its format");
            // A writer that streamed its output may leave the size open; the file's end is the data's end.
            size = std::min(size, bytes.size() - at);
            // An odd last byte is dropped.
            std::vector<float> samples(size / 2);
            for (std::size_t i = 0; i < samples.size(); ++i) {
                const auto v = static_cast<std::int16_t>(getLe(bytes, at + 2 * i, 2));
                // Divides by 32768 so that the lowest value maps to exactly -1; a full-scale 1.0
                // written by toS16 comes back as about 0.99997.
                samples[i] = static_cast<float>(v) / 32768.0f;
            }
            return Pcm(rate, std::move(samples));
        }
        // RIFF chunks start at even offsets, so a chunk of 5 bytes is followed by one pad byte.
        at += size + (size & 1);
    }
    throw std::runtime_error("WAV without data");
}

}  // namespace zc::media
