#pragma once
// The title's music, composed by rule: a melody on a maqam-like scale in two-bar phrases (stated, varied,
// answered, closed on the tonic), over a drone, a plucked accompaniment following a chord pattern, and, for
// the livelier pieces, a frame-drum rhythm. Each piece is fixed by its description and seed.
//
// The four background pieces (695 main menu, 696 biography, 784 book, 785 oasis) are loops: the player starts
// them again when they end, and their last bar leads back into the first.

#include <cstdint>
#include <vector>

#include "media/pcm.h"
#include "media/synth.h"

namespace zc::media {

struct Piece {
    std::vector<double> scale;  // cents of the seven degrees above the tonic
    double tonic = 220;         // Hz
    double bpm = 72;
    int bars = 16;
    int beatsPerBar = 4;
    Timbre lead = Timbre::Flute;
    bool arpeggio = true;       // plucked accompaniment
    bool drone = true;
    int drums = 0;              // 0 none, 1 soft, 2 lively
    bool bells = false;
    bool loop = false;
    std::uint32_t seed = 1;
    double fadeOut = 0;         // seconds of fade at the end of a piece that does not loop
};

Pcm compose(const Piece& piece);

// The description of a numbered piece of music (695–700, 784–789), and of the pieces under the videos.
Piece musicPiece(int number);
Piece introPiece();
Piece albumPiece(double seconds);
Piece storyBedPiece(int story, double seconds);

}  // namespace zc::media
