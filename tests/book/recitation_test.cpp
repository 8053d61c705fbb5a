// The recitation of the reader: marker times and their correction, the follower turning pages at the right
// positions, Play / Pause / Stop kept true to the player, hand page moves and strip seeks, the reciter
// pictures, and marker files that are short or malformed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "book/recitation.h"
#include "reader_fixture.h"
#include "media/media_factory.h"
#include "ui/image_control.h"
#include "ui/list_box.h"
#include "ui/panel.h"
#include "ui/timer.h"

namespace book {
namespace {

// Fields are read by position: other separators still give 60000 + 5000 + 250 = 65250 ms, while a
// short field, a letter or an empty line gives kNoMarker. Each line keeps its place in the result,
// so an unreadable one does not shift the later pages.
TEST(MarkerToSecond, ReadsFixedFieldsAndRejectsMalformedLines) {
    const std::vector<qint64> ms =
        MarkerToSecond({"00:01:05.250", "01:00:00.001", "00-01-05-250", "0:1:5.25", "00:0x:05.250", ""});
    EXPECT_EQ(ms, (std::vector<qint64>{65250, 3600001, 65250, kNoMarker, kNoMarker, kNoMarker}));
}

// The correction takes off time / 436 in whole milliseconds: 65250 / 436 is 149, leaving 65101.
// Supplications 45 and 47 lose more, 307 here, which is what dividing by 212 gives. A missing
// marker passes through unchanged.
TEST(MarkerCorrection, DependsOnTheSupplication) {
    EXPECT_EQ(correctedTime(65250, 12), 65101);
    EXPECT_EQ(correctedTime(65250, 45), 64943);
    EXPECT_EQ(correctedTime(65250, 47), 64943);
    EXPECT_EQ(correctedTime(65250, 46), 65101);
    EXPECT_EQ(correctedTime(kNoMarker, 12), kNoMarker);
}

struct FollowCase {
    const char* why;
    // Page starts in milliseconds, closed by the length of the recitation; page and expected count
    // from 0, and an expected -1 means "do not turn".
    std::vector<qint64> times;
    qint64 position;
    int page;
    int expected;
};

class Follower : public ::testing::TestWithParam<FollowCase> {};

TEST_P(Follower, TurnsToThePageOfThePosition) {
    const FollowCase& c = GetParam();
    EXPECT_EQ(followedPage(c.times, c.position, 12, c.page), c.expected) << c.why;
}

const std::vector<qint64> kTimes{0, 30000, 61000, 90000};
// A page is matched strictly between two corrected times, 29932 and 60861 for the second page. An
// unreadable marker therefore takes out two pages, the one it would start and the one it would
// end, while later pages keep both their bounds.
const FollowCase kFollow[] = {
    {"into page 2", kTimes, 30500, 0, 1},
    {"into page 3 just after its corrected start 60861", kTimes, 60900, 1, 2},
    {"already on the page", kTimes, 30500, 1, -1},
    {"exactly at a corrected start belongs to no page", kTimes, 29932, 0, -1},
    {"before the first corrected start (0) belongs to no page", kTimes, 0, 2, -1},
    {"a short marker file: the last marker's page runs to the end", {0, 30000, 90000}, 80000, 0, 1},
    {"an unreadable marker bounds no page", {0, kNoMarker, 61000, 90000}, 30500, 2, -1},
    {"the pages after an unreadable marker still follow", {0, kNoMarker, 61000, 90000}, 70000, 0, 2},
};

INSTANTIATE_TEST_SUITE_P(Positions, Follower, ::testing::ValuesIn(kFollow));

// An index is a page only if another entry follows it: in kTimes index 3 is the closing length,
// and an empty list has no page at all.
TEST(PageStart, IsTheCorrectedMarkerOrNothing) {
    EXPECT_EQ(pageStart(kTimes, 1, 12), 29932);
    EXPECT_EQ(pageStart(kTimes, 2, 45), 61000 - 287);
    EXPECT_EQ(pageStart(kTimes, 3, 12), kNoMarker);  // the length is no page start
    EXPECT_EQ(pageStart({0, kNoMarker, 90000}, 1, 12), kNoMarker);
    EXPECT_EQ(pageStart({}, 0, 12), kNoMarker);
}

TEST(ReciterFrame, FollowsTheTable) {
    // The pairs sit mostly on the edges of the table's runs, such as 62 and 68 or 74 and 78, where
    // a shifted bound would show. Supplication 0 and number 84 answer with special values instead
    // of a frame.
    const std::pair<int, int> cases[] = {{0, kNoReciter}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 1}, {6, 0}, {10, 1},
                                         {58, 2}, {59, 3}, {60, 1}, {61, 0}, {62, 2}, {68, 2}, {69, 0}, {73, 0},
                                         {74, 3}, {78, 3}, {79, 4}, {83, 4}, {84, kKeepReciter}};
    for (auto [n, frame] : cases) EXPECT_EQ(reciterFrame(n), frame) << "supplication " << n;
}

// Supplication 12 with three pages and markers at 0, 30000 and 61000 ms.
class RecitationTest : public ReaderTest {
protected:
    // Data files go by offset: 112 holds the text of supplication 12 and 312 its markers, while
    // its recitation is file 212. The 12 lines fill three pages. start() has to come first because
    // it creates the player whose length is set here.
    void open12(qint64 length = 90000, std::vector<std::string> markers = {"00:00:00.000", "00:00:30.000",
                                                                         "00:01:01.000"}) {
        start({{112, numberedLines(12)}, {312, std::move(markers)}});
        recitation().setLength(length);
        reader()->openSupplication(12);
    }
    static std::vector<std::string> numberedLines(int n) {
        std::vector<std::string> out;
        for (int k = 1; k <= n; ++k) out.push_back("line " + std::to_string(k));
        return out;
    }
    // Fires the reader's polling timer by hand, so no test waits for real time. One tick refreshes
    // the captions, strip and state pictures, and also turns the page.
    void tick() { reader()->findChild<ui::Timer*>("MarkerTmr")->fire(); }
    // Asks for the control's own hidden flag, which does not depend on whether its parents are on
    // screen.
    bool shown(const char* name) { return !get(name)->isHidden(); }
};

TEST_F(RecitationTest, TheFollowerTurnsPagesWithoutMovingThePlayer) {
    open12();
    click(get("PlayLbl"));
    EXPECT_EQ(recitation().mode(), media::Mode::Playing);
    recitation().setPosition(30500);
    tick();
    EXPECT_EQ(field("PageNum"), 1);
    EXPECT_EQ(caption("PageNoLbl"), "2");
    // A page turned by the follower must not seek as a hand move does; that would throw the player
    // back from 30500 to the page's start at 29932.
    EXPECT_EQ(recitation().position(), 30500);
    recitation().setPosition(60900);
    tick();
    EXPECT_EQ(field("PageNum"), 2);
    EXPECT_EQ(recitation().position(), 60900);
}

TEST_F(RecitationTest, TimeCaptionsAndStrip) {
    open12(100000);
    click(get("PlayLbl"));
    recitation().setPosition(59999);
    tick();
    EXPECT_EQ(caption("TotalTimeLbl"), "1:40");
    EXPECT_EQ(caption("CurrentTimeLbl"), "59");
    // The strip is 88 pixels wide, so a pixel stands for 100000 / 88 = 1136 ms and 59999 ms fills
    // 52 of them. The time caption cuts the fraction too, showing 59 and not 60.
    EXPECT_EQ(get("ScrolImg")->width(), 59999 / (100000 / 88));
}

TEST_F(RecitationTest, AStoppedPlayerShowsStopAndPageOne) {
    open12();
    // Page 3 is chosen while nothing plays; the next tick sees the stopped player and goes back to
    // the first page.
    reader()->selectPage(2);
    tick();
    EXPECT_TRUE(shown("StopImg"));
    EXPECT_EQ(field("PageNum"), 0);
}

TEST_F(RecitationTest, HoursInTheTotal) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the parts are written without leading
    // zeros.
    open12(3725000);
    tick();
    EXPECT_EQ(caption("TotalTimeLbl"), "1:2:5");
}

