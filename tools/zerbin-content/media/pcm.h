#pragma once
// Mono audio in memory: float samples in [-1, 1] at one sample rate, as the synthesiser and the speech step
// produce it and as the encoders take it (16-bit little-endian PCM or a WAV file).

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace zc::media {

class Pcm {
public:
    static constexpr int kRate = 22050;  // every sound of the title is made at this rate

    explicit Pcm(int rate = kRate) : m_rate(rate) {}
    Pcm(int rate, std::vector<float> samples) : m_rate(rate), m_samples(std::move(samples)) {}

    int rate() const { return m_rate; }
    std::size_t size() const { return m_samples.size(); }
    double seconds() const { return static_cast<double>(m_samples.size()) / m_rate; }
    std::vector<float>& samples() { return m_samples; }
    const std::vector<float>& samples() const { return m_samples; }
    std::size_t sampleAt(double seconds) const { return static_cast<std::size_t>(seconds * m_rate + 0.5); }

    void appendSilence(double seconds);
    void append(const Pcm& other);
    void append(const Pcm& other, std::size_t begin, std::size_t end);
    // Adds `other` × gain from sample `at` on, growing this buffer as needed.
    void mix(const Pcm& other, std::size_t at, float gain = 1.0f);
    float peak() const;
    float rms() const;
    // Scales so that the loudest sample is `level`; silence stays silence.
    void normalize(float level);
    // Scales to an average loudness (RMS) of `rms`, but never beyond a peak of `peakLimit`, so sounds of
    // different kinds (a buzzer, a bell) come out about equally loud.
    void normalizeLoudness(float rms, float peakLimit);
    // Keeps at most `seconds`, fading the last `fadeSeconds` of what is kept.
    void limitLength(double seconds, double fadeSeconds);
    // Linear fades over the first and last `seconds`.
    void fade(double inSeconds, double outSeconds);

    // [first, last) of the samples louder than `threshold`; {0, 0} when there are none.
    std::pair<std::size_t, std::size_t> audibleRange(float threshold) const;

    std::string toS16() const;  // 16-bit little-endian, clipped
    std::string toWav() const;
    // Reads a mono 16-bit PCM WAV file's bytes; throws std::runtime_error for any other layout.
    static Pcm fromWav(const std::string& bytes);

private:
    int m_rate;
    std::vector<float> m_samples;
};

}  // namespace zc::media
