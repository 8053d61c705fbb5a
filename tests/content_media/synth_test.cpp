// The background music is played over and over, so its end must run into its start without a click: the
// looping synthesiser mixes into a ring, which must sound exactly like the same notes played round after
// round in a straight line, and the four background pieces must join where their last sample meets the first.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "media/music.h"
#include "media/synth.h"

namespace {

using zc::media::Note;
using zc::media::Synth;
using zc::media::Timbre;

TEST(Synth, ALoopSoundsLikeTheSameNotesPlayedRoundAfterRound) {
    constexpr double kLoop = 2.0;
    // Notes of every instrument; the last ones ring on past the end of the loop.
    const std::vector<Note> notes = {
        {0.0, 0.4, 220, 0.5f, Timbre::Pluck}, {0.2, 0.6, 330, 0.4f, Timbre::Flute}, {0.4, 1.0, 110, 0.3f, Timbre::Pad},
        {0.8, 0.3, 880, 0.3f, Timbre::Bell},  {1.0, 0.2, 90, 0.5f, Timbre::Drum},   {1.2, 0.1, 4000, 0.3f, Timbre::Noise},
        {1.4, 0.5, 440, 0.3f, Timbre::Buzz, 300}, {1.6, 0.8, 262, 0.5f, Timbre::Pluck}, {1.8, 1.0, 196, 0.4f, Timbre::Bell},
    };
    Synth ring(kLoop, true);
    Synth line(4 * kLoop, false);
    for (const Note& n : notes) {
        ring.add(n);
        for (int round = 0; round < 4; ++round) {
            Note again = n;
            again.start += round * kLoop;
            line.add(again);
        }
    }
    const auto loop = ring.take(), straight = line.take();
    const std::size_t n = loop.size();
    ASSERT_EQ(n, static_cast<std::size_t>(kLoop * loop.rate()));
    // The third round of the straight line has every tail of the rounds before it in it (the last bell rings
    // longer than a whole round), as the ring has.
    double worst = 0;
    for (std::size_t i = 0; i < n; ++i) worst = std::max(worst, double(std::fabs(loop.samples()[i] - straight.samples()[2 * n + i])));
    EXPECT_LT(worst, 1e-4);
}

TEST(Music, TheBackgroundPiecesJoinTheirEndToTheirStart) {
    for (int number : {695, 696, 784, 785}) {
        const zc::media::Piece piece = zc::media::musicPiece(number);
        ASSERT_TRUE(piece.loop) << number;
        const auto pcm = zc::media::compose(piece);
        const auto& s = pcm.samples();
        const double bar = 60.0 / piece.bpm * piece.beatsPerBar;
        EXPECT_EQ(s.size(), static_cast<std::size_t>(piece.bars * bar * pcm.rate() + 0.5)) << number << ": no tail past the loop";
        std::vector<float> steps;
        for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
        // A seamless join is a step like any other; a cut one jumps several times the median step.
        std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() / 2), steps.end());
        const float usual = steps[steps.size() / 2];
        EXPECT_LE(std::fabs(s.back() - s.front()), usual) << number << ": the loop clicks where it starts again";
        EXPECT_GT(pcm.rms(), 0.05f) << number;
    }
}

}  // namespace
