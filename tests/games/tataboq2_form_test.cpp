// The matching game screen with real pointer events: the set and background from the menu's choice, matched
// cards merged with the mark, the wrong pair's wait, grading and the time-out, each followed by a new game.
#include <gtest/gtest.h>

#include <QJsonArray>

#include "games/card_pictures.h"
#include "games/layout/tataboq2_form_layout.h"
#include "games/tataboq2_form.h"
#include "media/player.h"
#include "title_fixture.h"
#include "ui/input.h"
#include "ui/text_label.h"

namespace games {
namespace {

// Screen numbers passed to the fixture's show, screen, control and timer helpers: 13 is the game
// under test, 19 the dialog that comes up when a game is finished or the time runs out.
constexpr int kTag = 13;
constexpr int kDialog = 19;

// The deal is shuffled, so the tests name cards by the piece they carry and let cardOf look up
// where it lies. Timers are driven by calling fire() by hand, so no test waits for real seconds.
class Tataboq2FormTest : public app::test::TitleFixture {
  protected:
    void SetUp() override {
        TitleFixture::SetUp();
        show(12); // the matching menu beneath, as the game is always opened from it
        // Copied before the game opens, so that a test can compare the history after opening and
        // after closing with what the menu left.
        menuHistory = ctx().state.ScreenHistory;
        // Both choices must stand before show(kTag), which picks the pictures from them: set 4
        // gives S074 and background 2 gives S070.
        ctx().state.Selection = 4;
        ctx().state.BackVariant = 2;
        // A fixed seed before the show makes the first deal, and those after it, the same on each
        // run.
        ctx().random.seed(12);
        show(kTag);
        form = static_cast<TTataboq2Form*>(screen(kTag));
    }
    // Cards count from 1 to 16, matching the control names Image1 to Image16.
    ui::ImageControl* card(int t) { return control(kTag, QString("Image%1").arg(t).toLatin1().constData()); }
    void press(int t) {
        ui::sendPress(card(t), {20, 20});
        ui::sendRelease(card(t), {20, 20});
    }
    // Searches the current deal, so a result is good only until the next deal. It returns 0 when
    // no card carries the piece, which is no card number.
    int cardOf(int piece) {
        for (int t = 1; t <= 16; ++t)
            if (form->cards().piece(t) == piece)
                return t;
        return 0;
    }
    // Pair m is made of pieces 2m-1 and 2m: for m = 3 these are pieces 5 and 6, wherever they lie.
    void matchPair(int m) {
        press(cardOf(2 * m - 1));
        press(cardOf(2 * m));
    }
    QString clock() { return QString::fromLatin1(control<ui::TextLabel>(kTag, "TimeLbl")->caption()); }
    bool dialogUp() { return ctx().stack->top() == screen(kDialog); }

