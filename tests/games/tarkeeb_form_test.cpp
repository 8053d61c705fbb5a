// The picture puzzle screen with real pointer events: dragging from the spare and within the grid, the
// deferred drop, the ends of a game (won, lost, time up) and what each leaves on the screen, the spare's keys
// and wheel.
#include <gtest/gtest.h>

#include "games/tarkeeb_form.h"
#include "title_fixture.h"
#include "ui/input.h"
#include "ui/panel.h"
#include "ui/text_label.h"

namespace games {
namespace {

// The numbers under which the fixture finds the puzzle screen and the dialog that comes up when a
// game ends.
constexpr int kTag = 15;
constexpr int kDialog = 19;

// Starts each test on a freshly dealt game and plays it through pointer, key and timer events. The
// tests read the outcome both from the board, which holds the rules, and from the controls, so a
// screen that no longer follows its board is noticed.
class TarkeebFormTest : public app::test::TitleFixture {
  protected:
    void SetUp() override {
        TitleFixture::SetUp();
        // The seed has to be set before show(), because showing the screen already deals the first
        // game.
        ctx().random.seed(3);
        show(kTag);
        form = static_cast<TTarkeebForm*>(screen(kTag));
    }
    ui::ImageControl* cell(int n) { return control(kTag, QString("Image%1").arg(n).toLatin1().constData()); }
    ui::ImageControl* spare() { return control(kTag, "ChangeImage"); }
    // Drags the piece (the spare or a cell) with the pointer onto cell n, releases it, then moves onto the
    // cell.
    void drag(ui::ImageControl* piece, int n) {
        const QPoint start(30, 30);
        ui::sendPress(piece, start);
        const QPoint target = cell(n)->mapTo(form, QPoint(40, 40));
        // The event position is in the piece's own coordinates, so it is the grabbed point plus
        // the distance to travel on the form. A piece grabbed at form point (100, 100) and taken
        // to (300, 250) gets (30, 30) + (200, 150) = (230, 180).
        ui::sendMove(piece, start + target - piece->mapTo(form, start), Qt::LeftButton);
        // The piece has followed the pointer by now, so the grabbed point is under the pointer
        // again and the release uses the starting position.
        ui::sendRelease(piece, start);
        // The release only arms the drop; this move over the cell carries it out.
        ui::sendMove(cell(n), {40, 40});
    }
    // Places the tile on the spare into the cell `cellOf` gives for it.
    void placeSpare(const std::function<int(int)>& cellOf) {
        // The tile is read before the drag begins, since a successful drop already puts the next
        // tile on the spare.
        drag(spare(), cellOf(form->board().spareTile()));
    }
    QString caption(const char* name) {
        return QString::fromLatin1(control<ui::TextLabel>(kTag, name)->caption());
    }
    bool dialogUp() { return ctx().stack->top() == screen(kDialog); }

