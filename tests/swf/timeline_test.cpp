// The display list and frame actions of a timeline.

#include "movies.h"

#include "media/swf/timeline_state.h"

#include <gtest/gtest.h>

namespace {

using swf_test::parse;

// The position is the translation of the matrix at that depth, in twentieths of a pixel; (-1, -1)
// stands for a depth with nothing on it.
QPointF placedAt(const swf::TimelineState& t, std::uint16_t depth) {
    const auto it = t.displayList().find(depth);
    return it == t.displayList().end() ? QPointF(-1, -1) : QPointF(it->second.matrix.dx(), it->second.matrix.dy());
}

TEST(SwfTimeline, GoesForwardAndBackAndToLabels) {
    const swf::Document doc = parse(swf_test::squareMovie());
    swf::TimelineState t(doc, doc.main);
    swf::FrameEvents events;
    t.restart(events);
    EXPECT_EQ(t.frame(), 0);
    EXPECT_EQ(placedAt(t, 1), QPointF(200, 200));
    t.gotoFrame(4, events);
    EXPECT_EQ(placedAt(t, 1), QPointF(1000, 600));
    // A display list builds up from frame to frame, so an earlier one cannot be had by undoing the
    // later moves.
    t.gotoFrame(1, events); // back: rebuilt from frame 0
    EXPECT_EQ(t.frame(), 1);
    EXPECT_EQ(placedAt(t, 1), QPointF(200, 200));
    t.gotoFrame(99, events); // kept inside the timeline
    EXPECT_EQ(t.frame(), 4);
    EXPECT_FALSE(t.advance(events));
}

TEST(SwfTimeline, FrameActionsStopAndGoTo) {
    zc::swf::SwfWriter w(QSize(20, 20), 12);
    QPainterPath p;
    p.addRect(0, 0, 5, 5);
    const auto id = w.defineShape(p, Qt::blue);
    w.place(1, id);
    w.showFrame(); // 0
    w.showFrame(); // 1
    // An action belongs to the frame closed by the next showFrame, so this one runs when frame 2
    // is entered.
    w.stop();
    w.showFrame(); // 2: stops
    w.label("back");
    w.showFrame(); // 3
    w.gotoFrame(3);
    w.showFrame(); // 4: goes to 3 and plays
    w.remove(1);
    w.showFrame(); // 5
    const swf::Document doc = parse(w.finish(false));
    swf::TimelineState t(doc, doc.main);
    swf::FrameEvents events;
    t.restart(events);
    EXPECT_TRUE(t.advance(events));
    EXPECT_TRUE(t.playing());
    // Entering frame 2 still counts as an advance and returns true, though the frame's own action
    // has by then stopped the playing.
    EXPECT_TRUE(t.advance(events));
    EXPECT_EQ(t.frame(), 2);
    EXPECT_FALSE(t.playing());
    t.setPlaying(true);
    t.advance(events);
    t.advance(events); // frame 4 sends it back to 3
    EXPECT_EQ(t.frame(), 3);
    EXPECT_TRUE(t.playing());
    EXPECT_EQ(doc.main.labels.at("back"), 3);
    // From frame 3 this passes frame 4, whose own jump must not divert it: the list is empty only
    // once frame 5's removal has been applied.
    t.gotoFrame(5, events);
    EXPECT_TRUE(t.displayList().empty());
}

TEST(SwfTimeline, SpritesPlayTheirOwnFramesAndLoop) {
    zc::swf::SwfWriter w(QSize(20, 20), 12);
    QPainterPath p;
    p.addRect(0, 0, 5, 5);
    const auto id = w.defineShape(p, Qt::blue);
    zc::swf::Timeline sprite;
    sprite.place(1, id);
    sprite.showFrame();
    sprite.move(1, {QTransform::fromTranslate(5, 0), {}, {}, {}});
    sprite.showFrame();
    sprite.move(1, {QTransform::fromTranslate(10, 0), {}, {}, {}});
    sprite.showFrame();
    const auto spriteId = w.defineSprite(sprite);
    w.place(3, spriteId);
    // The movie itself has a single frame, so any movement seen below comes from the sprite's own
    // timeline.
    w.showFrame();
    const swf::Document doc = parse(w.finish(false));
    EXPECT_EQ(doc.frameCount(), 1);
    swf::TimelineState t(doc, doc.main);
    swf::FrameEvents events;
    t.restart(events);
    ASSERT_TRUE(t.animatesSprites());
    // Taken once and read again after each tick, so ticking has to advance this same state and not
    // put a new one in its place.
    const swf::TimelineState& s = *t.displayList().at(3).sprite;
    EXPECT_EQ(s.frameCount(), 3);
    std::vector<double> xs;
    for (int i = 0; i < 4; ++i) {
        // Read before the tick, so the first value belongs to the sprite's frame 0.
        xs.push_back(placedAt(s, 1).x());
        t.tickSprites(events);
    }
    // Shifts of 0, 5 and 10 pixels times 20 give 0, 100 and 200; the third tick wraps to frame 0,
    // where the square is back at its start.
    EXPECT_EQ(xs, (std::vector<double>{0, 100, 200, 0}));
}

TEST(SwfTimeline, SpriteThatPlacesItselfStopsNesting) {
    // A damaged movie: sprite 1 places character 1, itself. It must not recurse without end.
    zc::swf::Timeline inner;
    // The sprite names itself by number, which relies on the writer giving id 1 to the first
    // character defined.
    inner.place(1, 1);
    inner.showFrame();
    zc::swf::SwfWriter w(QSize(20, 20), 12);
    w.defineSprite(inner);
    w.place(1, 1);
    w.showFrame();
    const swf::Document doc = parse(w.finish(false));
    swf::TimelineState t(doc, doc.main);
    swf::FrameEvents events;
    t.restart(events);
    int depth = 0;
    // Follows the first entry of each list down, counting the main timeline as a level too, hence
    // the 1 added to the limit below.
    for (const swf::TimelineState* s = &t; s && !s->displayList().empty(); s = s->displayList().begin()->second.sprite.get())
        ++depth;
    EXPECT_EQ(depth, swf::TimelineState::kMaxNesting + 1);
}

} // namespace
