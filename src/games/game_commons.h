#pragma once
// Game commons: the small rules every game of the oasis shares — random permutations drawn from the title's
// generator, the tile puzzles' clock text and the cycle of puzzle pictures that plays all 22 before a repeat.

#include <QString>

#include <random>
#include <vector>

namespace games {

// A permutation of 1..n: each entry drawn again until it differs from the ones filled before it.
std::vector<int> MakeRandom(std::mt19937& random, int n);

// Seconds as the tile puzzles show them: "59", "4:9", "1:0:5" (no leading zeros).
QString clockText(int seconds);

// The order of the 22 puzzle pictures of one tile-puzzle screen; lives for the whole run.
class PictureCycle {
public:
    static constexpr int kPictures = 22;
    // The picture of the next game ("S101".."S122"); a new order is drawn when a cycle is used up.
    QString next(std::mt19937& random);
    int position() const { return PicPos; }
    const std::vector<int>& order() const { return PicOrder; }

private:
    std::vector<int> PicOrder;
    int PicPos = 0;
};

}  // namespace games
