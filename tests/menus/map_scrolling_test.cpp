// The map's scroll arithmetic: clamping and the least scroll that shows a box whole.
#include <gtest/gtest.h>

#include "menus/map_scrolling.h"

namespace menus {
namespace {

TEST(MapScrollingTest, PositionsStayInsideTheRange) {
    EXPECT_EQ(clampScroll(-20, 784), 0);
    EXPECT_EQ(clampScroll(800, 784), 784);
    EXPECT_EQ(clampScroll(300, 784), 300);
    // A negative maximum counts as 0, which leaves 0 as the only position.
    EXPECT_EQ(clampScroll(50, -10), 0) << "content shorter than the box does not scroll";
}

TEST(MapScrollingTest, RevealMovesTheLeastThatShowsTheBoxWhole) {
    // A box below the band needs a scroll of top + h - view: 450 + 45 - 494 = 1, and 1211 + 45 -
    // 494 = 762, still under max. A box above the band needs its own top, and one that is wholly
    // visible keeps the position.
    constexpr int view = 494, max = 784, h = 45;
    struct Case {
        int position, top, expected;
        const char* what;
    } cases[] = {
        {0, 11, 0, "already visible"},
        {0, 449, 0, "bottom edge exactly at the band's end"},
        {0, 450, 1, "one pixel below"},
        {0, 635, 186, "below: its bottom lands on the band's end"},
        {650, 635, 635, "partly above: its top lands on the band's start"},
        {784, 11, 11, "above"},
        {0, 1211, 762, "the last box"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(revealPosition(c.position, c.top, h, view, max), c.expected) << c.what;
}

} // namespace
} // namespace menus
