// The keyboard walk shared by every menu: wrapping of KeyIndex and the edge-inclusive test of Enter.
#include <gtest/gtest.h>

#include "app/menu_keys.h"

namespace app {
namespace {

struct Step {
    int from;
    int down;
    int up;
};

TEST(MenuKeysTest, UpAndDownWrapAtTheEndsOnly) {
    constexpr int n = 10;
    const Step steps[] = {
        {0, 1, -1},    // fresh menu: Down selects the first item, Up selects nothing
        {1, 2, n},     // Up on the first item goes to the exit
        {n, 1, n - 1}, // Down on the exit goes to the first item
        {-1, 0, -2},   // below 1 Up keeps going down, Down climbs back
    };
    for (const Step& s : steps) {
        EXPECT_EQ(nextKeyIndex(s.from, n), s.down) << s.from;
        EXPECT_EQ(previousKeyIndex(s.from, n), s.up) << s.from;
    }
}

TEST(MenuKeysTest, EnterCountsTheFarEdgesAsInside) {
    const QRect r(10, 20, 30, 40);
    struct Case {
        QPoint p;
        bool inside;
    } cases[] = {
        {{10, 20}, true},  {{40, 60}, true},  {{25, 40}, true},  {{9, 20}, false},
        {{41, 60}, false}, {{40, 61}, false}, {{10, 19}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(coversWithEdges(r, c.p), c.inside) << c.p.x() << "," << c.p.y();
}

} // namespace
} // namespace app
