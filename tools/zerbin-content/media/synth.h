#pragma once
// A small synthesiser for the title's music and effects: a few instruments (plucked string, reed flute, pad,
// bell, frame drum, buzzer, noise burst), each note shaped by its envelope and mixed into one buffer.
//
// A looping synthesiser mixes into a ring: whatever sounds past the end (the release of the last notes)
// comes in again at the start, so the buffer played over and over joins without a click or a cut tail.
// Everything is deterministic: the noise of a note is seeded from the note itself.

#include <cstddef>
#include <cstdint>

#include "media/pcm.h"

namespace zc::media {

enum class Timbre { Pluck, Flute, Pad, Bell, Drum, Buzz, Sine, Noise };

struct Note {
    double start = 0;      // seconds
    double duration = 0.5; // seconds until the release begins
    double frequency = 440;
    float gain = 0.5f;
    Timbre timbre = Timbre::Sine;
    double endFrequency = 0;  // > 0: the pitch glides (exponentially) to this frequency over the duration
    double release = -1;      // seconds; < 0: the timbre's own release
};

class Synth {
public:
    // A buffer of `seconds`; a looping one wraps what sounds past its end around to its start, a plain one
    // grows to hold every tail.
    Synth(double seconds, bool loop, int rate = Pcm::kRate);

    void add(const Note& note);
    double length() const { return m_length; }
    Pcm take() { return std::move(m_pcm); }

    static double releaseOf(Timbre t);

private:
    void put(std::size_t index, float value);

    Pcm m_pcm;
    double m_length;
    bool m_loop;
};

// Equal temperament helper: the frequency `cents` above `base`.
double pitch(double base, double cents);

}  // namespace zc::media
