// The options screen: colours, the two switches (also from other screens' keys), the volume bar, cancel.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/options_form.h"
#include "app/settings.h"
#include "title_fixture.h"
#include "ui/input.h"
#include "ui/text_label.h"

namespace app::test {
namespace {

// Drives the options form (screen 23) with simulated mouse and key input, then checks the form,
// the shared context and the media players against each other. SetUp shows the main menu (screen
// 3), swaps in scripted dialogs so that colour and printer questions are answered without a
// window, and keeps a pointer to the form. Tests that need the form on top call open() first; the
// others work on it while it is hidden. Changes take effect as soon as they are made: OK and Esc
// just close the form, while Cancel has to put back what it held on opening.
class Options : public TitleFixture {
protected:
    void SetUp() override {
        TitleFixture::SetUp();
        auto d = std::make_unique<ui::ScriptedDialogs>();
        // The raw pointer is taken before the move, because the context owns the dialogs from then
        // on. It stays valid as long as ctx().dialogs is not replaced.
        dialogs = d.get();
        ctx().dialogs = std::move(d);
        show(3);
        options = static_cast<TOptionsForm*>(screen(23));
    }
    // Goes through the menu's own button rather than show(23), so the form opens as it does for a
    // user. A failed ASSERT here returns from open() only; the calling test still runs on.
    void open() {
        ui::sendClick(control(3, "OptionsImg"), {5, 5});
        ASSERT_EQ(ctx().stack->top(), options);
    }
    // Finds a control of the options screen by name, whether or not the screen is showing; T must
    // be the control's real type or a base of it.
    template <class T = ui::Control> T* ctl(const char* name) { return control<T>(23, name); }
    void click(const char* name) { ui::sendClick(ctl(name), {3, 3}); }
    ui::ScriptedDialogs* dialogs = nullptr;
    TOptionsForm* options = nullptr;
};

TEST_F(Options, StartWithTheDefaults) {
    EXPECT_FALSE(ctx().state.TransitionsEnabled);
    EXPECT_TRUE(ctx().state.MusicEnabled);
    EXPECT_TRUE(options->musicShownOn());
    EXPECT_FALSE(options->transitionsShownOn());
    EXPECT_TRUE(control(23, "Radio2Img")->hasPicture());
    EXPECT_EQ(ctx().media->volume(), 127);
    // By the bar's own scale a volume of 127 would be 36 pixels wide, so the width must not be
    // read as the volume before the first change.
    EXPECT_EQ(options->volumeBarWidth(), 73) << "the bar shows its design width until it is touched";
    for (TextColor c : {TextColor::Matn, TextColor::List, TextColor::Zerbin, TextColor::Sharh})
        EXPECT_EQ(options->color(c), QColor(Qt::black));
    EXPECT_EQ(options->MostalahColor(), QColor(Qt::red));
}

// One step on the bar. The wording of `what` also selects the event: a text starting with "press"
// sends a press and a release at x, any other sends a single move with `held` as the buttons.
struct VolumeCase {
    const char* what;
    int x;
    Qt::MouseButtons held;  // for moves
    int volume;             // expected; -1 unchanged
};

TEST_F(Options, VolumeBarFollowsPressMoveAndRelease) {
    open();
    auto* bar = ctl("VolumeLbl");
    // The expected volume is x * 255 / 73, rounded: 72 gives 251.5, so 252, and 36 gives 125.75,
    // so 126. Positions outside 0 to 73 are ignored, not clamped. The steps build on each other,
    // so their order matters for the unchanged ones.
    const VolumeCase cases[] = {
        {"press at the left edge", 0, Qt::NoButton, 0},     {"press at 72", 72, Qt::NoButton, 252},
        {"move without a button", 10, Qt::NoButton, -1},    {"drag to 73", 73, Qt::LeftButton, 255},
        {"drag past the bar", 80, Qt::LeftButton, -1},      {"drag to the middle", 36, Qt::LeftButton, 126},
        {"drag before the bar", -3, Qt::LeftButton, -1},
    };
    for (const VolumeCase& c : cases) {
        // Taken afresh for each step, since "unchanged" means equal to what the step before left,
        // not to the starting volume.
        const int before = ctx().media->volume(), width = options->volumeBarWidth();
        // rfind with position 0 can match only at the very start, which makes it a prefix test.
        if (std::string(c.what).rfind("press", 0) == 0) {
            ui::sendPress(bar, {c.x, 5});
            ui::sendRelease(bar, {c.x, 5});
        } else {
            ui::sendMove(bar, {c.x, 5}, c.held);
        }
        if (c.volume < 0) {
            EXPECT_EQ(ctx().media->volume(), before) << c.what;
            EXPECT_EQ(options->volumeBarWidth(), width) << c.what;
        } else {
            EXPECT_EQ(ctx().media->volume(), c.volume) << c.what;
            EXPECT_EQ(options->volumeBarWidth(), c.x) << c.what;
        }
    }
    // A release after dragging to the right end sets 255 too; a right-button press acts like the left.
    ui::sendPress(bar, {20, 5});
    // The press at 20 has already set a lower volume, so the 255 below must come from the drag or
    // the release.
    ui::sendMove(bar, {73, 5}, Qt::LeftButton);
    ui::sendRelease(bar, {73, 5});
    EXPECT_EQ(ctx().media->volume(), 255);
    // No release follows: the press alone has to set the volume.
    ui::sendPress(bar, {0, 5}, Qt::RightButton);
    EXPECT_EQ(ctx().media->volume(), 0);
}

TEST_F(Options, ClickingTheChosenRadioDoesNothing) {
    open();
    // Counted after open(), so that only the clicks below can change it.
    const int opens = music().openCount();
    click("Radio3Lbl");  // music on, already chosen
    EXPECT_EQ(music().openCount(), opens) << "no restart";
    EXPECT_EQ(ctx().music->currentFile(), 695);
    click("Radio4Lbl");
    EXPECT_FALSE(ctx().state.MusicEnabled);
    // File 0 is how the music object reports that nothing is chosen to play.
    EXPECT_EQ(ctx().music->currentFile(), 0);
    EXPECT_TRUE(ctl<ui::ImageControl>("Radio4Img")->hasPicture());
    EXPECT_FALSE(ctl<ui::ImageControl>("Radio3Img")->hasPicture());
    // Music is already off here. If the mark toggled instead of choosing, this click would switch
    // it on again.
    click("Radio4Img");  // the mark answers like its caption
    EXPECT_FALSE(ctx().state.MusicEnabled);
    click("Radio2Lbl");  // transitions off, already chosen
    EXPECT_FALSE(ctx().state.TransitionsEnabled);
    click("Radio1Lbl");
    EXPECT_TRUE(ctx().state.TransitionsEnabled);
    EXPECT_TRUE(options->transitionsShownOn());
}

// Changes all five colours, both switches and the volume, then cancels. The form and the shared
// state are both checked afterwards, since either could be restored without the other.
TEST_F(Options, CancelAfterChangingEverythingRestoresEverything) {
    open();
    // The scripted dialog gives this same answer to each of the five colour questions.
    dialogs->nextColor = QColor(0x12, 0x34, 0x56);
    for (const char* s : {"MatnColorLbl", "ListColorLbl", "ZerbinColorLbl", "SharhColorLbl", "MostalahColorLbl"}) {
        click(s);
        EXPECT_EQ(ctl<ui::TextLabel>(s)->color(), dialogs->nextColor) << s;
    }
    // The form's own colour has changed before any OK, so Cancel must undo it and cannot simply
    // drop it.
    EXPECT_EQ(options->ListColor(), dialogs->nextColor);
    click("Radio1Lbl");
    click("Radio4Lbl");
    // 10 * 255 / 73 is 34.9, which rounds to the 35 expected below.
    ui::sendClick(ctl("VolumeLbl"), {10, 5});
    ASSERT_EQ(ctx().media->volume(), 35);
    // Taken while the music is off, so the one further open expected below is the restart made by
    // Cancel.
    const int opens = music().openCount();

    click("CancelImg");
    EXPECT_EQ(ctx().stack->top(), screen(3));
    EXPECT_EQ(options->MatnColor(), QColor(Qt::black));
    EXPECT_EQ(options->ListColor(), QColor(Qt::black));
    EXPECT_EQ(options->ZerbinColor(), QColor(Qt::black));
    EXPECT_EQ(options->SharhColor(), QColor(Qt::black));
    EXPECT_EQ(options->MostalahColor(), QColor(Qt::red));
    EXPECT_EQ(ctl<ui::TextLabel>("MostalahColorLbl")->color(), QColor(Qt::red));
    EXPECT_FALSE(ctx().state.TransitionsEnabled);
    EXPECT_FALSE(options->transitionsShownOn());
    EXPECT_TRUE(ctx().state.MusicEnabled);
    EXPECT_TRUE(options->musicShownOn());
    EXPECT_EQ(music().openCount(), opens + 1) << "the main menu's music starts again";
    EXPECT_EQ(ctx().music->currentFile(), 695);
    EXPECT_EQ(music().mode(), media::Mode::Playing);
    // Going through the bar would lose a step: 127 is 36 pixels wide, and 36 pixels read back as
    // 126. The saved number itself must therefore be restored.
    EXPECT_EQ(ctx().media->volume(), 127) << "exactly the saved volume, not its rounding through the bar";
    EXPECT_EQ(options->volumeBarWidth(), 36);
}

TEST_F(Options, OkAndEscKeepTheChanges) {
    open();
    dialogs->nextColor = QColor(Qt::blue);
    click("ListColorLbl");
    click("OkImg");
    EXPECT_EQ(ctx().stack->top(), screen(3));
    EXPECT_EQ(options->ListColor(), QColor(Qt::blue));
    // A cancelled colour dialog keeps the colour.
    open();
    // A default-constructed QColor is invalid, which is what a cancelled colour dialog returns.
    dialogs->nextColor = QColor();
    click("ListColorLbl");
    EXPECT_EQ(options->ListColor(), QColor(Qt::blue));
    // Esc closes like OK even while the left button is held.
    click("Radio1Lbl");
    // The button goes down on the background and comes up only after Esc has closed the form, so
    // the late release reaches a form that is no longer on top and must not disturb the result.
    ui::sendPress(ctl("BackImg"), {300, 20});
    ui::sendKey(options, Qt::Key_Escape);
    EXPECT_EQ(ctx().stack->top(), screen(3));
    ui::sendRelease(ctl("BackImg"), {300, 20});
    // Transitions start off and were switched on during this second visit, so finding them on
    // shows that Esc did not act as Cancel.
    EXPECT_TRUE(ctx().state.TransitionsEnabled);
}

// The keys are sent to another screen, yet the hidden form's radio marks must follow, because they
// are read again when the form next opens.
TEST_F(Options, CtrlMAndCtrlTOnAnyScreenWorkTheRadios) {
    show(21);  // the about-program screen, with the options hidden
    const int opens = music().openCount();
    ui::sendKey(screen(21), Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(ctx().state.MusicEnabled);
    EXPECT_TRUE(control(23, "Radio4Img")->hasPicture());
    EXPECT_EQ(ctx().music->currentFile(), 0);
    ui::sendKey(screen(21), Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(control(23, "Radio3Img")->hasPicture());
    EXPECT_EQ(ctx().music->currentFile(), 695) << "the music of the top of the history";
    // Two key presses but one open: switching the music off opens nothing, switching it on opens
    // the file once.
    EXPECT_EQ(music().openCount(), opens + 1);
    ui::sendKey(screen(21), Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(ctx().state.TransitionsEnabled);
    EXPECT_TRUE(control(23, "Radio1Img")->hasPicture());
    EXPECT_FALSE(control(23, "Radio2Img")->hasPicture());
}

// OK and Cancel take their pictures from one source, S046, and differ by the number after the
// mark: 2 is OK under the mouse, 0 Cancel under the mouse, 1 Cancel pressed. A button at rest has
// no picture at all.
TEST_F(Options, ButtonsHoverPressAndClear) {
    open();
    auto* ok = ctl<ui::ImageControl>("OkImg");
    auto* cancel = ctl<ui::ImageControl>("CancelImg");
    auto* printer = ctl<ui::ImageControl>("PrinterSettingsImg");
    ui::sendMove(printer, {5, 5});
    EXPECT_EQ(printer->source(), "S045#0");
    ui::sendMove(ok, {5, 5});
    EXPECT_EQ(ok->source(), "S046#2");
    EXPECT_FALSE(printer->hasPicture()) << "OK's hover clears the other buttons";
    ui::sendMove(cancel, {5, 5});
    EXPECT_EQ(cancel->source(), "S046#0");
    EXPECT_FALSE(ok->hasPicture());
    ui::sendPress(cancel, {5, 5});
    EXPECT_EQ(cancel->source(), "S046#1");
    // Dragging off a pressed button clears it, and the release on the background must not count as
    // a click. Had it cancelled, the options would no longer be on top at the end of the test.
    ui::sendMove(ctl("BackImg"), {300, 20}, Qt::LeftButton);
    EXPECT_FALSE(cancel->hasPicture());
    ui::sendRelease(ctl("BackImg"), {300, 20});
    ui::sendPress(printer, {5, 5});
    EXPECT_EQ(printer->source(), "S045#1");
    ui::sendRelease(printer, {5, 5});
    // The whole list is compared, so a second or different dialog would fail too.
    EXPECT_EQ(dialogs->asked, QStringList{"printerSetup"});
    EXPECT_EQ(ctx().stack->top(), options) << "the printer set-up leaves the options open";
}

// The search is given a temporary folder instead of the system's own, so the result does not
// depend on what the machine has installed.
TEST(DesktopMixer, FoundOnlyWhenInstalled) {
    QTemporaryDir dir;
    EXPECT_TRUE(desktopMixer({dir.path()}).isEmpty());
    QFile f(dir.filePath("pavucontrol"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    // A file created through QFile has no execute permission, so it is added here to make the
    // script a program that can be run.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(desktopMixer({dir.path()}), dir.filePath("pavucontrol"));
}

}  // namespace
}  // namespace app::test
