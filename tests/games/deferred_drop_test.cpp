// Dragging a piece with the drop decided by the first move after the release.
#include <gtest/gtest.h>

#include "games/deferred_drop.h"

namespace games {
namespace {

TEST(DeferredDrop, HolderFollowsThePointerAndReturnsHome) {
    DeferredDrop d;
    d.press(3, {10, 12}, {200, 150}, true);
    auto to = d.dragMove({25, 20}, {200, 150});
    ASSERT_TRUE(to);
    EXPECT_EQ(*to, QPoint(215, 158));
    to = d.dragMove({10, 12}, *to);  // the pointer kept its place on the piece
    EXPECT_EQ(*to, QPoint(215, 158));
    EXPECT_EQ(d.release(), QPoint(200, 150));
    EXPECT_FALSE(d.dragging());
}

TEST(DeferredDrop, FirstMoveAfterReleaseOverACellDrops) {
    DeferredDrop d;
    d.press(2, {1, 1}, {0, 0}, true);
    d.dragMove({5, 5}, {0, 0});
    EXPECT_FALSE(d.moveOverCell());  // still held: no drop yet
    d.release();
    EXPECT_TRUE(d.moveOverCell());
    EXPECT_EQ(d.source(), 2);
    EXPECT_FALSE(d.moveOverCell());  // once only
}

TEST(DeferredDrop, ReleaseOverTheBackgroundDropsNothing) {
    DeferredDrop d;
    d.press(2, {1, 1}, {0, 0}, true);
    d.dragMove({5, 5}, {0, 0});
    d.release();
    d.abandon();  // the first move is over the background
    EXPECT_FALSE(d.moveOverCell());
}

TEST(DeferredDrop, MovingOverAPieceWithoutPressingArmsNothing) {
    DeferredDrop d;
    EXPECT_FALSE(d.dragMove({4, 4}, {0, 0}));
    EXPECT_FALSE(d.moveOverCell());
}

TEST(DeferredDrop, PieceWithoutPictureDoesNotMove) {
    DeferredDrop d;
    d.press(1, {1, 1}, {0, 0}, false);
    EXPECT_FALSE(d.dragMove({9, 9}, {0, 0}));
    EXPECT_FALSE(d.dropArmed());
}

}  // namespace
}  // namespace games
