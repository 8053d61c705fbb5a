// The oasis menu: still titles, the still exit, what each title opens, the music restored at every repaint.
#include "menus_fixture.h"

namespace menus::test {
namespace {

// Drives screen 8, opened over the main menu, with simulated mouse and key events, then checks
// which screen is on top, the shared state, the controls' pictures and the current music file.
// SetUp shows the main menu first, because open() lays screen 8 over it and the exit must lead
// back there. Mouse and keyboard meet in KeyIndex: hovering a control sets it, and Down or Up
// moves it.
class OasisMenu : public MenusFixture {
  protected:
    void SetUp() override {
        MenusFixture::SetUp();
        open(8);
    }
};

TEST_F(OasisMenu, EveryTitleOpensItsActivity) {
    // Titles 3 to 6 share screen 11, and only AudioListKind, set to the title's own number, tells
    // them apart.
    const int targets[12] = {9, 10, 11, 11, 11, 11, 12, 14, 15, 16, 17, 18};
    for (int k = 1; k <= 12; ++k) {
        // Cleared on each pass so that a kind left by the title before cannot pass for one set by
        // this click.
        ctx().state.AudioListKind = 0;
        const QByteArray name = QString("TitleImg%1").arg(k).toLatin1();
        click(name.constData());
        EXPECT_EQ(top(), targets[k - 1]) << k;
        EXPECT_EQ(ctx().state.AudioListKind, k >= 3 && k <= 6 ? k : 0) << k;
        ctx().stack->top()->Close();
        // The next pass finds its control on whatever screen is on top, so going on with another
        // screen there would test the wrong menu.
        ASSERT_EQ(top(), 8) << k;
        EXPECT_FALSE(img(name.constData())->hasPicture());
    }
}

TEST_F(OasisMenu, TitlesLightUpAndTheExitLeavesThemLit) {
    hover("TitleImg4");
    EXPECT_EQ(img("TitleImg4")->source(), "S020#3");
    EXPECT_EQ(field("KeyIndex"), 4);
    hover("ExitImg");
    EXPECT_EQ(img("ExitImg")->source(), "S039#0");
    EXPECT_EQ(field("KeyIndex"), 13);
    EXPECT_TRUE(img("TitleImg4")->hasPicture()) << "the exit's hover clears nothing";
    ui::sendPress(img("ExitImg"), {5, 5});
    EXPECT_EQ(img("ExitImg")->source(), "S039#1");
    // A press that is dragged off and released over the background does not close the menu, and
    // the move also puts out both lit pictures.
    ui::sendMove(img("BackImg"), {700, 100});
    ui::sendRelease(img("BackImg"), {700, 100});
    EXPECT_FALSE(img("ExitImg")->hasPicture());
    EXPECT_FALSE(img("TitleImg4")->hasPicture());
    EXPECT_EQ(top(), 8);
}

TEST_F(OasisMenu, ARepaintRestartsTheMusicThatAChildSilenced) {
    ASSERT_EQ(ctx().music->currentFile(), 785);
    ctx().music->StopMusic(); // as the story and the audio lists do
    ASSERT_EQ(ctx().music->currentFile(), 0);
    screen(8)->Repaint(); // as the return from them does
    EXPECT_EQ(ctx().music->currentFile(), 785);
}

TEST_F(OasisMenu, KeysWalkThePathAndTheExit) {
    // Thirteen Downs from 0 pass the twelve titles and stop on the exit, 13. One more wraps to 1,
    // and Up from 1 returns to 13.
    for (int i = 0; i < 13; ++i)
        key(Qt::Key_Down);
    EXPECT_EQ(field("KeyIndex"), 13);
    EXPECT_EQ(img("ExitImg")->source(), "S039#0");
    key(Qt::Key_Down);
    EXPECT_EQ(underPointer(), "TitleImg1");
    EXPECT_EQ(img("TitleImg1")->source(), "S020#0");
    key(Qt::Key_Up);
    key(Qt::Key_Return);
    EXPECT_EQ(top(), 3) << "Enter on the exit closes the menu";
    EXPECT_EQ(ctx().state.ScreenHistory, (std::vector<int>{3}));
}

TEST_F(OasisMenu, EnterOpensTheAudioListUnderThePointer) {
    for (int i = 0; i < 5; ++i)
        key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(top(), 11);
    EXPECT_EQ(ctx().state.AudioListKind, 5);
}

} // namespace
} // namespace menus::test
