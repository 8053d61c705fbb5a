// The question quiz screen: the player-count panel, answers by mouse and keys, the pause that waits for the
// effect, the time-outs of both modes.
#include <gtest/gtest.h>

#include "games/elmee_form.h"
#include "media/fake_player.h"
#include "title_fixture.h"
#include "ui/input.h"
#include "ui/text_label.h"

namespace games {
namespace {

// Drives the quiz screen with synthetic keys and clicks and with timers fired by hand. After
// startWith leaves the player-count panel, a test reads the right answer from quiz() and derives
// from it the key, label or picture to check, so it does not depend on which question came up. An
// answer changes a score, marks a picture, starts a sound and arms ElmeeTmr; that timer leads to
// the next question, with WaitTmr polling as long as the sound still plays. TimerTmr counts the
// seconds down and brings the time-outs.
constexpr int kTag = 10;

class ElmeeFormTest : public app::test::TitleFixture {
protected:
    void SetUp() override {
        TitleFixture::SetUp();
        show(kTag);
        form = static_cast<TElmeeForm*>(screen(kTag));
    }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { ui::sendKey(form, k, m); }
    // Going through a variant makes numbers and captions both come out as text, so scores are
    // compared as "1" or "-1".
    QString field(const char* name) { return form->fields()[name].toVariant().toString(); }
    // Right chooses one player and Left chooses two; Return then closes the panel and starts the
    // game.
    void startWith(int panelKey) {
        key(panelKey);
        key(Qt::Key_Return);
    }
    // The cast holds only as long as the fixture supplies fake players. Tests need the fake type
    // for finish(), which ends the sound on demand.
    media::FakePlayer& effect() { return static_cast<media::FakePlayer&>(form->effectPlayer()); }
    // The key of the right-hand player for answer t (J = 3, K = 2, L = 1), and of the left-hand one.
    static int rightKey(int t) { return t == 3 ? Qt::Key_J : t == 2 ? Qt::Key_K : Qt::Key_L; }
    static int leftKey(int t) { return t == 3 ? Qt::Key_Z : t == 2 ? Qt::Key_X : Qt::Key_C; }
    TElmeeForm* form = nullptr;
};

TEST_F(ElmeeFormTest, PanelFirstWithAGrayBackgroundAndEnterNeedsAChoice) {
    EXPECT_TRUE(form->playerCount().visible());
    EXPECT_EQ(control(kTag, "BackImg")->source(), "own");
    key(Qt::Key_Return);
    EXPECT_TRUE(form->playerCount().visible());
    startWith(Qt::Key_Right);
    EXPECT_FALSE(form->playerCount().visible());
    EXPECT_FALSE(form->playerCount().twoPlayers());
    EXPECT_EQ(control(kTag, "BackImg")->source(), "S062");
    EXPECT_EQ(field("TimeLbl"), "15");
    EXPECT_FALSE(control<ui::TextLabel>(kTag, "QuestionLbl")->caption().isEmpty());
}

TEST_F(ElmeeFormTest, MouseAnswerCountsForTheRightHandPlayerEvenWithTwo) {
    startWith(Qt::Key_Left);
    ASSERT_TRUE(form->playerCount().twoPlayers());
    const int t = form->quiz().rightAnswer();
    ui::sendClick(control<ui::TextLabel>(kTag, QString("Answer%1Lbl").arg(t).toLatin1().constData()), {10, 10});
    EXPECT_EQ(field("GreenScore"), "1");
    EXPECT_EQ(field("BlueScore"), "0");
    // The frames of S013 come in threes, one per answer: t - 1 (0 to 2) for blue's right answer, t
    // + 8 (9 to 11) for green's right answer and t + 11 (12 to 14) for green's wrong one.
    EXPECT_EQ(control(kTag, QString("Answer%1Img").arg(t).toLatin1().constData())->source(),
              QString("S013#%1").arg(t + 8));
    EXPECT_TRUE(timer(kTag, "ElmeeTmr")->enabled());
    // One of several sounds may be played, so the pattern accepts 927 to 934 for a right answer;
    // the wrong answers below use 915 to 926.
    EXPECT_TRUE(form->effectPlayer().fileName().contains(QRegularExpression("9(2[7-9]|3[0-4])\\.dat$")));
}

TEST_F(ElmeeFormTest, LeftKeysOnlyWithTwoPlayers) {
    startWith(Qt::Key_Right);
    // Maps 1, 2, 3 to 2, 3, 1: still a valid answer number, but never the right one.
    const int wrong = form->quiz().rightAnswer() % 3 + 1;
    key(leftKey(wrong));
    EXPECT_EQ(field("BlueScore"), "0");
    // The refused key must not arm the pause either, or the right-hand key that follows would be
    // refused as well.
    EXPECT_FALSE(timer(kTag, "ElmeeTmr")->enabled());
    key(rightKey(wrong));
    EXPECT_EQ(field("GreenScore"), "-1");
    EXPECT_EQ(control(kTag, QString("Answer%1Img").arg(wrong).toLatin1().constData())->source(),
              QString("S013#%1").arg(wrong + 11));
    EXPECT_TRUE(form->effectPlayer().fileName().contains(QRegularExpression("9(1[5-9]|2[0-6])\\.dat$")));
}

TEST_F(ElmeeFormTest, LeftKeyAnswersForBlueInTwoPlayerMode) {
    startWith(Qt::Key_Left);
    const int t = form->quiz().rightAnswer();
    key(leftKey(t));
    EXPECT_EQ(field("BlueScore"), "1");
    EXPECT_FALSE(control(kTag, leftKey(t) == Qt::Key_Z ? "ZImg" : leftKey(t) == Qt::Key_X ? "XImg" : "CImg")->isHidden());
    EXPECT_EQ(control(kTag, QString("Answer%1Img").arg(t).toLatin1().constData())->source(), QString("S013#%1").arg(t - 1));
}

TEST_F(ElmeeFormTest, AnswersDuringThePauseOrOverThePanelChangeNothing) {
    key(Qt::Key_J);
    EXPECT_EQ(field("GreenScore"), "0");
    startWith(Qt::Key_Right);
    // J gives answer 3, which may be right or wrong, so the score is now 1 or -1. The test keeps
    // whichever it is and checks that K and L leave it alone.
    key(Qt::Key_J);
    const QString after = field("GreenScore");
    key(Qt::Key_K);
    key(Qt::Key_L);
    EXPECT_EQ(field("GreenScore"), after);
}

TEST_F(ElmeeFormTest, NextQuestionWaitsForTheEffectToEnd) {
    startWith(Qt::Key_Right);
    const int pos = form->quiz().QuestionPos();
    key(Qt::Key_J);
    // The pause ends with the effect still playing, so the question stays and WaitTmr takes over
    // the waiting.
    timer(kTag, "ElmeeTmr")->fire();
    EXPECT_EQ(form->quiz().QuestionPos(), pos);
    EXPECT_TRUE(timer(kTag, "WaitTmr")->enabled());
    key(Qt::Key_K);  // still refused while the effect plays
    EXPECT_EQ(form->quiz().QuestionPos(), pos);
    // A poll during the effect changes nothing; only the poll after finish() moves to the next
    // question and stops WaitTmr.
    timer(kTag, "WaitTmr")->fire();
    EXPECT_EQ(form->quiz().QuestionPos(), pos);
    effect().finish();
    timer(kTag, "WaitTmr")->fire();
    EXPECT_EQ(form->quiz().QuestionPos(), pos + 1);
    EXPECT_FALSE(timer(kTag, "WaitTmr")->enabled());
    EXPECT_TRUE(timer(kTag, "TimerTmr")->enabled());
    EXPECT_EQ(field("TimeLbl"), "15");
    EXPECT_FALSE(control(kTag, "Answer1Img")->hasPicture());
}

TEST_F(ElmeeFormTest, OnePlayerTimeOutGivesBlueThePointAndMarksTheRightAnswer) {
    startWith(Qt::Key_Right);
    const int t = form->quiz().rightAnswer();
    ui::Timer* clock = timer(kTag, "TimerTmr");
    // Fifteen ticks take the clock from 15 to 0 without a time-out; the sixteenth, fired below, is
    // the one that ends the question.
    for (int i = 0; i < 15; ++i) clock->fire();
    EXPECT_EQ(field("TimeLbl"), "0");
    EXPECT_FALSE(timer(kTag, "ElmeeTmr")->enabled());
    clock->fire();
    EXPECT_EQ(field("BlueScore"), "1");
    EXPECT_EQ(field("GreenScore"), "0");
    EXPECT_EQ(control(kTag, QString("Answer%1Img").arg(t).toLatin1().constData())->source(), QString("S013#%1").arg(t - 1));
    EXPECT_TRUE(timer(kTag, "ElmeeTmr")->enabled());
}

TEST_F(ElmeeFormTest, TwoPlayerTimeOutCostsBothAndMovesOnAtOnce) {
    startWith(Qt::Key_Left);
    const int pos = form->quiz().QuestionPos();
    ui::Timer* clock = timer(kTag, "TimerTmr");
    // Fifteen ticks to reach 0 and one more for the time-out, which here skips the pause and
    // resets the clock to 15.
    for (int i = 0; i < 16; ++i) clock->fire();
    EXPECT_EQ(field("BlueScore"), "-1");
    EXPECT_EQ(field("GreenScore"), "-1");
    EXPECT_EQ(form->quiz().QuestionPos(), pos + 1);
    EXPECT_FALSE(timer(kTag, "ElmeeTmr")->enabled());
    EXPECT_EQ(field("TimeLbl"), "15");
}

TEST_F(ElmeeFormTest, CtrlNShowsThePanelAgainWithTheChoiceKept) {
    startWith(Qt::Key_Left);
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(form->playerCount().visible());
    EXPECT_EQ(control(kTag, "BackImg")->source(), "own");
    EXPECT_TRUE(form->playerCount().twoPlayers());
    const QString green = field("GreenScore");
    key(Qt::Key_J);  // the panel is up: no answer
    EXPECT_EQ(field("GreenScore"), green);
}

TEST_F(ElmeeFormTest, ClosingDiscardsTheGame) {
    startWith(Qt::Key_Right);
    key(Qt::Key_J);
    key(Qt::Key_Escape);
    // The form is off the stack but still exists, so its fields, timer and player can be read to
    // see that the game was dropped.
    EXPECT_NE(ctx().stack->top(), form);
    EXPECT_EQ(field("GreenScore"), "0");
    EXPECT_FALSE(timer(kTag, "ElmeeTmr")->enabled());
    EXPECT_EQ(form->effectPlayer().mode(), media::Mode::NotReady);
    show(kTag);
    EXPECT_TRUE(form->playerCount().visible());
}

}  // namespace
}  // namespace games
