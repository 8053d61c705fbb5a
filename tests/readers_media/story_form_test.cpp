// The story screen on the demo title with a simulated movie: start, time text and bar, jumps, pause, the
// enlarged view, the story keys and the close.
#include <QCoreApplication>

#include "media/fake_movie.h"
#include "readers/story_form.h"
#include "content/app_dir.h"
#include "title_fixture.h"
#include "ui/error_report.h"
#include "ui/input.h"
#include "ui/panel.h"
#include "ui/text_label.h"

namespace readers {
namespace {

// These tests run the story screen, screen 9, with a fake movie whose frame they set or advance
// themselves. Showing the screen loads and starts story one; keys, buttons and the time bar then
// change the movie, and StoryTimer copies its frame to the time text and the bar when a test fires
// it. The frame count is therefore set before the screen is shown. Story one is data file 195 and
// story two is 196.
class Story : public app::test::TitleFixture {
protected:
    void open(int frames = 3600) {
        show(3);
        movie().setFrames(frames);
        show(9);
    }
    TStoryForm& form() { return static_cast<TStoryForm&>(*screen(9)); }
    media::FakeMovie& movie() { return static_cast<media::FakeMovie&>(form().movie()); }
    ui::TextLabel* label(const char* name) { return control<ui::TextLabel>(9, name); }
    QString picture(const char* name) { return control(9, name)->source(); }
    QString storyFile(int n) { return QString::fromStdString(content::dataPath(ctx().state.AppDir, n).string()); }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { ui::sendKey(&form(), k, m); }
};

TEST_F(Story, ShowingStartsStoryOneWithoutTheMusic) {
    open();
    EXPECT_EQ(form().fields()["StoryNum"].toInt(), 1);
    EXPECT_EQ(movie().movie(), storyFile(195));
    EXPECT_TRUE(movie().isPlaying());
    EXPECT_EQ(movie().currentFrame(), 0);
    // 3600 frames at 24 a second are 150 seconds, hence "2:30".
    EXPECT_EQ(label("TotalTimeLbl")->caption(), "2:30");
    EXPECT_EQ(label("CurrentTimeLbl")->caption(), "0:0");
    EXPECT_TRUE(timer(9, "StoryTimer")->enabled());
    EXPECT_EQ(ctx().music->currentFile(), 0);
    EXPECT_EQ(ctx().state.ScreenHistory, (std::vector<int>{3, 9}));
    EXPECT_EQ(picture("Play_PauseImg"), "S012#0");
}

TEST_F(Story, TheTimerShowsTheTimeAndTheBar) {
    open();
    // Frame 1500 is 62 whole seconds, so the text is "1:2" and the bar is 62 * 256 div 150 + 1 =
    // 106 pixels high.
    movie().advance(1500);
    timer(9, "StoryTimer")->fire();
    EXPECT_EQ(label("CurrentTimeLbl")->caption(), "1:2");
    EXPECT_EQ(control(9, "ScrollImg")->height(), 62 * 256 / 150 + 1);
}

TEST_F(Story, APressOnTheTimeBarJumpsThereAndPlays) {
    open();
    // The movie is paused first so that playing afterwards can only come from the press.
    key(Qt::Key_Space);
    ASSERT_FALSE(movie().isPlaying());
    ui::sendPress(label("ScrollLbl"), {5, 128});
    ui::sendRelease(label("ScrollLbl"), {5, 128});
    EXPECT_EQ(movie().currentFrame(), 1800);
    EXPECT_TRUE(movie().isPlaying());
    // The bar takes the height of the press itself. The timer has not fired yet; its own sum for
    // frame 1800 would give 129.
    EXPECT_EQ(control(9, "ScrollImg")->height(), 128);
    EXPECT_EQ(picture("Play_PauseImg"), "S012#0");
}

TEST_F(Story, JumpsMoveAHundredFramesAndStayInsideTheMovie) {
    struct Case {
        int from;
        const char* button;
        int to;
    };
    open();
    // The last two cases would leave the movie, at -70 and 3650, and must stop at its first and
    // last frame.
    for (const Case& c : {Case{1000, "UpLbl", 900}, Case{1000, "DownLbl", 1100}, Case{30, "UpLbl", 0},
                          Case{3550, "DownLbl", 3599}}) {
        movie().setFrameNum(c.from);
        auto* button = label(c.button);
        const char* img = std::string(c.button) == "UpLbl" ? "UpImg" : "DownImg";
        ui::sendPress(button, {5, 8});
        EXPECT_TRUE(control(9, img)->isVisibleTo(&form())) << "the pressed look shows while held";
        ui::sendRelease(button, {5, 8});
        EXPECT_FALSE(control(9, img)->isVisibleTo(&form()));
        EXPECT_EQ(movie().currentFrame(), c.to) << c.from << " " << c.button;
        EXPECT_TRUE(movie().isPlaying());
    }
}

TEST_F(Story, SpacePausesAndResumes) {
    open();
    key(Qt::Key_Space);
    EXPECT_FALSE(movie().isPlaying());
    EXPECT_EQ(picture("Play_PauseImg"), "S012#2");
    key(Qt::Key_Space);
    EXPECT_TRUE(movie().isPlaying());
    EXPECT_EQ(picture("Play_PauseImg"), "S012#0");
}

TEST_F(Story, EnlargingTogglesAndEscFirstRestores) {
    open();
    auto* panel = control<ui::Panel>(9, "FlashPnl");
    ui::sendClick(panel, {200, 150});
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 800, 600));
    // The video inside has to grow with its panel, or the movie would stay small in the enlarged
    // frame.
    EXPECT_EQ(control<ui::VideoPanel>(9, "SWFQ")->size(), QSize(800, 600));
    key(Qt::Key_Escape);
    EXPECT_EQ(panel->geometry(), QRect(208, 165, 400, 300));
    EXPECT_EQ(ctx().stack->top(), &form()) << "Esc while enlarged only restores the size";
    key(Qt::Key_Return);
    EXPECT_TRUE(form().fields()["FlashFull"].toBool());
    key(Qt::Key_Return);
    EXPECT_FALSE(form().fields()["FlashFull"].toBool());
    // The view is back to normal size here, so this Esc closes the story and screen 3 is on top
    // again.
    key(Qt::Key_Escape);
    EXPECT_EQ(ctx().stack->top(), screen(3));
}

