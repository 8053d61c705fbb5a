/*
 * Turns a Piece description into finished audio. The functions at the end fill in a Piece from a
 * number or a wanted duration; compose then draws three phrases from the seed, strings plain and
 * varied copies of them together until the bars are covered, and adds drone, arpeggio, drums and
 * bells bar by bar to the same Synth. The samples are taken from the synth once, after the last
 * note is added, and then levelled. A single Random serves both the making and the varying of
 * phrases, so the order of its draws is part of the result: an added or moved draw changes the
 * tune of existing seeds.
 */
#include "media/music.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zc::media {

namespace {

// Scales in cents; the three-quarter steps of bayati, rast and saba are what a synthesiser can give and a
// piano cannot.
const std::vector<double> kHijaz = {0, 100, 400, 500, 700, 800, 1000};
const std::vector<double> kNahawand = {0, 200, 300, 500, 700, 800, 1100};
const std::vector<double> kBayati = {0, 150, 300, 500, 700, 800, 1000};
const std::vector<double> kRast = {0, 200, 350, 500, 700, 900, 1050};
const std::vector<double> kAjam = {0, 200, 400, 500, 700, 900, 1100};
const std::vector<double> kSaba = {0, 150, 300, 400, 600, 800, 1000};

// A small linear congruential generator whose 32-bit arithmetic wraps by definition, so a seed
// gives the same tune on any platform, which the standard library's distributions do not promise.
class Random {
public:
    explicit Random(std::uint32_t seed) : m_state(seed * 747796405u + 2891336453u) {}
    std::uint32_t next() {
        m_state = m_state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so they are dropped; 24
        // bits remain.
        return m_state >> 8;
    }
    // Gives 0 to n - 1; n must be positive, since zero would divide by zero.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint32_t m_state;
};

struct MelodyNote {
    double beat;      // from the start of its phrase
    double length;    // beats
    // Counted from the tonic at 0, with 7 the octave above; makePhrase and vary keep it within -2
    // to 9 apart from the cadence they are given.
    int degree;
};
using Phrase = std::vector<MelodyNote>;

// Note lengths in beats for one bar. Each row adds up to 4, which makePhrase relies on to start
// the second bar exactly on beat 4.
const std::vector<std::vector<double>> kRhythms = {
    {1, 1, 1, 1}, {1.5, 0.5, 1, 1}, {2, 1, 1}, {0.5, 0.5, 1, 2}, {1, 0.5, 0.5, 2}, {1, 1, 2}, {3, 1}, {0.5, 0.5, 0.5, 0.5, 2},
};

// A two-bar phrase walking the scale from `from`, ending on `cadence` with a long note.
Phrase makePhrase(Random& rng, int beatsPerBar, int from, int cadence) {
    Phrase p;
    int degree = from;
    double beat = 0;
    for (int bar = 0; bar < 2; ++bar) {
        std::vector<double> rhythm = kRhythms[static_cast<std::size_t>(rng.below(static_cast<int>(kRhythms.size())))];
        // The rhythm table only fits four beats, so other metres get plain one-beat notes. The
        // draw above has been made either way.
        if (beatsPerBar != 4) rhythm.assign(static_cast<std::size_t>(beatsPerBar), 1.0);
        for (std::size_t k = 0; k < rhythm.size(); ++k) {
            const bool last = bar == 1 && k + 1 == rhythm.size();
            if (last) degree = cadence;
            p.push_back({beat, rhythm[k], degree});
            beat += rhythm[k];
            static const int steps[] = {-2, -1, -1, 0, 1, 1, 1, 2, -3, 3};
            // A random walk that mostly moves by one step or stays. The clamp stops it drifting
            // out of the lead's range: from 8, a step of 3 lands on 9, not 11.
            degree = std::clamp(degree + steps[rng.below(10)], -2, 9);
        }
    }
    return p;
}

// The same phrase with its second bar moved a step, for a varied repeat.
Phrase vary(const Phrase& p, Random& rng, int beatsPerBar, int cadence) {
    Phrase v = p;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Only notes from the second bar on move, each up or down one degree by its own draw. The
        // last note is left out because it takes the cadence below.
        if (v[i].beat >= beatsPerBar && i + 1 < v.size()) v[i].degree = std::clamp(v[i].degree + (rng.below(2) ? 1 : -1), -2, 9);
    }
    v.back().degree = cadence;
    return v;
}

// Splits a degree into an octave and a step of 0 to 6, rounding the octave down so that negative
// degrees work as well. For degree -3 the octave is -(9 / 7) = -1 and the step is -3 + 7 = 4, the
// fifth note of the scale one octave below; plain division would give octave 0 and a negative
// index.
double frequencyOf(const Piece& piece, int degree) {
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    const int step = degree - 7 * octave;
    return pitch(piece.tonic, piece.scale[static_cast<std::size_t>(step)] + 1200.0 * octave);
}

}  // namespace

