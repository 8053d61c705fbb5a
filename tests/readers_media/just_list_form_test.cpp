// The audio list on the demo title with a simulated player: lists, recordings, performers, the follower, the
// jump, the keys and the close.
#include <QCoreApplication>

#include "readers/just_list_form.h"
#include "content/app_dir.h"
#include "content/line_file.h"
#include "title_fixture.h"
#include "ui/dialogs.h"
#include "ui/error_report.h"
#include "ui/input.h"
#include "ui/text_label.h"

namespace readers {
namespace {

// These tests drive the audio list, screen 11, through its real controls while a fake player
// stands in for sound. Opening goes through screen 3 with the list kind already set, a click on a
// row loads and plays a recording, and ScrollTmr then carries the player's position to the time
// text and the bar. Tests move the player by hand and fire the timer themselves, so nothing waits
// for real time. The shared context holds the kind, the screen history, the music and the options,
// and the checks read their effects there.
class AudioList : public app::test::TitleFixture {
protected:
    // The kind has to be in the state before screen 11 is shown, because showing it picks the
    // background and the entries. The length has to be set before a row is clicked, since choosing
    // the row writes the total time.
    void open(int kind, qint64 length = 60000) {
        show(3);
        ctx().state.AudioListKind = kind;
        mp().setLength(length);
        show(11);
    }
    TJustListForm& form() { return static_cast<TJustListForm&>(*screen(11)); }
    media::FakePlayer& mp() { return static_cast<media::FakePlayer&>(form().player()); }
    ui::TextLabel* label(const char* name) { return control<ui::TextLabel>(11, name); }
    // The temporary byte array lives until the whole expression ends, so the name pointer stays
    // valid during the lookup.
    ui::TextLabel* row(int r) { return label(QString("ListLbl%1").arg(r).toLatin1().constData()); }
    void clickRow(int r) { ui::sendClick(row(r), {100, 14}); }
    QString picture(const char* name) { return control(11, name)->source(); }
    int barWidth() { return control(11, "ScrollImg")->width(); }
    void tick(int n = 1) {
        for (int k = 0; k < n; ++k) timer(11, "ScrollTmr")->fire();
    }
};

TEST_F(AudioList, ShowsTheEntriesAndBackgroundOfTheChosenKind) {
    struct Case {
        int kind;
        const char* background;
    };
    // Closing at the end of each round takes 11 off the history, so each kind meets the same {3,
    // 11}.
    for (const Case& c : {Case{3, "S063"}, Case{4, "S064"}, Case{5, "S065"}, Case{6, "S066"}}) {
        open(c.kind);
        EXPECT_EQ(picture("BackImg"), c.background);
        EXPECT_FALSE(row(1)->caption().isEmpty()) << c.kind;
        EXPECT_EQ(ctx().state.ScreenHistory, (std::vector<int>{3, 11}));
        EXPECT_EQ(ctx().music->currentFile(), 785);
        EXPECT_EQ(control(11, "QareeImg")->hasPicture(), false);
        form().Close();
    }
}

// Row 2 of kind 4 is recording 690, because that kind counts from 688 plus the row. The picture
// frame 4 and the text "45", for 45000 ms, follow from the same click.
TEST_F(AudioList, ChoosingARowPlaysItsRecordingWithoutTheMusic) {
    open(4, 45000);
    clickRow(2);
    EXPECT_EQ(mp().fileName(), QString::fromStdString(content::dataPath(ctx().state.AppDir, 690).string()));
    EXPECT_EQ(mp().mode(), media::Mode::Playing);
    EXPECT_EQ(ctx().music->currentFile(), 0) << "the music is silenced while a recording is chosen";
    EXPECT_TRUE(timer(11, "ScrollTmr")->enabled());
    EXPECT_EQ(picture("Play_PauseImg"), "S014#0");
    EXPECT_EQ(picture("QareeImg"), "S037#4");
    EXPECT_EQ(row(2)->color(), QColor(255, 0, 0));
    EXPECT_EQ(label("TotalTimeLbl")->caption(), "45");
}

// A recording is a base for the kind plus the row: 683, 688, 694 and 783 for kinds 3 to 6. So kind
// 3, row 6 and kind 4, row 1 both give 689, and the frame must be looked up by kind and row, not
// by recording.
TEST_F(AudioList, RecordingNumbersAndPerformerFramesFollowTheListTable) {
    struct Case {
        int kind, row, recording, frame;
    };
    constexpr int keep = TJustListForm::kKeepPerformer, none = TJustListForm::kNoPerformer;
    for (const Case& c : {Case{3, 1, 684, 0}, Case{3, 3, 686, 1}, Case{3, 5, 688, 3}, Case{3, 6, 689, keep},
                          Case{4, 1, 689, 4}, Case{4, 6, 694, 4}, Case{5, 2, 696, 5}, Case{5, 3, 697, 6},
                          Case{5, 4, 698, keep}, Case{6, 3, 786, 7}, Case{6, 5, 788, 8}, Case{6, 6, 789, none}}) {
        EXPECT_EQ(TJustListForm::recordingNumber(c.kind, c.row), c.recording) << c.kind << "/" << c.row;
        EXPECT_EQ(TJustListForm::performerFrame(c.kind, c.row), c.frame) << c.kind << "/" << c.row;
    }
}

// Row 4 is clicked first in both halves so that a picture is there to be kept or cleared; without
// it an empty picture would prove nothing.
TEST_F(AudioList, RowSixKeepsOrClearsThePerformerByKind) {
    open(3);
    clickRow(4);
    clickRow(6);
    EXPECT_EQ(picture("QareeImg"), "S037#2") << "kind 3, row 6 leaves the previous picture";
    form().Close();
    open(6);
    clickRow(4);
    EXPECT_EQ(picture("QareeImg"), "S037#8");
    clickRow(6);
    EXPECT_FALSE(control(11, "QareeImg")->hasPicture()) << "kind 6, row 6 has no performer";
}

TEST_F(AudioList, TotalTimeText) {
    // 3725000 ms is 3725 s, or 1 h, 2 min and 5 s, written without leading zeros. The form is
    // closed each round so that the next length meets a fresh showing.
    for (auto [length, text] : {std::pair<qint64, const char*>{45000, "45"}, {125000, "2:5"}, {3725000, "1:2:5"}}) {
        open(5, length);
        clickRow(1);
        EXPECT_EQ(label("TotalTimeLbl")->caption(), text);
        form().Close();
    }
}

TEST_F(AudioList, TheFollowerShowsElapsedTimeAndBar) {
    // 176000 ms over a bar of 88 pixels makes each pixel worth 2000 ms, which keeps the expected
    // widths easy to check.
    open(3, 176000);
    clickRow(1);
    mp().advance(75000);
    tick();
    EXPECT_EQ(label("CurrentTimeLbl")->caption(), "1:15");
    EXPECT_EQ(barWidth(), 37);  // 75000 div 2000
}

TEST_F(AudioList, AtTheEndItWaitsPausedAtTheStart) {
    open(3, 30000);
    clickRow(1);
    mp().finish();
    // Anything queued by the end of the recording is delivered here, before the follower runs. Two
    // ticks then check that the paused state also holds on a repeated look.
    QCoreApplication::processEvents();
    tick(2);
    EXPECT_EQ(mp().mode(), media::Mode::Paused);
    EXPECT_EQ(mp().position(), 0);
    EXPECT_EQ(barWidth(), 0);
    EXPECT_EQ(label("CurrentTimeLbl")->caption(), "0");
    EXPECT_EQ(picture("Play_PauseImg"), "S014#2");
    ui::sendKey(&form(), Qt::Key_Space);
    EXPECT_EQ(mp().mode(), media::Mode::Playing);
    EXPECT_EQ(mp().position(), 0) << "the next play starts from the beginning";
    EXPECT_EQ(picture("Play_PauseImg"), "S014#0");
}

TEST_F(AudioList, APressOnTheBarJumpsAndPlays) {
    open(3, 176000);
    clickRow(1);
    // Pausing first makes the later Playing check meaningful: only the press on the bar can have
    // started the player again. Pixel 44 at 2000 ms a pixel is 88000.
    ui::sendKey(&form(), Qt::Key_Space);
    ASSERT_EQ(mp().mode(), media::Mode::Paused);
    EXPECT_EQ(picture("Play_PauseImg"), "S014#2");
    ui::sendPress(label("ScrollLbl"), {44, 4});
    ui::sendRelease(label("ScrollLbl"), {44, 4});
    EXPECT_EQ(mp().position(), 88000);
    EXPECT_EQ(mp().mode(), media::Mode::Playing);
    EXPECT_EQ(barWidth(), 44);
    EXPECT_EQ(picture("Play_PauseImg"), "S014#0");
}

TEST_F(AudioList, PlayKeysAndBarDoNothingBeforeARowIsChosen) {
    open(3);
    ui::sendKey(&form(), Qt::Key_Space);
    ui::sendPress(label("ScrollLbl"), {44, 4});
    ui::sendRelease(label("ScrollLbl"), {44, 4});
    EXPECT_EQ(mp().mode(), media::Mode::NotReady);
    EXPECT_EQ(barWidth(), 0);
    // The list's own music still plays, so the ignored keys and presses did not silence it either.
    EXPECT_EQ(ctx().music->currentFile(), 785);
}

// A paused recording still counts as loaded, so pausing is the harder case for the key. Closing
// unloads it, and after reopening the same key turns the music off.
TEST_F(AudioList, CtrlMOnlyWhileNoRecordingIsLoaded) {
    open(3);
    clickRow(1);
    ui::sendKey(&form(), Qt::Key_Space);
    ASSERT_EQ(mp().mode(), media::Mode::Paused);
    ui::sendKey(&form(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(ctx().state.MusicEnabled) << "ignored while a recording is paused";
    form().Close();
    open(3);
    ui::sendKey(&form(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(ctx().state.MusicEnabled);
    EXPECT_EQ(ctx().music->currentFile(), 0);
}

TEST_F(AudioList, HoverTurnsRowsBlueButNotTheChosenOne) {
    open(3);
    clickRow(1);
    ui::sendMove(row(2), {10, 10});
    EXPECT_EQ(row(2)->color(), QColor(0, 0, 255));
    // Moving on to row 1 does two things at once: row 2 loses its blue, and row 1 stays red
    // because the chosen row is left out of the hover colours.
    ui::sendMove(row(1), {10, 10});
    EXPECT_EQ(row(1)->color(), QColor(255, 0, 0));
    EXPECT_EQ(row(2)->color(), QColor(Qt::black)) << "the hover reset gives the other rows the list colour";
}

TEST_F(AudioList, ClosingStopsTheRecordingAndBringsTheMusicBack) {
    open(3, 90000);
    clickRow(1);
    mp().advance(50000);
    // The tick gives the bar a width to lose: 90000 div 88 is 1022 ms a pixel, and 50000 div 1022
    // is 48. Otherwise the zero width checked after closing would hold from the start.
    tick();
    form().Close();
    EXPECT_EQ(mp().mode(), media::Mode::NotReady);
    EXPECT_EQ(ctx().state.ScreenHistory, std::vector<int>{3});
    // Closing starts file 695, not the 785 that plays while the list is open.
    EXPECT_EQ(ctx().music->currentFile(), 695);
    EXPECT_EQ(barWidth(), 0);
    EXPECT_EQ(label("CurrentTimeLbl")->caption(), "0");
    EXPECT_TRUE(label("TotalTimeLbl")->caption().isEmpty());
    EXPECT_FALSE(timer(11, "ScrollTmr")->enabled());
    show(11);
    EXPECT_EQ(row(1)->color(), QColor(Qt::black)) << "the next showing resets the chosen row";
}

TEST_F(AudioList, ARecordingThatCannotBePlayedIsReportedAndTheScreenStaysUsable) {
    QStringList errors;
    ui::setErrorReporter([&errors](const QString& m) { errors << m; });
    open(3);
    mp().setOpenFails(true);
    clickRow(2);
    // The reporter holds a reference to the local list, so it is taken away before the first
    // ASSERT, which could leave the test early.
    ui::setErrorReporter({});
    ASSERT_EQ(errors.size(), 1);
    // Row 2 of kind 3 is 683 + 2, so the message has to carry 685.dat.
    EXPECT_TRUE(errors[0].contains("685.dat")) << errors[0].toStdString();
    EXPECT_FALSE(timer(11, "ScrollTmr")->enabled());
    EXPECT_EQ(ctx().stack->top(), &form());
    ui::sendKey(&form(), Qt::Key_Space);
    EXPECT_EQ(mp().mode(), media::Mode::NotReady);
    // After the failure Space had nothing to play; a row that opens must bring the player back
    // without reopening the screen.
    mp().setOpenFails(false);
    clickRow(3);
    EXPECT_EQ(mp().mode(), media::Mode::Playing);
}

TEST_F(AudioList, RowsTakeTheOptionsListColourAtTheNextFill) {
    auto dialogs = std::make_unique<ui::ScriptedDialogs>();
    // The answer is set before the move below, which hands the dialogs over to the context and
    // leaves this pointer empty.
    dialogs->nextColor = QColor(0, 128, 0);
    ctx().dialogs = std::move(dialogs);
    open(3);
    EXPECT_EQ(row(1)->color(), QColor(Qt::black));
    show(23);
    ui::sendClick(control<ui::TextLabel>(23, "ListColorLbl"), {5, 5});
    screen(23)->Close();
    // The list is closed and shown again because its rows take the colour when they are filled,
    // not when the option changes.
    form().Close();
    show(11);
    EXPECT_EQ(row(1)->color(), QColor(0, 128, 0));
    EXPECT_EQ(row(6)->color(), QColor(0, 128, 0));
}

// A list line longer than any row can hold (a damaged file) is cut to the row, keeping its start in reading
// order (the end of the stored bytes), and told once with the file; the other lines stay whole.
TEST_F(AudioList, ALineLongerThanARowIsCutToTheRowAndToldOnce) {
    // The folder is deleted when this object goes out of scope, so it has to outlive both visits.
    QTemporaryDir title;
    const std::filesystem::path dir = title.path().toStdString();
    std::filesystem::create_directories(dir / "Data");
    // All other data files are links to the demo title. 199.dat is left out because writing
    // through a link would change the demo's own file.
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ZERBIN_DEMO_TITLE) / "Data"))
        if (e.path().filename() != "199.dat") std::filesystem::create_symlink(e.path(), dir / "Data" / e.path().filename());
    // The two different bytes at the end show which side is cut: they survive only if bytes are
    // dropped from the front.
    const std::string longLine = std::string(5000, '\xc7') + "\xe1\xe3";
    content::writeLines(dir / "Data" / "199.dat", {"\xc7\xe1", longLine, "\xe3"});
    ctx().state.AppDir = dir;
    QStringList errors;
    ui::setErrorReporter([&errors](const QString& m) { errors << m; });
    // The second visit reads the same damaged file again, yet the count after the loop must still
    // be one report.
    for (int visit = 0; visit < 2; ++visit) {
        open(3);
        EXPECT_EQ(row(1)->caption(), QByteArray("\xc7\xe1"));
        EXPECT_EQ(row(2)->caption().size(), static_cast<qsizetype>(content::kMaxShownLineBytes));
        EXPECT_TRUE(row(2)->caption().endsWith("\xc7\xe1\xe3"));
        EXPECT_EQ(row(3)->caption(), QByteArray("\xe3"));
        form().Close();
    }
    ui::setErrorReporter({});
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("199.dat") && errors[0].contains("1 line(s)")) << errors[0].toStdString();
}

}  // namespace
}  // namespace readers
