// The number guessing screen: cards dragged with real pointer events, the deferred drop, the feedback dialog
// after a win, a loss and the time-out.
#include <gtest/gtest.h>

#include <QJsonArray>

#include "games/guess_number_form.h"
#include "title_fixture.h"
#include "ui/input.h"
#include "ui/panel.h"
#include "ui/text_label.h"

namespace games {
namespace {

// Plays the guessing screen with pointer events, from the press on a card to the move over a cell
// that makes the drop. The fixture replaces the drawn secret by a known one, so the faces, grades
// and outcomes can be stated as constants. drag works on card positions, place turns a digit into
// its card, and playRow fills a whole row, whose seventh card triggers the grading. Wins, losses
// and time-outs leave their kind in the shared state and put screen 19 on top of the stack.
constexpr int kTag = 17;
// The cards show these digits sorted: 1, 2, 3, 4, 7, 8, 9. Played in that order as a row, only the
// 8 in column 6 matches.
constexpr std::array<int, 7> kSecret{4, 9, 1, 7, 3, 8, 2};

class GuessNumberFormTest : public app::test::TitleFixture {
protected:
    void SetUp() override {
        TitleFixture::SetUp();
        show(kTag);
        form = static_cast<TGuessNumberForm*>(screen(kTag));
        // Must follow show, which starts a game of its own.
        form->setSecret(kSecret);
    }
    ui::ImageControl* card(int i) { return control(kTag, QString("NumImg%1").arg(i).toLatin1().constData()); }
    ui::ImageControl* cell(int r, int c) {
        return control(kTag, QString("ImageH%1V%2").arg(r).arg(c).toLatin1().constData());
    }
    // Drags card i (1..7) with the pointer and releases it over cell (r, c), then moves onto that cell.
    void drag(int i, int r, int c) {
        ui::ImageControl* piece = card(i);
        const QPoint start(20, 20);
        ui::sendPress(piece, start);
        const QPoint target = cell(r, c)->geometry().topLeft() + QPoint(24, 24);
        // Positions are relative to the piece, and its parent panel is what moves. With the panel
        // at (217, 156) and the grip at (20, 20), the panel has to travel by target - (237, 176)
        // to bring the pointer onto the target.
        const QPoint delta = target - piece->parentWidget()->geometry().topLeft() - start;
        ui::sendMove(piece, start + delta, Qt::LeftButton);
        ui::sendRelease(piece, start);  // the piece moved with the pointer
        // The release alone drops nothing; this move over the cell completes the drop.
        ui::sendMove(cell(r, c), {24, 24});
    }
    // Places digit d of the secret's sorted cards into (r, c).
    void place(int digit, int r, int c) {
        const auto cards = form->game().cards();
        // The digit must be among the cards: for a missing one the search ends at index 7 and asks
        // for a card 8. Digit 7, for example, is at index 4 and gives card 5.
        const int i = static_cast<int>(std::find(cards.begin(), cards.end(), digit) - cards.begin()) + 1;
        drag(i, r, c);
    }
    void playRow(int r, const std::array<int, 7>& digits) {
        for (int c = 1; c <= 7; ++c) place(digits[static_cast<std::size_t>(c - 1)], r, c);
    }
    TGuessNumberForm* form = nullptr;
};

TEST_F(GuessNumberFormTest, ShowStartsAGameWithSortedPlainCards) {
    EXPECT_EQ(control<ui::TextLabel>(kTag, "TimeLabel")->caption(), "100");
    EXPECT_TRUE(timer(kTag, "Timer1")->enabled());
    EXPECT_EQ(card(1)->source(), "S033#18");  // digit 1, plain face 1 + 17
    EXPECT_EQ(card(7)->source(), "S033#26");  // digit 9
    EXPECT_EQ(card(1)->tag(), 1);
}

TEST_F(GuessNumberFormTest, DraggedCardLandsOnTheCellAfterTheRelease) {
    drag(1, 1, 3);
    EXPECT_EQ(cell(1, 3)->tag(), 1);
    EXPECT_EQ(cell(1, 3)->source(), "S033#18");
    EXPECT_EQ(card(1)->source(), "S033#27");  // used face
    EXPECT_FALSE(card(1)->isEnabled());
    EXPECT_EQ(control<ui::Panel>(kTag, "NumPnl1")->pos(), QPoint(217, 156));  // back home
}

TEST_F(GuessNumberFormTest, DropOnAnotherRowOrAFilledCellIsRefused) {
    drag(1, 2, 1);
    EXPECT_EQ(cell(2, 1)->tag(), 0);
    EXPECT_TRUE(card(1)->isEnabled());
    // The refused card is still free, so it can be used again to fill the cell that card 2 is then
    // dropped on.
    drag(1, 1, 1);
    drag(2, 1, 1);
    EXPECT_EQ(cell(1, 1)->tag(), 1);
    EXPECT_TRUE(card(2)->isEnabled());
}

TEST_F(GuessNumberFormTest, ReleaseOverTheBackgroundThenOntoACellDropsNothing) {
    ui::ImageControl* piece = card(3);
    ui::sendPress(piece, {10, 10});
    ui::sendMove(piece, {10, 200}, Qt::LeftButton);
    ui::sendRelease(piece, {10, 200});
    // The first move after the release is over the background and cancels the pending drop, so the
    // later move onto the cell finds nothing to place.
    ui::sendMove(control(kTag, "BackImg"), {5, 5});
    ui::sendMove(cell(1, 1), {24, 24});
    EXPECT_EQ(cell(1, 1)->tag(), 0);
    EXPECT_TRUE(piece->isEnabled());
}

TEST_F(GuessNumberFormTest, MovingOverACardWithoutPressingArmsNoDrop) {
    ui::sendMove(card(2), {5, 5});
    ui::sendMove(cell(1, 1), {24, 24});
    EXPECT_EQ(cell(1, 1)->tag(), 0);
}

TEST_F(GuessNumberFormTest, FailedRowMarksCellsAndGivesTheCardsBack) {
    playRow(1, {1, 2, 3, 4, 7, 8, 9});
    EXPECT_EQ(cell(1, 6)->source(), "S033#7");   // 8 in place: right face 8 - 1
    EXPECT_EQ(cell(1, 1)->source(), "S033#9");   // 1 out of place: wrong face 1 + 8
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(card(i)->isEnabled()) << i;
    EXPECT_EQ(form->fields()["AttemptRow"].toInt(), 2);
    EXPECT_EQ(ctx().stack->top(), form);
}

TEST_F(GuessNumberFormTest, WinInTheFifthRowIsKindThreeAndStopsTheClock) {
    for (int r = 1; r <= 4; ++r) playRow(r, {1, 2, 3, 4, 7, 8, 9});
    // One tick between the rows: the caption of 99 at the end shows that neither a failed row nor
    // the win resets the clock.
    timer(kTag, "Timer1")->fire();
    playRow(5, kSecret);
    EXPECT_EQ(ctx().state.FeedbackKind, 3);
    EXPECT_EQ(ctx().stack->top(), screen(19));
    EXPECT_FALSE(timer(kTag, "Timer1")->enabled());
    EXPECT_EQ(control<ui::TextLabel>(kTag, "TimeLabel")->caption(), "99");  // the clock ran across the rows
}

TEST_F(GuessNumberFormTest, FifthFailedRowLosesWithKindOne) {
    for (int r = 1; r <= 5; ++r) playRow(r, {1, 2, 3, 4, 7, 8, 9});
    EXPECT_EQ(ctx().state.FeedbackKind, 1);
    EXPECT_EQ(ctx().stack->top(), screen(19));
    for (int i = 1; i <= 7; ++i) EXPECT_FALSE(card(i)->isEnabled()) << i;
}

TEST_F(GuessNumberFormTest, TimeUpShakesShowsKindTwoAndStartsANewGameAfterTheDialog) {
    const QPoint home = form->pos();
    // Leaves a filled cell behind, so that finding it empty after the dialog proves that a new
    // game was started.
    place(1, 1, 3);
    ui::Timer* t = timer(kTag, "Timer1");
    for (int i = 0; i < 100; ++i) t->fire();
    // The shake ends on even coordinates. Clearing the lowest bit gives the expected place, the
    // same as home if both were even already.
    EXPECT_EQ(form->pos(), QPoint(home.x() & ~1, home.y() & ~1));
    EXPECT_EQ(ctx().state.FeedbackKind, 2);
    EXPECT_EQ(ctx().stack->top(), screen(19));
    // Showing the dialog does not block, so the test closes it itself; the new game starts only
    // then.
    screen(19)->Close();
    EXPECT_EQ(ctx().stack->top(), form);
    EXPECT_EQ(control<ui::TextLabel>(kTag, "TimeLabel")->caption(), "100");
    EXPECT_EQ(cell(1, 3)->tag(), 0);
    EXPECT_TRUE(t->enabled());
}

TEST_F(GuessNumberFormTest, CtrlNAndTheNewGameButtonStartOver) {
    place(1, 1, 1);
    ui::sendKey(form, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(cell(1, 1)->tag(), 0);
    // The new game has drawn its own secret, which need not contain 1, so the digit is taken from
    // the current cards.
    place(form->game().cards()[0], 1, 1);
    ui::ImageControl* label = control(kTag, "NewGameLabel");
    ui::sendMove(label, {5, 5});
    EXPECT_EQ(control(kTag, "NewGameImage")->source(), "S034#1");
    ui::sendClick(label, {5, 5});
    EXPECT_EQ(cell(1, 1)->tag(), 0);
    // The pointer is still on the label after the click, and the picture keeps its hover frame.
    EXPECT_EQ(control(kTag, "NewGameImage")->source(), "S034#1");
}

}  // namespace
}  // namespace games