    TTataboq2Form* form = nullptr;
    std::vector<int> menuHistory;
};

TEST_F(Tataboq2FormTest, ShowUsesTheChosenSetAndBackgroundAndStaysOffTheHistory) {
    EXPECT_EQ(control(kTag, "BackImg")->source(), "S070");
    EXPECT_EQ(control(kTag, "AllImg")->source(), "S074");
    EXPECT_EQ(control(kTag, "TitleImg")->source(), "S016#3");
    EXPECT_EQ(clock(), "100");
    EXPECT_TRUE(timer(kTag, "TimerTmr")->enabled());
    for (int t = 1; t <= 16; ++t)
        EXPECT_FALSE(card(t)->hasPicture()) << t;
    // Makes sure the saved history really ends with the menu, so the comparison below is not one
    // of two empty lists.
    EXPECT_EQ(menuHistory.back(), 12);
    EXPECT_EQ(ctx().state.ScreenHistory, menuHistory);
    // A pointer move without a press is enough to switch the button to its second picture.
    ui::sendMove(control(kTag, "NewGameImg"), {5, 5});
    EXPECT_EQ(control(kTag, "NewGameImg")->source(), "S017#2");
    form->Close();
    EXPECT_EQ(ctx().state.ScreenHistory, menuHistory);
    EXPECT_EQ(ctx().stack->top(), screen(12));
}

TEST_F(Tataboq2FormTest, MatchedCardsShowTheirPieceMergedWithTheInvertedMark) {
    // Pieces 5 and 6 are pair 3, so the second press is a match.
    const int a = cardOf(5), b = cardOf(6);
    press(a);
    ASSERT_TRUE(card(a)->hasPicture());
    // Kept from before the match, since the second press replaces the card's picture with the
    // merged one.
    const QImage faceUp = card(a)->picture();
    // The piece is the part of the set picture under card 5's place.
    const QRect piece5 = layout::TTataboq2Form::card(5);
    const QImage set = control(kTag, "AllImg")->picture();
    // Card places and AllImg are both given in form coordinates. Subtracting AllImg's corner turns
    // the place of card 5 into a position inside the set picture, and (40, 30) is the same inner
    // point read from the card.
    const QPoint inSet = piece5.topLeft() - layout::TTataboq2Form::AllImg.topLeft() + QPoint(40, 30);
    EXPECT_EQ(faceUp.pixel(40, 30), set.pixel(inSet));
    press(b);
    const QImage mark = matchedOverlay();
    for (const QPoint p : {QPoint(3, 62), QPoint(81, 62), QPoint(130, 100), QPoint(0, 0)}) {
        const QRgb c = faceUp.pixel(p), o = mark.pixel(p);
        // A white mark pixel inverts to 0 and leaves the piece as it was, while a black one
        // inverts to all ones and gives white: 0x204060 stays 0x204060 or becomes 0xFFFFFF. The
        // mask leaves alpha out of the comparison.
        EXPECT_EQ(card(a)->picture().pixel(p) & 0xFFFFFF, (c | ~o) & 0xFFFFFF) << p.x() << "," << p.y();
    }
    EXPECT_FALSE(card(a)->isEnabled());
    EXPECT_FALSE(card(b)->isEnabled());
    media::Player* effect = ctx().media->player("TTataboq2Form.EffectMP");
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->fileName().endsWith("935.dat"));
    EXPECT_EQ(effect->mode(), media::Mode::Playing);
}

TEST_F(Tataboq2FormTest, WrongPairTurnsBackAfterTheWaitOrAtTheNextPress) {
    // Pieces 1, 4 and 7 come from pairs 1, 2 and 4, so no two of them match.
    const int a = cardOf(1), b = cardOf(4), c = cardOf(7);
    press(a);
    press(b);
    EXPECT_TRUE(timer(kTag, "SleepTmr")->enabled());
    press(c); // cut short: the pair goes down, c opens a new pair
    EXPECT_FALSE(card(a)->hasPicture());
    EXPECT_FALSE(card(b)->hasPicture());
    EXPECT_TRUE(card(c)->hasPicture());
    EXPECT_FALSE(timer(kTag, "SleepTmr")->enabled());
    // Piece 2 does not belong to piece 7, so this makes a second wrong pair and starts the wait
    // again.
    press(cardOf(2));
    EXPECT_TRUE(timer(kTag, "SleepTmr")->enabled());
    // Pressing a card of the showing pair is no turn and does not cut the wait.
    press(c);
    EXPECT_TRUE(timer(kTag, "SleepTmr")->enabled());
    // While the clock is stopped the wait does nothing and goes on.
    timer(kTag, "TimerTmr")->stop();
    timer(kTag, "SleepTmr")->fire();
    EXPECT_TRUE(card(c)->hasPicture());
    EXPECT_TRUE(timer(kTag, "SleepTmr")->enabled());
    // The wait acts only while the game clock runs, so the clock has to be started before the next
    // fire can turn the pair down.
    timer(kTag, "TimerTmr")->start();
    timer(kTag, "SleepTmr")->fire();
    EXPECT_FALSE(card(c)->hasPicture());
    EXPECT_FALSE(card(cardOf(2))->hasPicture());
    EXPECT_FALSE(timer(kTag, "SleepTmr")->enabled());
}

TEST_F(Tataboq2FormTest, AWrongPairLeftFromTheGameBeforeNeverTurnsDownTheNewDeal) {
    press(cardOf(1));
    press(cardOf(4));
    ui::sendKey(form, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(timer(kTag, "SleepTmr")->enabled());
    // This is card place 5, not piece 5: after the new deal any face-down card will do to open a
    // pair.
    press(5);
    // Fired by hand although the timer is off, like a tick that arrives late. It must leave the
    // newly opened card alone.
    timer(kTag, "SleepTmr")->fire();
    EXPECT_TRUE(card(5)->hasPicture());
    EXPECT_TRUE(form->cards().PairOpen());
}

// The number of clock ticks before the game is finished, and the FeedbackKind expected for the
// time left.
struct GradeCase {
    int ticks;
    int kind;
};

class Grading : public Tataboq2FormTest, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(Grading, FinishedGameIsGradedBySecondsLeftThenANewGameStarts) {
    for (int i = 0; i < GetParam().ticks; ++i)
        timer(kTag, "TimerTmr")->fire();
    // Taken before the cards are played, because closing the dialog replaces the order with a new
    // deal.
    const QJsonArray dealt = form->fields()["PieceOrder"].toArray();
    for (int m = 1; m <= 8; ++m)
        matchPair(m);
    EXPECT_TRUE(dialogUp());
    EXPECT_EQ(ctx().state.FeedbackKind, GetParam().kind);
    EXPECT_FALSE(timer(kTag, "TimerTmr")->enabled());
    screen(kDialog)->Close();
    EXPECT_EQ(clock(), "100");
    EXPECT_TRUE(timer(kTag, "TimerTmr")->enabled());
    for (int t = 1; t <= 16; ++t) {
        EXPECT_FALSE(card(t)->hasPicture()) << t;
        EXPECT_TRUE(card(t)->isEnabled()) << t;
    }
    EXPECT_NE(form->fields()["PieceOrder"].toArray(), dealt);
}

// Seconds left are 100 minus the ticks, so the cases sit on the grade borders: 30 ticks leave 70
// for kind 6, 31 leave 69 for kind 5, 75 leave 25 for kind 4 and 76 leave 24 for kind 3.
INSTANTIATE_TEST_SUITE_P(SecondsLeft, Grading,
                         ::testing::Values(GradeCase{0, 6}, GradeCase{30, 6}, GradeCase{31, 5},
                                           GradeCase{51, 4}, GradeCase{75, 4}, GradeCase{76, 3}));

TEST_F(Tataboq2FormTest, TimeUpAfterAHundredSecondsShakesShowsKindTwoAndDealsAgain) {
    // One pair is matched first, so that the new deal has face-up, disabled cards to reset.
    matchPair(1);
    ui::Timer* t = timer(kTag, "TimerTmr");
    // Ticks 1 to 99 leave one second. The hundredth tick, fired separately below, is the one that
    // ends the game.
    for (int i = 1; i < 100; ++i)
        t->fire();
    EXPECT_EQ(clock(), "1");
    EXPECT_FALSE(dialogUp());
    t->fire();
    EXPECT_TRUE(dialogUp());
    EXPECT_EQ(ctx().state.FeedbackKind, 2);
    screen(kDialog)->Close();
    EXPECT_EQ(clock(), "100");
    EXPECT_FALSE(card(cardOf(1))->hasPicture());
    EXPECT_TRUE(card(cardOf(1))->isEnabled());
}

TEST_F(Tataboq2FormTest, CtrlNDealsAgainAndEachShowingDealsAfresh) {
    matchPair(3);
    ui::sendKey(form, Qt::Key_N, Qt::ControlModifier);
    for (int t = 1; t <= 16; ++t)
        EXPECT_FALSE(card(t)->hasPicture()) << t;
    const QJsonArray first = form->fields()["PieceOrder"].toArray();
    // The form pointer is used again after this Close and the next show, so the test relies on the
    // screen object living on between showings.
    form->Close();
    ctx().state.Selection = 9;
    ctx().state.BackVariant = 0;
    show(kTag);
    EXPECT_EQ(control(kTag, "AllImg")->source(), "S079");
    EXPECT_EQ(control(kTag, "BackImg")->source(), "S068");
    EXPECT_NE(form->fields()["PieceOrder"].toArray(), first);
}

} // namespace
} // namespace games
