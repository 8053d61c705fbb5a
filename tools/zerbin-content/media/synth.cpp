/*
 * Renders notes sample by sample and adds them into one buffer. add() works out a note's length,
 * pitch curve and noise seed, runs the branch for its timbre, and hands each sample to put(),
 * which wraps it or grows the buffer. Notes are summed without limiting, so they may be added in
 * any order and overlap freely, but loud mixes can pass ±1.
 */
#include "media/synth.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zc::media {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// A tiny linear congruential generator: the same note always gets the same noise.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed * 2654435761u + 12345u) {}
    float next() {
        m_state = m_state * 1664525u + 1013904223u;
        // Uses bits 8 to 23, as the lowest bits of such a generator repeat quickly. The range is
        // -1 up to just below 1: 0 gives -1, 32768 gives 0.
        return static_cast<float>((m_state >> 8) & 0xFFFF) / 32768.0f - 1.0f;
    }

private:
    std::uint32_t m_state;
};

std::uint32_t seedOf(const Note& n) {
    // The start time is left out, so a repeated note sounds identical wherever it falls. A Noise
    // note of 440 Hz, 0.5 s and gain 0.5 gives 440000 + 3959.5 + 52364.5 + 7 = 496331.
    const double key = n.frequency * 1000.0 + n.duration * 7919.0 + n.gain * 104729.0 + static_cast<int>(n.timbre);
    return static_cast<std::uint32_t>(std::fmod(key, 4294967291.0));
}

// Linear attack, then the timbre's own decay, and a raised-cosine release after the note's duration.
float envelope(double t, double attack, double duration, double release) {
    if (t < 0) return 0;
    double e = t < attack ? t / attack : 1.0;
    if (t > duration) {
        // The release multiplies the attack instead of replacing it, so a note shorter than its
        // attack fades without a jump. With duration 0.5 and release 0.08, t = 0.54 gives r = 0.5
        // and a factor of 0.5.
        const double r = (t - duration) / release;
        e *= r >= 1 ? 0.0 : 0.5 * (1 + std::cos(r * 3.141592653589793));
    }
    return static_cast<float>(e);
}

}  // namespace

// 1200 cents double the frequency; 700 cents above 440 Hz is about 659.3 Hz.
double pitch(double base, double cents) { return base * std::pow(2.0, cents / 1200.0); }

double Synth::releaseOf(Timbre t) {
    switch (t) {
    case Timbre::Pluck: return 0.25;
    case Timbre::Flute: return 0.18;
    case Timbre::Pad: return 1.2;
    case Timbre::Bell: return 1.5;
    case Timbre::Drum: return 0.05;
    case Timbre::Buzz: return 0.06;
    case Timbre::Sine: return 0.08;
    case Timbre::Noise: return 0.02;
    }
    return 0.1;
}

Synth::Synth(double seconds, bool loop, int rate) : m_pcm(rate), m_length(seconds), m_loop(loop) {
    m_pcm.samples().assign(static_cast<std::size_t>(seconds * rate + 0.5), 0.0f);
}

void Synth::put(std::size_t index, float value) {
    auto& s = m_pcm.samples();
    if (m_loop) {
        // In a ring of 48000 samples, index 50000 lands on 2000. A tail longer than the ring goes
        // round more than once.
        if (!s.empty()) s[index % s.size()] += value;
        return;
    }
    if (index >= s.size()) s.resize(index + 1, 0.0f);
    s[index] += value;
}