Pcm compose(const Piece& piece) {
    // frequencyOf indexes the scale with steps 0 to 6 and counts 7 degrees to an octave, so
    // another size would read outside the vector or skip notes.
    if (piece.scale.size() != 7) throw std::invalid_argument("a scale has seven degrees");
    const double beat = 60.0 / piece.bpm;
    const double bar = beat * piece.beatsPerBar;
    // Covers the bars alone; the ring-out of a piece that does not loop is added after synthesis.
    const double length = bar * piece.bars;
    Synth synth(length, piece.loop);
    Random rng(piece.seed);

    // Melody: sections of four phrases, A A' B C, the last one closing on the tonic.
    const int bpb = piece.beatsPerBar;
    // The starting degrees are drawn from 2 to 4, 4 to 6 and 3 to 5, and the endings are 4, 2 and
    // 0, so a and b stay open and c comes to rest on the tonic. These three calls must keep their
    // order, because they share the generator.
    const Phrase a = makePhrase(rng, bpb, rng.below(3) + 2, 4);
    const Phrase b = makePhrase(rng, bpb, rng.below(3) + 4, 2);
    const Phrase c = makePhrase(rng, bpb, rng.below(3) + 3, 0);
    std::vector<Phrase> phrases;
    // A phrase lasts two bars, so 16 bars take 8 phrases, that is two sections. In the second
    // section the first and third phrases are varied too, so it does not merely repeat the first.
    while (static_cast<int>(phrases.size()) * 2 < piece.bars) {
        const bool second = (phrases.size() / 4) % 2 == 1;
        switch (phrases.size() % 4) {
        case 0: phrases.push_back(second ? vary(a, rng, bpb, 4) : a); break;
        case 1: phrases.push_back(vary(a, rng, bpb, 1)); break;
        case 2: phrases.push_back(second ? vary(b, rng, bpb, 2) : b); break;
        default: phrases.push_back(c); break;
        }
    }
    const bool plucked = piece.lead == Timbre::Pluck;
    for (std::size_t p = 0; p < phrases.size(); ++p) {
        const double phraseStart = static_cast<double>(p) * 2 * bar;
        for (const MelodyNote& m : phrases[p]) {
            const double d = m.length * beat;
            // The lead sounds an octave above its written degrees, clear of the accompaniment.
            // Plucked notes last at most 0.6 s, while others fill 92% of their length so that
            // repeated notes stay apart.
            synth.add({phraseStart + m.beat * beat, plucked ? std::min(d, 0.6) : d * 0.92, frequencyOf(piece, m.degree + 7),
                       plucked ? 0.55f : 0.32f, piece.lead});
            // A plucked lead is doubled an octave down on long notes, as an oud player would.
            if (plucked && m.length >= 2) synth.add({phraseStart + m.beat * beat, 0.8, frequencyOf(piece, m.degree), 0.3f, Timbre::Pluck});
        }
    }

    // Harmony: a chord root per bar, following a four-bar pattern.
    static const int progression[] = {0, 3, 4, 0, 0, 5, 3, 4};
    for (int k = 0; k < piece.bars; ++k) {
        const int root = progression[k % 8];
        const double t = k * bar;
        const bool closing = k == piece.bars - 1;
        // The last bar returns to the tonic chord whatever the pattern says: bar 15 of 16 would
        // otherwise take degree 4.
        const int chordRoot = closing ? 0 : root;
        if (piece.drone && k % 2 == 0) {
            // One drone note spans two bars, hence the even bars only. It sounds the tonic an
            // octave down and the fifth degree above that, and stops 0.4 s early to leave room
            // before the next.
            synth.add({t, 2 * bar - 0.4, frequencyOf(piece, -7), 0.16f, Timbre::Pad});
            synth.add({t, 2 * bar - 0.4, frequencyOf(piece, -3), 0.09f, Timbre::Pad});
        }
        if (piece.arpeggio) {
            static const int pattern[] = {0, 2, 4, 2, 0, 2, 4, 7};
            const int eighths = piece.beatsPerBar * 2;
            for (int e = 0; e < eighths; ++e) {
                // The closing bar plays only its first four eighths, so the movement settles
                // before the end.
                if (closing && e >= 4) break;
                synth.add({t + e * beat / 2, beat * 0.45, frequencyOf(piece, chordRoot + pattern[e % 8]), 0.22f, Timbre::Pluck});
            }
        }
        if (piece.drums > 0) {
            const float g = piece.drums == 1 ? 0.35f : 0.55f;
            synth.add({t, 0.3, 85, g, Timbre::Drum});
            // The four-beat pattern uses fixed places up to beat 3.5, so shorter bars need the
            // plain one below, a drum on the first beat and noise on the others.
            if (piece.beatsPerBar >= 4) {
                synth.add({t + 1.5 * beat, 0.05, 5000, g * 0.6f, Timbre::Noise});
                synth.add({t + 2 * beat, 0.3, 85, g * 0.8f, Timbre::Drum});
                synth.add({t + 3 * beat, 0.05, 5000, g * 0.6f, Timbre::Noise});
                if (piece.drums == 2) synth.add({t + 3.5 * beat, 0.05, 3500, g * 0.45f, Timbre::Noise});
            } else {
                for (int b2 = 1; b2 < piece.beatsPerBar; ++b2) synth.add({t + b2 * beat, 0.05, 5000, g * 0.6f, Timbre::Noise});
            }
        }
        if (piece.bells && k % 4 == 0) synth.add({t, 1.0, frequencyOf(piece, 14), 0.16f, Timbre::Bell});
    }
    Pcm pcm = synth.take();
    if (!piece.loop) {
        // Adds 1.5 s after the last bar for notes to die away. A loop is neither lengthened nor
        // faded, as either would be heard at the seam.
        pcm.samples().resize(static_cast<std::size_t>((length + 1.5) * pcm.rate()), 0.0f);
        pcm.fade(0.02, piece.fadeOut > 0 ? piece.fadeOut : 1.5);
    }
    // Comes after the fade, so the quiet ending counts in the measured loudness.
    pcm.normalizeLoudness(0.12f, 0.85f);
    return pcm;
}

