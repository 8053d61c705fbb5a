/*
 * Draws random permutations, formats seconds as text and deals picture names from a shuffled order
 * kept between calls.
 */
#include "games/game_commons.h"

#include <algorithm>

namespace games {

std::vector<int> MakeRandom(std::mt19937& random, int n) {
    std::vector<int> p;
    p.reserve(static_cast<std::size_t>(std::max(n, 0)));
    std::uniform_int_distribution<int> draw(1, std::max(n, 1));
    for (int i = 0; i < n; ++i) {
        int r;
        // Fewer than n numbers are taken at each step, so a free one is left and the redraw loop
        // can end.
        do r = draw(random);
        while (std::find(p.begin(), p.end(), r) != p.end());
        p.push_back(r);
    }
    return p;
}

QString clockText(int n) {
    if (n < 60) return QString::number(n);
    if (n < 3600) return QString("%1:%2").arg(n / 60).arg(n % 60);
    return QString("%1:%2:%3").arg(n / 3600).arg(n % 3600 / 60).arg(n % 60);
}

QString PictureCycle::next(std::mt19937& random) {
    // True on the first call and again once 22 pictures have been dealt.
    if (PicPos >= kPictures || PicPos <= 0) {
        PicPos = 0;
        PicOrder = MakeRandom(random, kPictures);
    }
    ++PicPos;
    return QString("S%1").arg(100 + PicOrder[static_cast<std::size_t>(PicPos - 1)]);
}

}  // namespace games