void Synth::add(const Note& n) {
    const int rate = m_pcm.rate();
    const double release = n.release >= 0 ? n.release : releaseOf(n.timbre);
    // A negative start is moved to 0, which shifts the whole note and does not cut its beginning.
    const std::size_t begin = static_cast<std::size_t>(std::max(0.0, n.start) * rate + 0.5);
    const std::size_t count = static_cast<std::size_t>((n.duration + release) * rate);
    Noise noise(seedOf(n));
    // The glide is the logarithm of the frequency ratio per second: 440 to 880 Hz over 0.5 s gives
    // about 1.386, so t = 0.25 is at 622 Hz. freqAt() holds the end frequency through the release.
    // The frequency must be above zero here and in the pluck's period.
    const double glide = n.endFrequency > 0 ? std::log(n.endFrequency / n.frequency) / std::max(n.duration, 1e-3) : 0;
    const auto freqAt = [&](double t) { return glide == 0 ? n.frequency : n.frequency * std::exp(glide * std::min(t, n.duration)); };

    if (n.timbre == Timbre::Pluck) {
        // Karplus-Strong: a burst of noise circulating in a delay line one period long, softened each pass.
        const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(rate / n.frequency + 0.5));
        std::vector<float> line(period);
        float previous = 0;
        for (float& v : line) v = previous = 0.5f * previous + 0.5f * noise.next();  // a warmer burst
        // A sample in the line is revisited about `frequency` times a second, so the loss per pass
        // depends on pitch: 440 Hz makes 396 passes in 0.9 s, and 0.5 to the power 1/396 is about
        // 0.99825.
        const float damping = static_cast<float>(std::pow(0.5, 1.0 / (n.frequency * 0.9)));  // ~0.9 s half-life
        std::size_t at = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t nextAt = (at + 1) % period;
            const float out = line[at];
            line[at] = damping * 0.5f * (line[at] + line[nextAt]);
            at = nextAt;
            put(begin + i, n.gain * out * envelope(static_cast<double>(i) / rate, 0.002, n.duration, release));
        }
        return;
    }

    // Phase is accumulated step by step, because computing it as frequency times t would make it
    // jump whenever glide, vibrato or the drum's drop changes the frequency.
    double phase = 0, phase2 = 0;
    float lowNoise = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double f = freqAt(t);
        double v = 0;
        switch (n.timbre) {
        case Timbre::Flute: {
            // A reed flute: a soft fundamental with a little breath, vibrato once the note has settled.
            const double vib = 1 + 0.004 * std::sin(kTwoPi * 5.2 * t) * std::min(1.0, std::max(0.0, t - 0.15) * 4);
            // Vibrato starts at 0.15 s and reaches its full 0.4 % depth at 0.4 s.
            phase += kTwoPi * f * vib / rate;
            lowNoise = 0.97f * lowNoise + 0.03f * noise.next();
            v = (std::sin(phase) + 0.28 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase)) / 1.3 + 0.9 * lowNoise;
            v *= envelope(t, 0.07, n.duration, release);
            break;
        }
        case Timbre::Pad: {
            phase += kTwoPi * f / rate;
            // The second voice runs 0.4 % sharp, so the two beat slowly, about 1.8 times a second
            // at 440 Hz.
            phase2 += kTwoPi * f * 1.004 / rate;
            v = (std::sin(phase) + 0.7 * std::sin(phase2) + 0.25 * std::sin(0.5 * phase) + 0.12 * std::sin(2 * phase2)) / 2.0;
            // The attack takes at most half the note, so short pads still reach full level.
            v *= envelope(t, std::min(0.9, n.duration * 0.5), n.duration, release);
            break;
        }
        case Timbre::Bell: {
            static const double ratios[] = {1.0, 2.0, 2.76, 5.4, 8.93};
            static const double levels[] = {1.0, 0.45, 0.35, 0.2, 0.08};
            static const double decays[] = {1.6, 1.0, 0.8, 0.4, 0.2};
            phase += kTwoPi * f / rate;
            // Higher partials fade faster, leaving mostly the fundamental in the tail.
            for (int k = 0; k < 5; ++k) v += levels[k] * std::sin(ratios[k] * phase) * std::exp(-t / decays[k]);
            v *= envelope(t, 0.003, n.duration, release) / 1.6;
            break;
        }
        case Timbre::Drum: {
            // A frame drum: the skin's pitch drops quickly after the hit; a short slap of noise on top.
            const double drop = f * (1 + 0.8 * std::exp(-t / 0.03));
            // The pitch begins at 1.8 times f and is down to about 1.29 times after 0.03 s.
            phase += kTwoPi * drop / rate;
            v = std::sin(phase) * std::exp(-t / 0.18) + 0.5 * noise.next() * std::exp(-t / 0.012);
            v *= envelope(t, 0.001, n.duration, release);
            break;
        }
        case Timbre::Buzz: {
            phase += kTwoPi * f / rate;
            // Odd harmonics at 1/k are the start of a square wave's series.
            for (int k = 1; k <= 9; k += 2) v += std::sin(k * phase) / k;
            v *= 0.8 * envelope(t, 0.01, n.duration, release);
            break;
        }
        case Timbre::Sine: {
            phase += kTwoPi * f / rate;
            v = std::sin(phase) * envelope(t, 0.005, n.duration, release);
            break;
        }
        case Timbre::Noise: {
            // Brightness from the frequency: a one-pole low-pass whose corner follows it.
            const float a = static_cast<float>(std::min(1.0, f / rate * kTwoPi));
            // At 48000 samples a second, 1000 Hz gives a = 0.13; from about 7640 Hz a is 1 and the
            // noise passes unfiltered.
            lowNoise += a * (noise.next() - lowNoise);
            v = lowNoise * std::exp(-t / std::max(0.005, n.duration * 0.4)) * envelope(t, 0.001, n.duration, release);
            break;
        }
        // Plucks returned before this loop; the case keeps the switch complete.
        case Timbre::Pluck: break;
        }
        put(begin + i, n.gain * static_cast<float>(v));
    }
}

}  // namespace zc::media
