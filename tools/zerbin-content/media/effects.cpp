/*
 * Describes each short sound as a list of notes and renders the list for a given number.
 * effectSound() asks design() for the notes, feeds them to a synthesiser of its own, then limits,
 * pads and levels the result. design() maps two blocks of consecutive numbers to failure() and
 * success() as variants counted from 0, and writes out the few remaining numbers in place. Notes
 * are given as start, hold, pitch in hertz, gain and timbre, in that order.
 */
#include "media/effects.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "media/synth.h"

namespace zc::media {

namespace {

using T = Timbre;

// The question quiz shows its next question only once the effect has ended, so effects stay short.
constexpr double kLongestEffect = 1.6;  // seconds

// Notes of the usual scale, by name, so the designs below read like music.
constexpr double C3 = 130.81, E3 = 164.81, G3 = 196.0, Bb3 = 233.08, A2 = 110.0;
constexpr double C4 = 261.63, D4 = 293.66, E4 = 329.63, F4 = 349.23, G4 = 392.00, A4 = 440.00, B4 = 493.88;
// An octave doubles the frequency, so the higher notes are multiples of the fourth octave: A5 is 2
// * 440 = 880 and C7 is 8 * 261.63 = 2093.04.
constexpr double C5 = 2 * C4, D5 = 2 * D4, E5 = 2 * E4, G5 = 2 * G4, A5 = 2 * A4;
constexpr double C6 = 4 * C4, D6 = 4 * D4, E6 = 4 * E4, G6 = 4 * G4, A6 = 4 * A4, C7 = 8 * C4;

// Spaces the starts by step and gives every note the same hold, so the two together set the
// texture: step 0.09 with hold 0.4 overlaps the notes, step 0.12 with hold 0.02 leaves gaps.
std::vector<Note> run(double start, double step, std::initializer_list<double> pitches, T timbre, float gain, double hold) {
    std::vector<Note> notes;
    for (double f : pitches) {
        notes.push_back({start, hold, f, gain, timbre});
        start += step;
    }
    return notes;
}

// Variants 0 to 11 serve numbers 915 to 926. Variant 11 is the default, so a further variant needs
// its own case as well as a wider range in design().
std::vector<Note> failure(int variant) {
    switch (variant) {
    case 0: return {{0, 0.45, A2, 0.5f, T::Buzz}};                                                  // buzzer
    case 1: return {{0, 0.18, G4, 0.6f, T::Flute}, {0.22, 0.45, E4, 0.6f, T::Flute}};               // "uh-oh"
    case 2: return {{0, 0.3, 70, 0.9f, T::Drum}, {0.05, 0.5, 300, 0.25f, T::Sine, 150}};             // thud and sag
    case 3: {                                                                                        // time runs out
        std::vector<Note> n = run(0, 0.12, {6000, 6000, 6000, 6000, 6000}, T::Noise, 0.5f, 0.02);
        // The five ticks start at 0, 0.12, 0.24, 0.36 and 0.48, so the bell at 0.6 lands where a
        // sixth would; it must move if their step or count changes.
        n.push_back({0.6, 0.5, C3, 0.7f, T::Bell, 0, 0.5});
        return n;
    }
    case 4: return run(0, 0.22, {G4, F4, E4, C4}, T::Pluck, 0.7f, 0.3);                              // falling phrase
    case 5: return {{0, 0.05, 180, 0.8f, T::Drum}, {0.16, 0.05, 160, 0.8f, T::Drum}};                // double knock
    case 6: return {{0, 0.7, 620, 0.45f, T::Sine, 180}};                                             // glide down
    case 7: return {{0, 0.6, E3, 0.3f, T::Pad}, {0, 0.6, G3, 0.3f, T::Pad}, {0, 0.6, Bb3, 0.3f, T::Pad}};  // dim chord
    case 8: return {{0, 0.5, 400, 0.4f, T::Flute, 240}, {0.5, 0.3, 240, 0.3f, T::Flute, 200}};       // a sigh
    case 9: return {{0, 0.22, 330, 0.45f, T::Buzz}, {0.32, 0.4, 247, 0.45f, T::Buzz}};               // two low beeps
    case 10: return {{0, 0.4, 233, 0.35f, T::Pluck}, {0.01, 0.4, 247, 0.35f, T::Pluck}, {0.02, 0.4, 262, 0.35f, T::Pluck}};
    default: {                                                                                       // low gong
        std::vector<Note> n = run(0.2, 0.2, {E5, D5, C5}, T::Bell, 0.2f, 0.3);
        // Appended last although it starts first: the list need not be in order of time.
        n.push_back({0, 0.6, 98, 0.7f, T::Bell, 0, 0.6});
        return n;
    }
    }
}

// Variants 0 to 7 serve numbers 927 to 934, with 7 as the default.
std::vector<Note> success(int variant) {
    switch (variant) {
    case 0: return {{0, 0.15, C6, 0.4f, T::Bell}, {0.12, 0.5, E6, 0.4f, T::Bell}};                   // ding-ding
    case 1: return run(0, 0.09, {C5, E5, G5, C6}, T::Pluck, 0.6f, 0.4);                             // arpeggio
    case 2: {                                                                                       // small fanfare
        std::vector<Note> n = run(0, 0.14, {C5, E5, G5}, T::Flute, 0.45f, 0.12);
        // 0.42 is 3 * 0.14, the beat after the three notes of the run.
        n.push_back({0.42, 0.6, C6, 0.45f, T::Flute});
        n.push_back({0.42, 0.6, C4, 0.5f, T::Drum});
        return n;
    }
    case 3: return run(0, 0.04, {C6, D6, E6, G6, A6, C7}, T::Bell, 0.25f, 0.3);                      // sparkle
    case 4: return {{0, 0.8, C5, 0.3f, T::Bell}, {0, 0.8, E5, 0.3f, T::Bell}, {0, 0.8, G5, 0.3f, T::Bell}};  // chord
    case 5: {                                                                                       // hand claps
        std::vector<Note> n;
        // The k % 3 term makes the spacing uneven (0, 0.083, 0.166, 0.21) and k % 4 cycles the
        // pitch from 2500 to 3400, so the claps don't repeat mechanically.
        for (int k = 0; k < 14; ++k) n.push_back({k * 0.07 + (k % 3) * 0.013, 0.03, 2500.0 + 300.0 * (k % 4), 0.5f, T::Noise});
        return n;
    }
    case 6: {                                                                                       // roll and chord
        std::vector<Note> n;
        // The gain climbs from 0.3 to 0.65; the last beat ends at 0.4, just before the chord at
        // 0.42.
        for (int k = 0; k < 8; ++k) n.push_back({k * 0.05, 0.05, 200, 0.3f + 0.05f * k, T::Drum});
        for (double f : {C5, E5, G5}) n.push_back({0.42, 0.7, f, 0.3f, T::Pluck});
        return n;
    }
    default: return run(0, 0.16, {G4, B4, D5, G5}, T::Sine, 0.4f, 0.14);                             // rising beeps
    }
}

std::vector<Note> design(int number) {
    if (number >= 915 && number <= 926) return failure(number - 915);
    if (number >= 927 && number <= 934) return success(number - 927);
    switch (number) {
    case 935: return {{0, 0.03, 3000, 0.5f, T::Noise}, {0.03, 0.12, A5, 0.35f, T::Bell}, {0.12, 0.4, E6, 0.35f, T::Bell}};
    case 296: return {{0, 0.35, 300, 0.15f, T::Noise, 0, 0.3}, {0.25, 0.6, G5, 0.35f, T::Bell}};     // a turn begins
    case 298: return run(0, 0.08, {E5, G5, C6}, T::Bell, 0.4f, 0.35);                                // right
    case 300: return {{0, 0.16, 150, 0.45f, T::Buzz}, {0.24, 0.3, 140, 0.45f, T::Buzz}};             // wrong
    default: throw std::invalid_argument("no effect numbered " + std::to_string(number));
    }
}

}  // namespace

// An unknown number throws from design() before anything is rendered. The closing silence is added
// after the length limit, so it isn't counted in kLongestEffect, and loudness is set last, on the
// finished length.
Pcm effectSound(int number) {
    Synth s(0.1, false);
    for (const Note& n : design(number)) s.add(n);
    Pcm pcm = s.take();
    pcm.limitLength(kLongestEffect, 0.35);
    pcm.appendSilence(0.05);
    pcm.normalizeLoudness(0.15f, 0.75f);
    return pcm;
}

}  // namespace zc::media
