// The rules every screen shares: history, background music, the option keys, Esc.
#include <QApplication>

#include "title_fixture.h"
#include "ui/input.h"

namespace app::test {
namespace {

using Framework = TitleFixture;

TEST_F(Framework, HistoryFollowsTheShownScreens) {
    show(3);
    EXPECT_EQ(ctx().state.ScreenHistory, std::vector<int>{3});
    show(4);   // biography menu: on the history
    show(20);  // about the maker: not on the history
    EXPECT_EQ(ctx().state.ScreenHistory, (std::vector<int>{3, 4}));
    screen(20)->Close();
    screen(4)->Close();
    EXPECT_EQ(ctx().state.ScreenHistory, std::vector<int>{3});
}

// A closed screen lets go of its background (and of a transition's last frame drawn over it); shown again, it
// draws its picture anew (the map's background lies on its own panel).
TEST_F(Framework, ClosedScreensKeepNoBackground) {
    show(3);
    for (int tag : {4, 8, 20, 21, 22}) {
        SCOPED_TRACE(tag);
        show(tag);
        ui::ImageControl* back = control(tag, "BackImg");
        ASSERT_TRUE(back->hasPicture());
        const QString picture = back->source();
        screen(tag)->Close();
        EXPECT_FALSE(back->hasPicture());
        show(tag);
        EXPECT_EQ(back->source(), picture);
        screen(tag)->Close();
    }
}

TEST_F(Framework, SameMusicGoesOnAndStopMusicRestartsIt) {
    show(3);
    EXPECT_EQ(ctx().music->currentFile(), 695);
    const int opens = music().openCount();
    show(4);  // biography: 696
    EXPECT_EQ(ctx().music->currentFile(), 696);
    show(5);  // the sayings reader has the same music: no restart
    EXPECT_EQ(music().openCount(), opens + 1);
    screen(5)->Close();
    EXPECT_EQ(music().openCount(), opens + 1);
    ctx().music->StopMusic();
    EXPECT_EQ(ctx().music->currentFile(), 0);
    ctx().music->CheckSound(4);
    EXPECT_EQ(music().openCount(), opens + 2) << "after StopMusic the music starts again";
    EXPECT_EQ(music().mode(), media::Mode::Playing);
}

TEST_F(Framework, MusicLoopsWhenItRunsToItsEnd) {
    show(3);
    music().finish();
    QCoreApplication::processEvents();
    EXPECT_EQ(music().mode(), media::Mode::Playing);
    EXPECT_EQ(music().position(), 0);
}

TEST_F(Framework, MusicOptionKeyAndTransitionsKey) {
    show(3);
    ui::sendKey(screen(3), Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(ctx().state.MusicEnabled);
    EXPECT_EQ(ctx().music->currentFile(), 0);
    show(4);
    EXPECT_EQ(ctx().music->currentFile(), 0) << "no screen change starts music while it is off";
    ui::sendKey(screen(4), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(ctx().music->currentFile(), 696) << "switching it on plays the music of the top screen";
    ui::sendKey(screen(4), Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(ctx().state.TransitionsEnabled);
}

TEST_F(Framework, EscIsIgnoredWhileTheLeftButtonIsHeld) {
    show(3);
    show(22);
    ui::sendPress(screen(22), {5, 5});
    ui::sendKey(screen(22), Qt::Key_Escape);
    EXPECT_EQ(ctx().stack->top(), screen(22));
    ui::sendRelease(screen(22), {5, 5});
    ui::sendKey(screen(22), Qt::Key_Escape);
    EXPECT_EQ(ctx().stack->top(), screen(3));
    ui::sendKey(screen(3), Qt::Key_Escape);
    EXPECT_EQ(ctx().stack->top(), screen(3)) << "the main menu has no Esc";
}

}  // namespace
}  // namespace app::test