TEST_F(Story, CtrlDownSwitchesToStoryTwoFromItsStart) {
    open();
    // Moving off frame 0 first makes the later check mean something: story two must begin at its
    // own start and not take over the frame of story one.
    movie().advance(700);
    key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(movie().movie(), storyFile(196));
    EXPECT_EQ(movie().currentFrame(), 0);
    EXPECT_EQ(picture("TitleImg2"), "S011#3");
    EXPECT_FALSE(control(9, "TitleImg1")->hasPicture());
    // Moving over the background triggers the hover reset, which must spare the mark of the chosen
    // story.
    ui::sendMove(control(9, "BackImg"), {50, 50});
    EXPECT_EQ(picture("TitleImg2"), "S011#3") << "the chosen story stays marked after the hover reset";
    EXPECT_FALSE(control(9, "TitleImg1")->hasPicture());
    // Tried while story two is playing, since a wrongly accepted Ctrl+Up would then show as a
    // change of file.
    key(Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(movie().movie(), storyFile(196)) << "Ctrl+Up with another modifier does nothing";
    key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(movie().movie(), storyFile(195));
}

// Both settings start switched on and must remain so: this screen ignores Ctrl+M and Ctrl+T alike.
TEST_F(Story, HasNoMusicKey) {
    open();
    key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(ctx().state.MusicEnabled);
    key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(ctx().state.TransitionsEnabled);
}

TEST_F(Story, ClosingStopsTheMovieAndLeavesTheMusicToTheOpener) {
    open();
    form().Close();
    EXPECT_FALSE(movie().isPlaying());
    EXPECT_EQ(ctx().state.ScreenHistory, std::vector<int>{3});
    // The audio list starts music when it closes; here the silence has to last until the opener
    // acts.
    EXPECT_EQ(ctx().music->currentFile(), 0) << "closing the story starts no music";
    EXPECT_FALSE(timer(9, "StoryTimer")->enabled());
    EXPECT_EQ(control(9, "ScrollImg")->height(), 0);
    EXPECT_TRUE(control<QWidget>(9, "FlashPnl")->isHidden());
}

TEST_F(Story, EachShowingStartsStoryOneAgain) {
    open();
    // Leaving from story two shows that the choice is not remembered for the next showing.
    key(Qt::Key_Down, Qt::ControlModifier);
    form().Close();
    show(9);
    EXPECT_EQ(movie().movie(), storyFile(195));
    EXPECT_EQ(movie().currentFrame(), 0);
    EXPECT_TRUE(movie().isPlaying());
}

TEST_F(Story, AStoryThatCannotBeLoadedIsReportedAndTheScreenStaysUsable) {
    QStringList errors;
    ui::setErrorReporter([&errors](const QString& m) { errors << m; });
    // This has to come before opening, because showing the screen already loads the first story.
    movie().setLoadFails(true);
    open();
    ui::setErrorReporter({});
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("195.dat")) << errors[0].toStdString();
    EXPECT_EQ(ctx().stack->top(), &form());
    // The timer is fired with no movie loaded, and the time text must stay at its start.
    timer(9, "StoryTimer")->fire();
    EXPECT_EQ(label("CurrentTimeLbl")->caption(), "0:0");
    movie().setLoadFails(false);
    // Loading works again from here, and switching stories is enough to recover without closing
    // the screen.
    key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_TRUE(movie().isPlaying());
    EXPECT_EQ(movie().movie(), storyFile(196));
}

}  // namespace
}  // namespace readers