    TTarkeebForm* form = nullptr;
};

TEST_F(TarkeebFormTest, ShowStartsAGameWithTheFirstTileOnTheSpare) {
    EXPECT_EQ(caption("TimeLabel"), "5:0");
    EXPECT_EQ(caption("MoveLabel"), "0");
    EXPECT_TRUE(timer(kTag, "Timer1")->enabled());
    EXPECT_TRUE(spare()->hasPicture());
    // The spare is told apart by tag -1, while a cell's tag is the number of its tile, or 0 when
    // empty.
    EXPECT_EQ(spare()->tag(), -1);
    for (int n = 1; n <= 25; ++n)
        EXPECT_FALSE(cell(n)->hasPicture()) << n;
    EXPECT_FALSE(control(kTag, "ShowLabel")->isEnabled());
    EXPECT_FALSE(control(kTag, "ShowBackgroundImage")->isVisible());
    EXPECT_TRUE(control<ui::Panel>(kTag, "Panel25")->isVisible());
    // Cell 5 closes the first row, so it gives up a pixel for the grid line below it but none on
    // its right.
    EXPECT_EQ(control<ui::Panel>(kTag, "Panel5")->size(), QSize(80, 79));
    EXPECT_EQ(control(kTag, "PreviewImage")->source(), form->fields()["Picture"].toString());
    EXPECT_EQ(ctx().state.ScreenHistory.back(), kTag);
}

TEST_F(TarkeebFormTest, DraggedSpareLandsOnTheCellAfterTheReleaseAndTheSpareMovesOn) {
    const int first = form->board().spareTile();
    // Nothing is placed yet, so the second entry of the order is the one the spare moves on to.
    const int second = form->board().TileOrder()[1];
    drag(spare(), 9);
    EXPECT_EQ(cell(9)->tag(), first);
    EXPECT_TRUE(cell(9)->hasPicture());
    EXPECT_EQ(form->board().spareTile(), second);
    EXPECT_EQ(caption("MoveLabel"), "1");
    EXPECT_EQ(control<ui::Panel>(kTag, "ChangePanel")->pos(), QPoint(603, 447)) << "the spare went home";
    // A tile moves within the grid onto an empty cell; its old cell is empty again.
    drag(cell(9), 10);
    EXPECT_EQ(cell(10)->tag(), first);
    EXPECT_EQ(cell(9)->tag(), 0);
    EXPECT_FALSE(cell(9)->hasPicture());
    EXPECT_EQ(caption("MoveLabel"), "2");
}

TEST_F(TarkeebFormTest, DropsOntoOccupiedCellsChangeNothing) {
    drag(spare(), 1);
    drag(spare(), 2);
    const int onSpare = form->board().spareTile();
    const int in1 = cell(1)->tag(), in2 = cell(2)->tag();
    // Tries the occupied cell from both kinds of source, the spare and another cell. Neither may
    // count as a move.
    drag(spare(), 1);
    drag(cell(2), 1);
    EXPECT_EQ(form->board().spareTile(), onSpare);
    EXPECT_EQ(cell(1)->tag(), in1);
    EXPECT_EQ(cell(2)->tag(), in2);
    EXPECT_EQ(caption("MoveLabel"), "2");
}

TEST_F(TarkeebFormTest, ReleaseOverTheBackgroundThenOntoACellDropsNothing) {
    ui::sendPress(spare(), {10, 10});
    ui::sendMove(spare(), {-300, 10}, Qt::LeftButton);
    ui::sendRelease(spare(), {10, 10});
    // Passing over the background between the release and the cell must cancel the armed drop.
    // Without this step the sequence would be that of a normal drag.
    ui::sendMove(control(kTag, "BackImg"), {5, 5});
    ui::sendMove(cell(1), {20, 20});
    EXPECT_EQ(cell(1)->tag(), 0);
    // Hovering over the spare without pressing it arms nothing either.
    ui::sendMove(spare(), {5, 5});
    ui::sendMove(cell(1), {20, 20});
    EXPECT_EQ(cell(1)->tag(), 0);
}

TEST_F(TarkeebFormTest, SolvedGridShowsThePictureWithoutLinesAndKindZero) {
    for (int i = 0; i < 25; ++i)
        placeSpare([](int t) { return t; });
    EXPECT_TRUE(dialogUp());
    // The kind tells the dialog how the game ended: 0 for solved, 1 for a full grid with tiles out
    // of place, 2 for time up.
    EXPECT_EQ(ctx().state.FeedbackKind, 0);
    EXPECT_FALSE(timer(kTag, "Timer1")->enabled());
    // The corner cells stand for the whole grid. With lines showing their sizes differ, such as 79
    // by 79 for cell 1, and once solved they must all be 80 by 80.
    for (int n : {1, 5, 21, 25}) {
        EXPECT_EQ(control<ui::Panel>(kTag, QString("Panel%1").arg(n).toLatin1().constData())->size(),
                  QSize(80, 80));
        EXPECT_EQ(cell(n)->size(), QSize(80, 80));
        EXPECT_FALSE(cell(n)->isEnabled());
    }
    EXPECT_FALSE(spare()->hasPicture());
    // After a win there is no solution left to offer, so closing the dialog leaves the show button
    // off, unlike after a loss.
    screen(kDialog)->Close();
    EXPECT_FALSE(control(kTag, "ShowLabel")->isEnabled());
    EXPECT_FALSE(control(kTag, "ShowBackgroundImage")->isVisible());
}

TEST_F(TarkeebFormTest, LastCellFilledWrongLosesAtOnceAndOffersTheSolution) {
    // Tiles 1 and 2 go into each other's cells; the rest in place.
    for (int i = 0; i < 25; ++i)
        placeSpare([](int t) { return t == 1 ? 2 : t == 2 ? 1 : t; });
    EXPECT_TRUE(dialogUp());
    EXPECT_EQ(ctx().state.FeedbackKind, 1);
    EXPECT_FALSE(cell(1)->isEnabled());
    EXPECT_FALSE(spare()->isEnabled());
    EXPECT_FALSE(control(kTag, "ShowLabel")->isEnabled()) << "the show button comes after the dialog";
    screen(kDialog)->Close();
    EXPECT_TRUE(control(kTag, "ShowLabel")->isEnabled());
    EXPECT_TRUE(control(kTag, "ShowBackgroundImage")->isVisible());
    // Closing the dialog only offers the solution. The grid lines stay until the show button is
    // clicked.
    EXPECT_EQ(cell(1)->size(), QSize(79, 79));
    ui::sendClick(control(kTag, "ShowLabel"), {10, 10});
    EXPECT_EQ(cell(1)->size(), QSize(80, 80));
    EXPECT_EQ(cell(1)->tag(), 2) << "showing the solution leaves the tags as placed";
}

TEST_F(TarkeebFormTest, TimeIsUpAtThe301stTickAfterAShake) {
    // Puts a tile into the grid, so that the end of the game is checked on a filled cell as well
    // as on the spare.
    drag(spare(), 4);
    ui::Timer* t = timer(kTag, "Timer1");
    t->fire();
    EXPECT_EQ(caption("TimeLabel"), "5:0");
    // The first tick shows the full 300, so tick i shows 301 - i. Tick 300 shows 1 with the game
    // still open, and tick 301 shows 0 and ends it.
    for (int i = 2; i <= 300; ++i)
        t->fire();
    EXPECT_EQ(caption("TimeLabel"), "1");
    EXPECT_FALSE(dialogUp());
    const QPoint home = form->pos();
    t->fire();
    EXPECT_EQ(caption("TimeLabel"), "0");
    EXPECT_TRUE(dialogUp());
    EXPECT_EQ(ctx().state.FeedbackKind, 2);
    // Clearing the lowest bit rounds each coordinate down to an even number: 101 becomes 100 and
    // 100 stays. The form may therefore rest one pixel from where it began.
    EXPECT_EQ(form->pos(), QPoint(home.x() & ~1, home.y() & ~1)) << "the shake ran and ended in place";
    EXPECT_FALSE(t->enabled());
    EXPECT_FALSE(spare()->hasPicture());
    EXPECT_FALSE(cell(4)->isEnabled());
    screen(kDialog)->Close();
    EXPECT_TRUE(control(kTag, "ShowLabel")->isEnabled());
}

TEST_F(TarkeebFormTest, TimeRunningOutWhileAPieceIsHeldSendsItHome) {
    ui::sendPress(spare(), {30, 30});
    ui::sendMove(spare(), {-200, -100}, Qt::LeftButton);
    // Makes sure the piece has really left home, or the same check after the time-out would prove
    // nothing.
    ASSERT_NE(control<ui::Panel>(kTag, "ChangePanel")->pos(), QPoint(603, 447));
    // Counting from 0 to 300 gives the 301 ticks that end the game.
    for (int i = 0; i <= 300; ++i)
        timer(kTag, "Timer1")->fire();
    EXPECT_EQ(control<ui::Panel>(kTag, "ChangePanel")->pos(), QPoint(603, 447));
    screen(kDialog)->Close();
    // The held piece was never released, and moving over a cell now must not place it.
    ui::sendMove(cell(1), {20, 20});
    EXPECT_EQ(cell(1)->tag(), 0);
}

TEST_F(TarkeebFormTest, ArrowsAndWheelStepTheSpare) {
    // No tile is placed in this test, so each step moves exactly one entry along this order.
    const std::vector<int> order = form->board().TileOrder();
    ui::sendKey(form, Qt::Key_Right);
    EXPECT_EQ(form->board().spareTile(), order[1]);
    ui::sendWheel(control(kTag, "BackImg"), {400, 300}, -1); // down: next
    EXPECT_EQ(form->board().spareTile(), order[2]);
    ui::sendWheel(spare(), {10, 10}, 1); // up: previous
    EXPECT_EQ(form->board().spareTile(), order[1]);
    ui::sendKey(form, Qt::Key_Left);
    ui::sendKey(form, Qt::Key_Left);
    // The spare stood at index 1, so two steps back pass index 0 and wrap to the last entry, 24.
    EXPECT_EQ(form->board().spareTile(), order[24]);
    ui::ImageControl* next = control(kTag, "NextLabel");
    ui::sendMove(next, {5, 5});
    EXPECT_EQ(control(kTag, "NextImage")->source(), "S030#1");
    // The step forward from the last entry wraps to the first.
    ui::sendClick(next, {5, 5});
    EXPECT_EQ(form->board().spareTile(), order[0]);
}

TEST_F(TarkeebFormTest, NewGameTakesTheNextPictureAndClosingResetsTheClockText) {
    const QString first = form->fields()["Picture"].toString();
    drag(spare(), 1);
    timer(kTag, "Timer1")->fire();
    // One tick would still show 5:0. The second changes the text, so the reset on closing can be
    // seen.
    timer(kTag, "Timer1")->fire();
    ui::sendKey(form, Qt::Key_N, Qt::ControlModifier);
    // The new game must differ in its picture and also clear what the lines above changed: the
    // placed tile, the move count and the clock.
    EXPECT_NE(form->fields()["Picture"].toString(), first);
    EXPECT_EQ(cell(1)->tag(), 0);
    EXPECT_EQ(caption("MoveLabel"), "0");
    EXPECT_EQ(form->board().Seconds(), 300);
    form->Close();
    EXPECT_EQ(caption("TimeLabel"), "5:0");
    EXPECT_FALSE(control<ui::Panel>(kTag, "Panel1")->isVisible());
    EXPECT_FALSE(timer(kTag, "Timer1")->enabled());
}

} // namespace
} // namespace games