TEST_F(RecitationTest, StopRewindsShowsPageOneAndLeavesTheNextSupplicationSilent) {
    open12();
    click(get("PlayLbl"));
    reader()->selectPage(2);
    click(get("StopLbl"));
    EXPECT_EQ(field("PageNum"), 0);
    EXPECT_FALSE(reader()->PlayWanted);
    EXPECT_EQ(recitation().position(), 0);
    EXPECT_TRUE(shown("StopImg"));
    // Opening a supplication starts its recitation only while PlayWanted is set, and Stop has just
    // cleared it.
    reader()->openSupplication(13);
    EXPECT_NE(recitation().mode(), media::Mode::Playing);
}

TEST_F(RecitationTest, PlayWantedCarriesIntoTheNextSupplication) {
    open12();
    click(get("PlayLbl"));
    reader()->openSupplication(13);
    EXPECT_EQ(recitation().mode(), media::Mode::Playing);
    EXPECT_TRUE(reader()->PlayWanted);
}

TEST_F(RecitationTest, TheEndOfTheRecitationRewindsAndClearsPlayWanted) {
    open12();
    click(get("PlayLbl"));
    reader()->selectPage(2);
    // The player ends by itself here, with no click on Stop, so it is the next tick that finds it
    // out and puts the reader in the stopped state.
    recitation().finish();
    tick();
    EXPECT_FALSE(reader()->PlayWanted);
    EXPECT_EQ(field("PageNum"), 0);
    EXPECT_TRUE(shown("StopImg"));
    EXPECT_FALSE(shown("PlayImg"));
}

