// The biography menu and the sayings sub-menu: animated titles, the current topic, what each title opens,
// keys.
#include "menus_fixture.h"

namespace menus::test {
namespace {

// Runs the two linked menus, screen 4 and the sub-menu 6 that its ninth title opens, by mouse and
// by keys. A hover sets CurrentTopic and KeyIndex and enables TitlesTmr, whose ticks draw the
// title's frames; a click or Enter then opens the reader, screen 5, on that topic. The tests fire
// the timer by hand, so no frame depends on real time. Tests that open a menu more than once first
// close back to the main menu, since open() lays a screen over it.
class SayingsMenus : public MenusFixture {
  protected:
    ui::Timer* titles() { return timer(top(), "TitlesTmr"); }
};

TEST_F(SayingsMenus, HoverSetsTheTopicAndLoopsTheTitlesOwnFrames) {
    open(4);
    hover("Title3Img");
    EXPECT_EQ(ctx().state.CurrentTopic, 3);
    EXPECT_EQ(field("KeyIndex"), 3);
    EXPECT_TRUE(titles()->enabled());
    // Each title has ten frames of S008 and title k begins at 10 * (k - 1) + 1, so title 3 runs
    // from 21 to 30 and title 5 begins at 41.
    titles()->fire();
    EXPECT_EQ(img("Title3Img")->source(), "S008#21");
    EXPECT_EQ(titles()->interval(), 100) << "the first frame at once, then every 100 ms";
    // The first tick showed 21, so nine more reach 30 and the one after them wraps.
    for (int i = 0; i < 9; ++i)
        titles()->fire();
    EXPECT_EQ(img("Title3Img")->source(), "S008#30");
    titles()->fire();
    EXPECT_EQ(img("Title3Img")->source(), "S008#21") << "frames 21 to 30 loop";
    // Moving within the title does not restart it.
    hover("Title3Img");
    // A second move on the same title that restarted the loop would show 21 here instead of 22.
    titles()->fire();
    EXPECT_EQ(img("Title3Img")->source(), "S008#22");
}

TEST_F(SayingsMenus, TheNextTitleStartsAtItsOwnFirstFrameAfterTheBackground) {
    open(4);
    hover("Title2Img");
    // Four ticks stop title 2 partway through its frames, so a frame position carried over to
    // title 5 would show up as something other than 41.
    for (int i = 0; i < 4; ++i)
        titles()->fire();
    ui::sendMove(img("BackImg"), {300, 300});
    EXPECT_FALSE(img("Title2Img")->hasPicture());
    EXPECT_FALSE(titles()->enabled());
    hover("Title5Img");
    titles()->fire();
    EXPECT_EQ(img("Title5Img")->source(), "S008#41");
}

TEST_F(SayingsMenus, HoveringTheSubMenuTitleSetsTopicNineUntilTheNextHover) {
    open(4);
    hover("Title9Img");
    // Leaving for the background puts out the picture but keeps the topic, which stays 9 until
    // another title is hovered.
    ui::sendMove(img("BackImg"), {300, 300});
    EXPECT_EQ(ctx().state.CurrentTopic, 9);
    hover("Title7Img");
    EXPECT_EQ(ctx().state.CurrentTopic, 7);
}

TEST_F(SayingsMenus, EveryTitleOpensItsScreenOnItsTopic) {
    struct Case {
        int menu;
        const char* title;
        int tag, topic;
    };
    std::vector<Case> cases;
    // Titles 1 to 8 all open screen 5, so a null title stands for a control name built from the
    // topic, such as Title3Img for 3.
    for (int k = 1; k <= 8; ++k)
        cases.push_back({4, nullptr, 5, k});
    cases.push_back({4, "Title9Img", 6, 9});
    cases.push_back({6, "Title10Img", 5, 10});
    cases.push_back({6, "Title11Img", 5, 11});
    cases.push_back({6, "Title12Img", 5, 12});
    for (const Case& c : cases) {
        const QByteArray name = c.title ? QByteArray(c.title) : QString("Title%1Img").arg(c.topic).toLatin1();
        open(c.menu);
        click(name.constData());
        EXPECT_EQ(top(), c.tag) << name.constData();
        EXPECT_EQ(ctx().state.CurrentTopic, c.topic) << name.constData();
        EXPECT_EQ(ctx().state.historyTop(), c.tag) << name.constData();
        ctx().stack->top()->Close();
        EXPECT_EQ(top(), c.menu);
        EXPECT_FALSE(img(name.constData())->hasPicture());
        ctx().stack->top()->Close();
        ASSERT_EQ(top(), 3);
    }
}

TEST_F(SayingsMenus, AClickWithoutAMoveOpensTheClickedTopic) {
    // The pointer rests on title 6 while the topic is still another one (from the map, or a click that comes
    // without a move): the click opens topic 6, not the stale one.
    open(4);
    // Leaves topic 2 behind, since the background does not reset it. The click on title 6 comes
    // with no move of its own and must replace that value.
    hover("Title2Img");
    ui::sendMove(img("BackImg"), {300, 300});
    ui::sendClick(img("Title6Img"), {5, 5});
    EXPECT_EQ(top(), 5);
    EXPECT_EQ(ctx().state.CurrentTopic, 6);
}

TEST_F(SayingsMenus, DownThenEnterOnAFreshMenuOpensTopicOne) {
    open(4);
    // Down puts the system pointer on the title, and the hover that results sets the topic and
    // starts the frames.
    key(Qt::Key_Down);
    EXPECT_EQ(underPointer(), "Title1Img");
    EXPECT_EQ(ctx().state.CurrentTopic, 1);
    titles()->fire();
    EXPECT_EQ(img("Title1Img")->source(), "S008#1") << "the keyboard gives the same hover as the mouse";
    key(Qt::Key_Return);
    EXPECT_EQ(top(), 5);
    EXPECT_EQ(ctx().state.CurrentTopic, 1);
}

TEST_F(SayingsMenus, KeysWrapAndEnterNeedsThePointerOnTheItem) {
    open(4);
    // With nine titles and the exit as item 10, the index runs 0, -1, 0, 1 and then 10: Up wraps
    // only from 1.
    key(Qt::Key_Up);
    EXPECT_EQ(field("KeyIndex"), -1);
    key(Qt::Key_Return);
    EXPECT_EQ(top(), 4) << "nothing is selected";
    key(Qt::Key_Down);
    EXPECT_EQ(field("KeyIndex"), 0);
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    EXPECT_EQ(field("KeyIndex"), 10) << "Up on the first title goes to the exit";
    EXPECT_EQ(underPointer(), "ExitImg");
    EXPECT_TRUE(timer(4, "ExitTmr")->enabled());
    key(Qt::Key_Down);
    EXPECT_EQ(field("KeyIndex"), 1);
    // Enter checks that the pointer is on the selected item, so a valid index alone opens nothing.
    ui::sendMove(img("BackImg"), {400, 20});
    key(Qt::Key_Return);
    EXPECT_EQ(top(), 4) << "the pointer has left the item";
}

TEST_F(SayingsMenus, TheSubMenuKeepsItsKeyboardPlaceBetweenVisits) {
    open(4);
    click("Title9Img");
    ASSERT_EQ(top(), 6);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    // The sub-menu counts its own items from 1, so index 2 is Title11Img and the Down after the
    // second visit reaches 3, Title12Img.
    EXPECT_EQ(field("KeyIndex"), 2);
    key(Qt::Key_Escape);
    ASSERT_EQ(top(), 4);
    EXPECT_EQ(ctx().state.ScreenHistory, (std::vector<int>{3, 4}));
    click("Title9Img");
    ASSERT_EQ(top(), 6);
    EXPECT_EQ(field("KeyIndex"), 2);
    key(Qt::Key_Down);
    EXPECT_EQ(underPointer(), "Title12Img");
    EXPECT_EQ(ctx().state.CurrentTopic, 12);
    // The biography menu starts afresh.
    key(Qt::Key_Escape);
    // The first Escape closed the sub-menu and this one closes the biography menu, so that the
    // next open() starts from the main menu.
    key(Qt::Key_Escape);
    open(4);
    EXPECT_EQ(field("KeyIndex"), 0);
}

} // namespace
} // namespace menus::test
