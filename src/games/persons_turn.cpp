/*
 * Draws a turn from the caller's generator: wrong files a and b, redrawn until they differ, a
 * right file and its pane; the wrong ones fill the other panes in order.
 */
#include "games/persons_turn.h"

namespace games {

PersonsTurn PersonsTurn::draw(std::mt19937& random) {
    std::uniform_int_distribution<int> other(1, kOthers), right(1, kRights), pane(1, 3);
    const int a = other(random);
    int b;
    do b = other(random);
    while (b == a);
    const int c = right(random);
    PersonsTurn t;
    t.rightPane = pane(random);
    const int others[2] = {kFirstOther - 1 + a, kFirstOther - 1 + b};
    int k = 0;
    for (int p = 1; p <= 3; ++p)
        t.files[static_cast<std::size_t>(p - 1)] = p == t.rightPane ? kFirstRight - 1 + c : others[k++];
    return t;
}

}  // namespace games