TEST_F(RecitationTest, AHandPageMoveSeeksToTheCorrectedStartAndKeepsPlaying) {
    open12();
    click(get("PlayLbl"));
    reader()->selectPage(2);
    // 61000 / 436 is 139, so the seek goes to 60861. That is exactly on the bound between two
    // pages, which the follower assigns to neither.
    EXPECT_EQ(recitation().position(), 61000 - 61000 / 436);
    EXPECT_EQ(recitation().mode(), media::Mode::Playing);
    tick();  // exactly at the start: the follower leaves the page alone
    EXPECT_EQ(field("PageNum"), 2);
}

TEST_F(RecitationTest, AHandPageMoveWhilePausedStaysPaused) {
    open12();
    click(get("PlayLbl"));
    click(get("PauseLbl"));
    reader()->selectPage(1);
    EXPECT_EQ(recitation().mode(), media::Mode::Paused);
    EXPECT_EQ(recitation().position(), 29932);
    // A second pause (an index choice, a search step) does not resume it.
    reader()->pauseRecitation();
    EXPECT_EQ(recitation().mode(), media::Mode::Paused);
}

TEST_F(RecitationTest, ClickingTheStripSeeksAndPlays) {
    open12(100000);
    click(get("ScrolLbl"), QPoint(44, 4));
    // Pixel 44 at 1136 ms each is 49984 ms. That lies between the corrected starts 29932 and
    // 60861, so the tick below turns to page index 1.
    EXPECT_EQ(recitation().position(), 44 * 1136);
    EXPECT_EQ(recitation().mode(), media::Mode::Playing);
    EXPECT_EQ(get("ScrolImg")->width(), 44);
    // The click starts the player but leaves PlayWanted alone; the tick sets it from the state it
    // finds in the player.
    EXPECT_FALSE(reader()->PlayWanted);
    tick();
    EXPECT_TRUE(reader()->PlayWanted);
    EXPECT_TRUE(shown("PlayImg"));
    EXPECT_EQ(field("PageNum"), 1);
}

TEST_F(RecitationTest, PagesWithoutAMarkerDoNotSeek) {
    // The second marker is unreadable and the third is absent, so neither page 1 nor page 2 has a
    // start to seek to.
    open12(90000, {"00:00:00.000", "00:0x:30.000"});
    // Pausing takes the player out of the stopped state, in which a tick would return to the first
    // page and spoil the last check.
    click(get("PauseLbl"));
    recitation().setPosition(5000);
    reader()->selectPage(1);
    EXPECT_EQ(field("PageNum"), 1);
    EXPECT_EQ(recitation().position(), 5000);
    reader()->selectPage(2);
    EXPECT_EQ(recitation().position(), 5000);
    EXPECT_EQ(recitation().mode(), media::Mode::Paused);
    recitation().setPosition(80000);
    tick();
    EXPECT_EQ(field("PageNum"), 2);  // no marker bounds page 2 or 3: the follower leaves it
}

