// The draw of a persons-quiz turn: one right person, two different others.
#include <gtest/gtest.h>

#include "games/persons_turn.h"

namespace games {
namespace {

TEST(PersonsTurn, OneRightPersonAndTwoDifferentOthers) {
    std::mt19937 random(13);
    // Indexed by pane number 1 to 3, so slot 0 stays unused.
    int panes[4] = {0, 0, 0, 0};
    for (int i = 0; i < 2000; ++i) {
        const PersonsTurn t = PersonsTurn::draw(random);
        ASSERT_GE(t.rightPane, 1);
        ASSERT_LE(t.rightPane, 3);
        ++panes[t.rightPane];
        int rights = 0;
        std::vector<int> others;
        for (int p = 1; p <= 3; ++p) {
            const int f = t.files[static_cast<std::size_t>(p - 1)];
            if (f >= 867 && f <= 909) {
                ++rights;
                EXPECT_EQ(p, t.rightPane);
            } else {
                EXPECT_GE(f, 790);
                EXPECT_LE(f, 866);
                others.push_back(f);
            }
        }
        EXPECT_EQ(rights, 1);
        // This must stop the test on a wrong count, because the next line indexes both entries.
        ASSERT_EQ(others.size(), 2u);
        EXPECT_NE(others[0], others[1]);
    }
    // An even draw gives each pane about 667 of the 2000 turns, so a floor of 500 leaves room for
    // chance.
    for (int p = 1; p <= 3; ++p) EXPECT_GT(panes[p], 500) << "pane " << p << " is rarely the right one";
}

}  // namespace
}  // namespace games
