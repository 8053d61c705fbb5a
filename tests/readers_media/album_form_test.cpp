// The album on the demo title with a simulated player: the slide show, stepping with the wipe, the tabs, the
// video with its progress bar and end, the keys and the close.
#include <QCoreApplication>

#include "games/album_form.h"
#include "content/app_dir.h"
#include "title_fixture.h"
#include "ui/input.h"
#include "ui/text_label.h"

namespace games {
namespace {

// Timers are fired by hand and the player is simulated, so each test decides exactly how far a
// wipe or a video has got.
class Album : public app::test::TitleFixture {
protected:
    void open() {
        show(3);
        show(18);
    }
    TAlbumForm& form() { return static_cast<TAlbumForm&>(*screen(18)); }
    // This cast is valid only because the fixture supplies the simulated player; nothing checks it
    // at run time.
    media::FakePlayer& mp() { return static_cast<media::FakePlayer&>(form().player()); }
    QString picture(const char* name) { return control(18, name)->source(); }
    int field(const char* name) { return form().fields()[name].toInt(); }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { ui::sendKey(&form(), k, m); }
    // A whole wipe takes 32 ticks. The 600 by 450 photo is cut into blocks of 40 by 25, which
    // makes 15 columns and 18 rows, and each tick uncovers one diagonal: 15 + 18 - 1 = 32.
    void wipeTicks(int n) {
        for (int k = 0; k < n; ++k) timer(18, "WipeTmr")->fire();
    }
    // Both sides are brought to one pixel format, so that comparing images compares what is seen
    // and not how it is stored.
    QImage photo(const char* name) { return form().LoadPicture(name).convertToFormat(QImage::Format_RGB32); }
    QImage shown() { return control(18, "ShowPhotoImg")->picture().convertToFormat(QImage::Format_RGB32); }
    // Expects the show to be on, as open() leaves it. The steps by key or button work only after
    // this.
    void slideShowOff() {
        ui::sendClick(control(18, "AutoImg"), {10, 9});
        ASSERT_FALSE(form().fields()["AutoShow"].toBool());
    }
};

TEST_F(Album, OpensOnTheFirstPhotoWithTheSlideShowOn) {
    open();
    EXPECT_EQ(field("Section"), 1);
    // The photos are numbered 87 to 91, and stepping past either end wraps to the other.
    EXPECT_EQ(field("PhotoNum"), 87);
    EXPECT_TRUE(form().fields()["AutoShow"].toBool());
    EXPECT_EQ(picture("ShowPhotoImg"), "S087");
    EXPECT_EQ(picture("AutoImg"), "S036#2");
    EXPECT_FALSE(control(18, "NextImg")->hasPicture());
    EXPECT_FALSE(control(18, "PreviousImg")->hasPicture());
    EXPECT_TRUE(timer(18, "AutoTmr")->enabled());
    EXPECT_EQ(timer(18, "AutoTmr")->interval(), 5000);
    // isHidden() reads the panel's own flag. isVisible() would also depend on whether its parents
    // are on screen.
    EXPECT_FALSE(control<QWidget>(18, "PhotoPnl")->isHidden());
    EXPECT_TRUE(control<QWidget>(18, "VideoPnl")->isHidden());
    EXPECT_EQ(ctx().state.ScreenHistory, (std::vector<int>{3, 18}));
}

TEST_F(Album, TheSlideShowStepsForwardWithAVisibleWipe) {
    open();
    timer(18, "AutoTmr")->fire();
    EXPECT_EQ(field("PhotoNum"), 88);
    EXPECT_TRUE(timer(18, "WipeTmr")->enabled());
    wipeTicks(1);
    // After one tick the picture is a mix: the block at (0, 0) comes from the new photo and
    // everything from x = 40 rightwards is still the old one.
    const QImage s = shown(), from = photo("S087"), to = photo("S088");
    EXPECT_EQ(s.copy(0, 0, 40, 25), to.copy(0, 0, 40, 25)) << "the first step shows the top left block";
    EXPECT_EQ(s.copy(40, 0, 560, 450), from.copy(40, 0, 560, 450)) << "and nothing else yet";
    wipeTicks(30);
    // 1 + 30 ticks have uncovered 31 of the 32 diagonals. While the picture is mixed its source
    // reads "own"; the photo's name returns with the last tick, which also stops the timer.
    EXPECT_EQ(picture("ShowPhotoImg"), "own") << "one diagonal is still to come";
    EXPECT_EQ(shown().copy(560, 425, 40, 25), from.copy(560, 425, 40, 25));
    wipeTicks(1);
    EXPECT_EQ(picture("ShowPhotoImg"), "S088");
    EXPECT_EQ(shown(), to);
    EXPECT_FALSE(timer(18, "WipeTmr")->enabled());
}

TEST_F(Album, StepsAreIgnoredWhileTheSlideShowIsOn) {
    open();
    // Keys and buttons are both tried, since each could reach the step by its own way. Neither may
    // move the photo or start a wipe.
    for (int k : {Qt::Key_PageDown, Qt::Key_PageUp}) key(k);
    ui::sendClick(control(18, "NextImg"), {10, 9});
    ui::sendClick(control(18, "PreviousImg"), {10, 9});
    EXPECT_EQ(field("PhotoNum"), 87);
    EXPECT_FALSE(timer(18, "WipeTmr")->enabled());
    EXPECT_FALSE(control(18, "NextImg")->hasPicture()) << "the step buttons are not drawn";
}

TEST_F(Album, SteppingWrapsAroundBothWays) {
    open();
    slideShowOff();
    EXPECT_EQ(picture("NextImg"), "S036#4");
    EXPECT_EQ(picture("PreviousImg"), "S036#0");
    EXPECT_FALSE(timer(18, "AutoTmr")->enabled());
    // One step back from 87, the first photo, lands on 91, the last.
    key(Qt::Key_PageUp);
    EXPECT_EQ(field("PhotoNum"), 91);
    wipeTicks(1);
    // A backward wipe runs through the diagonals in reverse, so its first tick uncovers the block
    // at (560, 425) and leaves the top left corner old.
    EXPECT_EQ(shown().copy(560, 425, 40, 25), photo("S091").copy(560, 425, 40, 25))
        << "the backward wipe starts at the bottom right";
    EXPECT_EQ(shown().copy(0, 0, 40, 25), photo("S087").copy(0, 0, 40, 25));
    // With the tick above this makes 32, the full wipe.
    wipeTicks(31);
    EXPECT_EQ(picture("ShowPhotoImg"), "S091");
    ui::sendClick(control(18, "NextImg"), {10, 9});
    EXPECT_EQ(field("PhotoNum"), 87);
    wipeTicks(32);
    EXPECT_EQ(picture("ShowPhotoImg"), "S087");
}

TEST_F(Album, StepButtonsShowTheirPressedLook) {
    open();
    slideShowOff();
    ui::sendPress(control(18, "NextImg"), {10, 9});
    // Each button has a pair of frames, normal then pressed: 4 and 5 for next, 0 and 1 for
    // previous.
    EXPECT_EQ(picture("NextImg"), "S036#5");
    ui::sendRelease(control(18, "NextImg"), {10, 9});
    EXPECT_EQ(picture("NextImg"), "S036#4");
    ui::sendPress(control(18, "PreviousImg"), {10, 9});
    EXPECT_EQ(picture("PreviousImg"), "S036#1");
    ui::sendRelease(control(18, "PreviousImg"), {10, 9});
    EXPECT_EQ(picture("PreviousImg"), "S036#0");
}

TEST_F(Album, AStepDuringAWipeCompletesItFirst) {
    open();
    slideShowOff();
    key(Qt::Key_PageDown);
    wipeTicks(3);
    // The wipe from 87 to 88 has had only three of its ticks. The second step must finish it at
    // once, or the wipe to 89 would start from a half-drawn picture.
    key(Qt::Key_PageDown);
    EXPECT_EQ(field("PhotoNum"), 89);
    EXPECT_EQ(shown(), photo("S088")) << "the second wipe starts from the whole of the first one's photo";
    wipeTicks(32);
    EXPECT_EQ(shown(), photo("S089"));
}

TEST_F(Album, TheVideoTabOpensAndPlaysTheVideoOnce) {
    open();
    ui::sendClick(control(18, "SVideoImg"), {40, 20});
    EXPECT_EQ(field("Section"), 2);
    EXPECT_EQ(mp().fileName(), QString::fromStdString(content::dataPath(ctx().state.AppDir, 200).string()));
    EXPECT_EQ(mp().mode(), media::Mode::Playing);
    EXPECT_TRUE(control<QWidget>(18, "PhotoPnl")->isHidden());
    EXPECT_FALSE(control<QWidget>(18, "VideoPnl")->isHidden());
    EXPECT_TRUE(timer(18, "ScrollTmr")->enabled());
    EXPECT_FALSE(timer(18, "AutoTmr")->enabled());
    // The count and the pause together show that a second click on the tab leaves the video alone:
    // reopening would raise the count, and restarting would end the pause.
    const int opens = mp().openCount();
    key(Qt::Key_Space);
    ASSERT_EQ(mp().mode(), media::Mode::Paused);
    ui::sendClick(control(18, "SVideoImg"), {40, 20});
    EXPECT_EQ(mp().openCount(), opens) << "the open video is not restarted";
    EXPECT_EQ(mp().mode(), media::Mode::Paused);
}

TEST_F(Album, AtTheEndOfTheVideoItWaitsPausedAtTheStart) {
    open();
    // Ctrl+Left opens the video tab as a click on it does, and Ctrl+Right goes back to the photos.
    key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(picture("SVideoImg"), "S035#1");
    EXPECT_FALSE(control(18, "SPhotoImg")->hasPicture());
    mp().finish();
    // Queued events have to run, and the progress timer has to tick, before the state after the
    // end can be checked.
    QCoreApplication::processEvents();
    timer(18, "ScrollTmr")->fire();
    timer(18, "ScrollTmr")->fire();
    EXPECT_EQ(mp().mode(), media::Mode::Paused);
    EXPECT_EQ(mp().position(), 0);
    EXPECT_EQ(control(18, "ScrollImg")->width(), 0);
    EXPECT_EQ(picture("Play_PauseImg"), "S014#2");
    // The click must not count as opening a new video, although the position is back at 0 and
    // nothing is playing.
    ui::sendClick(control(18, "SVideoImg"), {40, 20});
    EXPECT_EQ(mp().mode(), media::Mode::Paused) << "a video at its end is still open";
    // The button acts on the release, so no press is needed to start the video again from 0.
    ui::sendRelease(control(18, "Play_PauseImg"), {9, 9});
    EXPECT_EQ(mp().mode(), media::Mode::Playing);
    EXPECT_EQ(mp().position(), 0);
}

TEST_F(Album, APressOnTheBarWhilePausedPlaysFromThere) {
    open();
    // The length is chosen to give round numbers: the bar is 88 pixels wide, so a pixel stands for
    // 176000 / 88 = 2000, and a press at x = 44 seeks to 88000, the middle.
    mp().setLength(176000);
    key(Qt::Key_Left, Qt::ControlModifier);
    key(Qt::Key_Space);
    ASSERT_EQ(mp().mode(), media::Mode::Paused);
    auto* bar = control<ui::TextLabel>(18, "ScrollLbl");
    ui::sendPress(bar, {44, 4});
    ui::sendRelease(bar, {44, 4});
    EXPECT_EQ(mp().position(), 88000);
    EXPECT_EQ(mp().mode(), media::Mode::Playing);
    EXPECT_EQ(control(18, "ScrollImg")->width(), 44);
    // A tick works out the width again from the player's position. It must agree with the width
    // the press set, or the bar would jump.
    timer(18, "ScrollTmr")->fire();
    EXPECT_EQ(control(18, "ScrollImg")->width(), 44);
}

TEST_F(Album, SpaceDoesNothingWithoutAnOpenVideo) {
    open();
    key(Qt::Key_Space);
    EXPECT_EQ(mp().mode(), media::Mode::NotReady);
}

TEST_F(Album, BackToThePhotosClosesTheVideoAndKeepsTheSlideShowState) {
    open();
    slideShowOff();
    key(Qt::Key_Left, Qt::ControlModifier);
    // The slide show is off, so the step is accepted even while the photo panel is hidden: 87
    // becomes 88.
    key(Qt::Key_PageDown);
    EXPECT_EQ(field("PhotoNum"), 88) << "Page Down changes the photo out of sight";
    key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(picture("SPhotoImg"), "S035#3");
    // Leaving the tab closes the video and does not merely pause it, so the progress bar goes back
    // to nothing as well.
    EXPECT_EQ(mp().mode(), media::Mode::NotReady);
    EXPECT_EQ(control(18, "ScrollImg")->width(), 0);
    EXPECT_FALSE(form().fields()["AutoShow"].toBool());
    EXPECT_FALSE(control<QWidget>(18, "PhotoPnl")->isHidden());
    EXPECT_TRUE(control<QWidget>(18, "VideoPnl")->isHidden());
}

TEST_F(Album, TabsHoverOnlyWhenEmptyAndTheResetMarksTheSection) {
    open();
    // A move over the background redraws the tabs for the current section: the photo tab gets its
    // selected frame, 3, and the video tab is emptied.
    ui::sendMove(control(18, "BackImg"), {5, 5});
    EXPECT_EQ(picture("SPhotoImg"), "S035#3");
    EXPECT_FALSE(control(18, "SVideoImg")->hasPicture());
    ui::sendMove(control(18, "SVideoImg"), {5, 5});
    EXPECT_EQ(picture("SVideoImg"), "S035#0");
    // The tab already holds its selected picture, so the hover finds it not empty and leaves it.
    ui::sendMove(control(18, "SPhotoImg"), {5, 5});
    EXPECT_EQ(picture("SPhotoImg"), "S035#3") << "the selected tab never shows its hover frame";
}

TEST_F(Album, ClosingClosesTheVideoAndTheHistoryEntry) {
    open();
    // The close is made from the video tab, where the player is open and its timer running, so
    // both have something to stop.
    key(Qt::Key_Left, Qt::ControlModifier);
    form().Close();
    EXPECT_EQ(mp().mode(), media::Mode::NotReady);
    EXPECT_EQ(ctx().state.ScreenHistory, std::vector<int>{3});
    EXPECT_EQ(ctx().music->currentFile(), 695);
    EXPECT_TRUE(control<QWidget>(18, "PhotoPnl")->isHidden());
    EXPECT_TRUE(control<QWidget>(18, "VideoPnl")->isHidden());
    EXPECT_FALSE(timer(18, "ScrollTmr")->enabled());
    // Opening again after a close on the video tab shows that neither the section nor the photo is
    // carried over.
    show(18);
    EXPECT_EQ(field("Section"), 1) << "the album always opens on the photos";
    EXPECT_EQ(picture("ShowPhotoImg"), "S087");
}

}  // namespace
}  // namespace games