TEST_F(RecitationTest, TheIntroductionIsCoveredAndNotFollowed) {
    open12();
    // An ordinary supplication first, so the checks after opening 0 show a change and not just the
    // initial state.
    EXPECT_TRUE(get("QareeNameImg")->hasPicture());
    EXPECT_TRUE(get<ui::Panel>("CoverLbl")->isHidden());
    reader()->openSupplication(0);
    EXPECT_FALSE(get<ui::Panel>("CoverLbl")->isHidden());
    EXPECT_FALSE(get("QareeNameImg")->hasPicture());
    EXPECT_FALSE(reader()->findChild<ui::Timer*>("MarkerTmr")->enabled());
    EXPECT_EQ(caption("TotalTimeLbl"), "");
}

// On a cold start the media backend may still be loading when a supplication opens: its text shows at once
// and its recitation starts when the backend is ready, as the bar then asks; a later choice or a close wins.
class RecitationOnAColdStart : public RecitationTest {
protected:
    void openWhileLoading(int n) {
        start({{112, numberedLines(12)}, {312, {"00:00:00.000", "00:00:30.000", "00:01:01.000"}}});
        recitation().setLength(90000);
        // The hold comes after start(), which opens the reader with the backend ready, and before
        // the choice, so only this supplication has to wait.
        title->context().media->holdFakeReady(true);
        reader()->openSupplication(n);
    }
    bool backendReadyAndSettled() {
        title->context().media->holdFakeReady(false);
        QElapsedTimer clock;
        // Both loops share this clock. If the backend is ready after 50 ms, the second loop still
        // handles events for the other 950, which gives the waiting work time to run.
        clock.start();
        while (clock.elapsed() < 1000 && !title->context().media->ready()) QCoreApplication::processEvents();
        // The factory runs what waited at its next poll.
        while (clock.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return title->context().media->ready();
    }
};

TEST_F(RecitationOnAColdStart, TheTextShowsAtOnceAndThePlayAskedMeanwhileStarts) {
    openWhileLoading(12);
    EXPECT_EQ(field("DoaaNum"), 12);
    EXPECT_EQ(get<ui::ListBox>("PagesListBox")->count(), 3);
    EXPECT_TRUE(get<ui::Panel>("CoverLbl")->isHidden());
    EXPECT_EQ(recitation().mode(), media::Mode::NotReady) << "the first supplication's recitation is closed";
    // With no recitation open yet, the click can only record the wish in PlayWanted; the opening
    // that follows acts on it.
    click(get("PlayLbl"));
    EXPECT_TRUE(reader()->PlayWanted);
    ASSERT_TRUE(backendReadyAndSettled());
    EXPECT_EQ(recitation().mode(), media::Mode::Playing);
    EXPECT_TRUE(recitation().fileName().endsWith("212.dat")) << recitation().fileName().toStdString();
    ASSERT_TRUE(reader()->findChild<ui::Timer*>("MarkerTmr")->enabled());
    // The markers were read with it: the follower turns to page 3 past its corrected start.
    recitation().setPosition(61000);
    tick();
    EXPECT_EQ(field("PageNum"), 2);
}

TEST_F(RecitationOnAColdStart, OnlyTheLastChoiceOpensAndACloseOpensNone) {
    openWhileLoading(12);
    // Replaces the choice of 12 that is still waiting, so file 213 is the one that opens.
    reader()->openSupplication(13);
    ASSERT_TRUE(backendReadyAndSettled());
    EXPECT_TRUE(recitation().fileName().endsWith("213.dat")) << recitation().fileName().toStdString();
    EXPECT_NE(recitation().mode(), media::Mode::NotReady);
    EXPECT_NE(recitation().mode(), media::Mode::Playing) << "no play was asked for";

    title->context().media->holdFakeReady(true);
    reader()->openSupplication(12);
    // Closing drops the waiting choice as well: once the backend is ready the player must still be
    // NotReady and the polling timer off.
    reader()->Close();
    ASSERT_NE(title->context().stack->top(), reader());
    ASSERT_TRUE(backendReadyAndSettled());
    EXPECT_EQ(recitation().mode(), media::Mode::NotReady);
    EXPECT_FALSE(reader()->findChild<ui::Timer*>("MarkerTmr")->enabled());
}

}  // namespace
}  // namespace book
