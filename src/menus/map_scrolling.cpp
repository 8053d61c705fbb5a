/*
 * Plain integer arithmetic without stored state; revealPosition ends in clampScroll, so its result
 * keeps the same bounds.
 */
#include "menus/map_scrolling.h"

#include <algorithm>

namespace menus {

int clampScroll(int position, int maximum) {
    // std::clamp needs its lower bound no higher than its upper, so a negative maximum counts as
    // 0.
    return std::clamp(position, 0, std::max(0, maximum));
}

int revealPosition(int position, int top, int height, int view, int maximum) {
    // With view 100, position 0, top 90 and height 20, the bottom at 110 moves the position to 10.
    if (top < position)
        position = top;
    else if (top + height > position + view)
        position = top + height - view;
    return clampScroll(position, maximum);
}

} // namespace menus
