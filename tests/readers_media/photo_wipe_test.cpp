// The album's block wipe: which blocks each step copies, and what the shown photo holds as it goes.
#include <gtest/gtest.h>

#include <set>

#include "games/photo_wipe.h"

namespace games {
namespace {

// The wipe replaces one photo by another in blocks, one diagonal a step, and plain colours show at
// once which pixels have been copied. A photo of 600 by 450 is 15 columns by 18 rows of blocks,
// each 40 by 25 pixels. The order tests check the list of blocks alone; the others build a wipe
// from an old photo, a new one and a direction, then call drawStep until it returns false, or
// finish to skip ahead.
QImage plain(QColor c) {
    QImage img(600, 450, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// The diagonals of 15 columns and 18 rows number 15 + 18 - 1 = 32. Within a step the column falls
// while the row rises, so (1, 0) comes before (0, 1).
TEST(PhotoWipeOrder, ForwardSpreadsFromTheTopLeftAlongDiagonals) {
    const auto steps = PhotoWipe::blockOrder(true);
    ASSERT_EQ(steps.size(), 32u);
    EXPECT_EQ(steps[0], std::vector<QPoint>{QPoint(0, 0)});
    EXPECT_EQ(steps[1], (std::vector<QPoint>{QPoint(1, 0), QPoint(0, 1)}));
    // Step 16 (i = 16): columns 15 down to 0 with rows 0 up; column 15 lies outside and is skipped.
    ASSERT_EQ(steps[15].size(), 15u);
    EXPECT_EQ(steps[15].front(), QPoint(14, 1));
    EXPECT_EQ(steps[15].back(), QPoint(0, 15));
    EXPECT_EQ(steps[31], std::vector<QPoint>{QPoint(14, 17)});
    for (std::size_t k = 0; k < steps.size(); ++k)
        for (const QPoint& b : steps[k]) EXPECT_EQ(b.x() + b.y(), static_cast<int>(k)) << "one diagonal per step";
}

TEST(PhotoWipeOrder, BackwardIsTheSameDiagonalsFromTheBottomRight) {
    const auto forward = PhotoWipe::blockOrder(true);
    const auto backward = PhotoWipe::blockOrder(false);
    ASSERT_EQ(backward.size(), 32u);
    EXPECT_EQ(backward[0], std::vector<QPoint>{QPoint(14, 17)});
    EXPECT_EQ(backward[31], std::vector<QPoint>{QPoint(0, 0)});
    // Comparing vectors also compares order: the steps are reversed, but the blocks inside a step
    // keep their forward order.
    for (std::size_t k = 0; k < 32; ++k) EXPECT_EQ(backward[k], forward[31 - k]);
}

TEST(PhotoWipeOrder, EveryBlockOfThePhotoIsCopiedExactlyOnce) {
    for (bool forward : {true, false}) {
        std::set<std::pair<int, int>> seen;
        int copies = 0;
        for (const auto& step : PhotoWipe::blockOrder(forward))
            for (const QPoint& b : step) {
                EXPECT_TRUE(b.x() >= 0 && b.x() < 15 && b.y() >= 0 && b.y() < 18);
                seen.insert({b.x(), b.y()});
                ++copies;
            }
        // Both counts are needed. 270 copies alone could hide a repeated block and a missed one,
        // and 270 different blocks alone could hide extra copies.
        EXPECT_EQ(copies, 15 * 18);
        EXPECT_EQ(seen.size(), 15u * 18u);
    }
}

TEST(PhotoWipe, EachStepCopiesItsBlocksAndLeavesTheRest) {
    PhotoWipe wipe(plain(Qt::red), plain(Qt::blue), true);
    EXPECT_EQ(wipe.shown().pixelColor(0, 0), QColor(Qt::red)) << "nothing is copied before the first step";
    ASSERT_TRUE(wipe.drawStep());
    EXPECT_EQ(wipe.shown().pixelColor(0, 0), QColor(Qt::blue));
    // Pixel (39, 24) is the last of block (0, 0), so one step further right or down starts a block
    // that is still red.
    EXPECT_EQ(wipe.shown().pixelColor(39, 24), QColor(Qt::blue));
    EXPECT_EQ(wipe.shown().pixelColor(40, 0), QColor(Qt::red)) << "block (1, 0) belongs to the second step";
    EXPECT_EQ(wipe.shown().pixelColor(0, 25), QColor(Qt::red));
    ASSERT_TRUE(wipe.drawStep());
    EXPECT_EQ(wipe.shown().pixelColor(40, 0), QColor(Qt::blue));
    EXPECT_EQ(wipe.shown().pixelColor(0, 25), QColor(Qt::blue));
    // This pixel is in block (1, 1), whose diagonal is 2, so it waits for the third step.
    EXPECT_EQ(wipe.shown().pixelColor(40, 25), QColor(Qt::red));
    EXPECT_EQ(wipe.shown().pixelColor(599, 449), QColor(Qt::red));
    EXPECT_TRUE(wipe.running());
}

TEST(PhotoWipe, BackwardStartsAtTheBottomRightAndEndsOnTheNewPhoto) {
    PhotoWipe wipe(plain(Qt::red), plain(Qt::blue), false);
    ASSERT_TRUE(wipe.drawStep());
    EXPECT_EQ(wipe.shown().pixelColor(599, 449), QColor(Qt::blue));
    EXPECT_EQ(wipe.shown().pixelColor(560, 425), QColor(Qt::blue));
    // Block (14, 17) begins at x = 560, so 559 still belongs to column 13.
    EXPECT_EQ(wipe.shown().pixelColor(559, 449), QColor(Qt::red));
    EXPECT_EQ(wipe.shown().pixelColor(0, 0), QColor(Qt::red));
    // The count starts at 1 for the step drawn above; the call that returns false draws nothing
    // and is not counted.
    int steps = 1;
    while (wipe.drawStep()) ++steps;
    EXPECT_EQ(steps, 32);
    EXPECT_FALSE(wipe.running());
    EXPECT_EQ(wipe.shown(), plain(Qt::blue));
}

TEST(PhotoWipe, FinishCopiesWhatIsLeft) {
    PhotoWipe wipe(plain(Qt::red), plain(Qt::green), true);
    wipe.drawStep();
    // One step is done, so the remaining 31 are copied here at once, after which drawStep has
    // nothing to do.
    wipe.finish();
    EXPECT_FALSE(wipe.running());
    EXPECT_EQ(wipe.shown(), plain(Qt::green));
    EXPECT_FALSE(wipe.drawStep());
}

}  // namespace
}  // namespace games