// Fields not set in a case keep the defaults of Piece, such as 16 bars of four beats, an arpeggio
// and a drone. The number is also the seed, so renumbering a piece changes its melody.
Piece musicPiece(int number) {
    Piece p;
    p.seed = static_cast<std::uint32_t>(number);
    switch (number) {
    // The background loops: calm and unobtrusive under reading.
    case 695: p.scale = kRast; p.tonic = 196; p.bpm = 80; p.lead = Timbre::Pluck; p.drums = 1; p.loop = true; break;
    case 696: p.scale = kNahawand; p.tonic = 220; p.bpm = 70; p.lead = Timbre::Flute; p.loop = true; break;
    case 784: p.scale = kBayati; p.tonic = 196; p.bpm = 60; p.lead = Timbre::Flute; p.arpeggio = false; p.bells = true; p.bars = 12; p.loop = true; break;
    case 785: p.scale = kAjam; p.tonic = 262; p.bpm = 96; p.lead = Timbre::Pluck; p.drums = 2; p.bars = 24; p.loop = true; break;
    // The other recordings of the audio lists: pieces to listen to.
    case 697: p.scale = kHijaz; p.tonic = 220; p.bpm = 66; p.lead = Timbre::Flute; p.arpeggio = false; break;
    case 698: p.scale = kSaba; p.tonic = 233; p.bpm = 58; p.lead = Timbre::Bell; p.bars = 12; break;
    case 699: p.scale = kRast; p.tonic = 262; p.bpm = 88; p.lead = Timbre::Pluck; p.drums = 1; break;
    case 700: p.scale = kAjam; p.tonic = 294; p.bpm = 76; p.lead = Timbre::Bell; p.drone = false; break;
    case 786: p.scale = kNahawand; p.tonic = 247; p.bpm = 100; p.lead = Timbre::Pluck; p.drums = 2; p.bars = 20; break;
    case 787: p.scale = kBayati; p.tonic = 220; p.bpm = 84; p.lead = Timbre::Flute; p.drums = 1; p.beatsPerBar = 3; break;
    case 788: p.scale = kHijaz; p.tonic = 196; p.bpm = 72; p.lead = Timbre::Bell; p.bells = true; break;
    case 789: p.scale = kRast; p.tonic = 147; p.bpm = 108; p.lead = Timbre::Pluck; p.drums = 2; p.drone = false; p.bars = 20; break;
    default: throw std::invalid_argument("no music numbered " + std::to_string(number));
    }
    return p;
}

Piece introPiece() {
    Piece p;
    p.scale = kHijaz; p.tonic = 196; p.bpm = 80; p.bars = 4; p.lead = Timbre::Flute; p.bells = true; p.seed = 194;
    p.fadeOut = 2.5;
    return p;
}

Piece albumPiece(double seconds) {
    Piece p;
    p.scale = kAjam; p.tonic = 220; p.bpm = 72; p.lead = Timbre::Pluck; p.seed = 200; p.fadeOut = 3;
    // Whole bars that fit into `seconds`, at least two. At 72 beats a minute a bar lasts 3.33 s,
    // so 62 s gives 18 bars, or 60 s plus the 1.5 s tail. The tempo must be set before this line,
    // and the 4 must match beatsPerBar.
    p.bars = std::max(2, static_cast<int>(seconds / (4 * 60.0 / p.bpm)));
    return p;
}

Piece storyBedPiece(int story, double seconds) {
    Piece p;
    p.scale = story == 1 ? kBayati : kRast;
    p.tonic = story == 1 ? 147 : 165;
    p.bpm = 60; p.lead = Timbre::Pad; p.arpeggio = false; p.seed = 194 + static_cast<std::uint32_t>(story);
    p.fadeOut = 3;
    // Rounded up, so the bed is at least as long as asked: 61 s gives 16 bars, or 64 s. The
    // divisor is the length of a bar of four beats at 60 a minute and has to follow any change of
    // tempo.
    p.bars = std::max(2, static_cast<int>(std::ceil(seconds / 4.0)));
    return p;
}

}  // namespace zc::media
