// The persons quiz screen: turns of three panes, answers refused while a pane plays, results, the one-player
// clock that shakes on every tick, the keys and Esc on release.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>

#include "games/know_persons_form.h"
#include "media/fake_movie.h"
#include "title_fixture.h"
#include "ui/input.h"

namespace games {
namespace {

// Plays the persons quiz with fake movies in three panes. A turn loads the panes and starts a
// sound; answers count only once the three movies have ended, so tests call stopPanes before
// answering. An answer changes a score, puts result movies into the panes and leaves ShowNextTmr
// to start the next turn. The right pane differs from turn to turn and is read from turn(). With
// one player TimerTmr answers for the left side; with two it does nothing.
constexpr int kTag = 14;
using Side = TKnowPersonsForm::Side;

class KnowPersonsFormTest : public app::test::TitleFixture {
protected:
    void SetUp() override {
        TitleFixture::SetUp();
        show(kTag);
        form = static_cast<TKnowPersonsForm*>(screen(kTag));
    }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { ui::sendKey(form, k, m); }
    // Right chooses one player, Left two, and Return starts the first turn, whose movies are then
    // playing.
    void start(int panelKey) {
        key(panelKey);
        key(Qt::Key_Return);
    }
    // Panes are numbered from 1. The cast relies on the fixture supplying fake movies, whose
    // finish() ends playback at once.
    media::FakeMovie& movie(int n) { return static_cast<media::FakeMovie&>(form->pane(n)); }
    void stopPanes() {
        for (int n = 1; n <= 3; ++n) movie(n).finish();
    }
    QString paneFile(int n) { return QFileInfo(form->pane(n).movie()).fileName(); }
    // Turns 1, 2, 3 into 2, 3, 1, so the pane exists and is not the right one.
    int wrongPane() { return form->turn().rightPane % 3 + 1; }
    TKnowPersonsForm* form = nullptr;
};

TEST_F(KnowPersonsFormTest, TurnSetsThePanesAndPlaysTheTurnSound) {
    start(Qt::Key_Right);
    EXPECT_FALSE(form->playerCount().visible());
    const PersonsTurn& t = form->turn();
    for (int n = 1; n <= 3; ++n) {
        // Panes count from 1, the file array from 0.
        EXPECT_EQ(paneFile(n), QString("%1.dat").arg(t.files[static_cast<std::size_t>(n - 1)]));
        EXPECT_EQ(control(kTag, QString("MafLbl%1").arg(n).toLatin1().constData())->tag(), n == t.rightPane ? 1 : 0);
        // A looping movie would not end by itself, and answers wait for the movies to end.
        EXPECT_FALSE(form->pane(n).loop());
    }
    EXPECT_TRUE(form->effectPlayer().fileName().endsWith("296.dat"));
}

TEST_F(KnowPersonsFormTest, AnswersRefusedWhileAnyPanePlays) {
    start(Qt::Key_Right);
    // Pane 3 is left playing: one running movie is enough to refuse both the click and the key.
    movie(1).finish();
    movie(2).finish();
    ui::sendClick(control(kTag, QString("MafLbl%1").arg(form->turn().rightPane).toLatin1().constData()), {5, 5});
    key(Qt::Key_J);
    EXPECT_EQ(form->score(Side::Right), 0);
    EXPECT_FALSE(timer(kTag, "ShowNextTmr")->enabled());
}

TEST_F(KnowPersonsFormTest, RightClickShowsTheResultAndTheNextTurnFollows) {
    start(Qt::Key_Right);
    stopPanes();
    const int p = form->turn().rightPane;
    ui::sendClick(control(kTag, QString("MafLbl%1").arg(p).toLatin1().constData()), {5, 5});
    EXPECT_EQ(form->score(Side::Right), 1);
    // The result movies differ by pane and side: 911 in the right pane when the right-hand side
    // scores, 913 there when the left-hand side does, 912 in a pane chosen wrongly, and 910 in
    // another pane.
    EXPECT_EQ(paneFile(p), "911.dat");
    EXPECT_EQ(paneFile(p % 3 + 1), "910.dat");
    EXPECT_TRUE(form->effectPlayer().fileName().endsWith("298.dat"));
    // The clock stands still while the result is shown and runs again once ShowNextTmr has started
    // the next turn.
    EXPECT_FALSE(timer(kTag, "TimerTmr")->enabled());
    timer(kTag, "ShowNextTmr")->fire();
    EXPECT_FALSE(timer(kTag, "ShowNextTmr")->enabled());
    EXPECT_TRUE(timer(kTag, "TimerTmr")->enabled());
    EXPECT_TRUE(form->effectPlayer().fileName().endsWith("296.dat"));
}

TEST_F(KnowPersonsFormTest, WrongKeyMarksOddFrameAndLosesAPoint) {
    start(Qt::Key_Right);
    stopPanes();
    const int w = wrongPane();
    // The keys follow the panes from left to right here: J, K, L stand for 1, 2, 3, as do Z, X, C
    // for the other side.
    key(w == 1 ? Qt::Key_J : w == 2 ? Qt::Key_K : Qt::Key_L);
    EXPECT_EQ(form->score(Side::Right), -1);
    EXPECT_EQ(paneFile(w), "912.dat");
    const char* mark = w == 1 ? "JImg" : w == 2 ? "KImg" : "LImg";
    // A wrong answer gives the odd frames 7, 9 and 11 for panes 1, 2 and 3; pane 2, for example,
    // gives 6 + 2 * 1 + 1 = 9.
    EXPECT_EQ(control(kTag, mark)->source(), QString("S028#%1").arg(6 + 2 * (w - 1) + 1));
    EXPECT_TRUE(form->effectPlayer().fileName().endsWith("300.dat"));
}

TEST_F(KnowPersonsFormTest, LeftKeysOnlyWithTwoPlayers) {
    start(Qt::Key_Right);
    stopPanes();
    const int p = form->turn().rightPane;
    key(p == 1 ? Qt::Key_Z : p == 2 ? Qt::Key_X : Qt::Key_C);
    EXPECT_EQ(form->score(Side::Left), 0);
    // Brings the panel back so that the same test can go on with two players. The new turn plays
    // its movies again, hence the second stopPanes.
    key(Qt::Key_N, Qt::ControlModifier);
    start(Qt::Key_Left);
    stopPanes();
    const int q = form->turn().rightPane;
    key(q == 1 ? Qt::Key_Z : q == 2 ? Qt::Key_X : Qt::Key_C);
    EXPECT_EQ(form->score(Side::Left), 1);
    EXPECT_EQ(paneFile(q), "913.dat");
}

TEST_F(KnowPersonsFormTest, OnePlayerClockShakesEveryTickAndGivesBlueTheLateAnswer) {
    start(Qt::Key_Right);
    const QPoint home = form->pos();
    ui::Timer* clock = timer(kTag, "TimerTmr");
    clock->fire();  // panes still playing: no answer, but a shake
    EXPECT_EQ(form->score(Side::Left), 0);
    // The position is read after the shake, so this checks that the form came back, not that it
    // moved.
    EXPECT_EQ(form->pos(), home);
    stopPanes();
    clock->fire();
    EXPECT_EQ(form->score(Side::Left), 1);
    EXPECT_EQ(form->score(Side::Right), 0);
    EXPECT_EQ(paneFile(form->turn().rightPane), "913.dat");
    // A click right after still counts for the right-hand player (next turn).
    timer(kTag, "ShowNextTmr")->fire();
    // The next turn has started its movies, and the click would be refused without stopping them.
    stopPanes();
    ui::sendClick(control(kTag, QString("MafLbl%1").arg(form->turn().rightPane).toLatin1().constData()), {5, 5});
    EXPECT_EQ(form->score(Side::Right), 1);
}

TEST_F(KnowPersonsFormTest, TwoPlayerClockDoesNothing) {
    start(Qt::Key_Left);
    // With the panes stopped an answer would be possible, so the unchanged score is due to the
    // two-player mode and not to playing movies.
    stopPanes();
    timer(kTag, "TimerTmr")->fire();
    EXPECT_EQ(form->score(Side::Left), 0);
    EXPECT_FALSE(timer(kTag, "ShowNextTmr")->enabled());
}

TEST_F(KnowPersonsFormTest, LightsCycleThroughTheirThreeLamps) {
    start(Qt::Key_Right);
    ui::Timer* t = timer(kTag, "LLightTmr");
    t->fire();
    EXPECT_EQ(control(kTag, "LLight1Img")->source(), "S021#1");
    // Step s lights lamp s / 10 + 1 with frame s % 10: the tenth tick gives lamp 2 frame 0, the
    // twentieth lamp 3 frame 0. Each lamp is left on frame 9 when the next one takes over.
    for (int i = 0; i < 9; ++i) t->fire();
    EXPECT_EQ(control(kTag, "LLight2Img")->source(), "S022#0");
    for (int i = 0; i < 10; ++i) t->fire();
    EXPECT_EQ(control(kTag, "LLight3Img")->source(), "S023#0");
    for (int i = 0; i < 10; ++i) t->fire();  // step 30 draws nothing: each lamp keeps its last frame
    EXPECT_EQ(control(kTag, "LLight1Img")->source(), "S021#9");
    EXPECT_EQ(control(kTag, "LLight2Img")->source(), "S022#9");
    EXPECT_EQ(control(kTag, "LLight3Img")->source(), "S023#9");
    t->fire();  // and the cycle starts again from step 1
    EXPECT_EQ(control(kTag, "LLight1Img")->source(), "S021#1");
    EXPECT_EQ(control(kTag, "LLight3Img")->source(), "S023#9");
}

TEST_F(KnowPersonsFormTest, ExitOnlyWithoutThePanelButEscAlwaysAndOnRelease) {
    ui::sendClick(control(kTag, "ExitLbl"), {5, 5});
    // With the panel up the exit label does nothing, so the form is still on top and Esc can be
    // tried on it.
    EXPECT_EQ(ctx().stack->top(), form);
    // Only a release is sent, without a press, which shows that the release alone closes the
    // screen. sendEvent delivers it before returning, so the event can live on the stack.
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(title->backdrop().window(), &up);
    EXPECT_NE(ctx().stack->top(), form);
    EXPECT_EQ(form->pane(1).movie(), "Window");
    EXPECT_EQ(form->effectPlayer().mode(), media::Mode::NotReady);
}

}  // namespace
}  // namespace games
