// The ordering puzzle screen with real pointer events and keys: the selection outline, swaps, the radio
// pair's rules, the hard mode's slides on key release, the solved picture and the easy mode's time-out.
#include <gtest/gtest.h>

#include "games/tartib_form.h"
#include "title_fixture.h"
#include "ui/input.h"
#include "ui/shape.h"
#include "ui/text_label.h"

#include <QApplication>
#include <QKeyEvent>

namespace games {
namespace {

constexpr int kTag = 16;
constexpr int kDialog = 19;

// Starts each test on a freshly dealt easy game and works it through clicks, radio presses, key
// releases and timer ticks. Results are read from the board, from the controls and from fields(),
// whose snapshots let a test compare the state before and after a step.
class TartibFormTest : public app::test::TitleFixture {
  protected:
    void SetUp() override {
        TitleFixture::SetUp();
        // Seeding must come before show(), which deals the first arrangement.
        ctx().random.seed(8);
        show(kTag);
        form = static_cast<TTartibForm*>(screen(kTag));
    }
    ui::ImageControl* cell(int n) { return control(kTag, QString("Image%1").arg(n).toLatin1().constData()); }
    void clickCell(int n) { ui::sendClick(cell(n), {30, 30}); }
    // The cell holding tile k.
    int cellOf(int k) {
        for (int n = 1; n <= 25; ++n)
            if (form->board().cell(n) == k)
                return n;
        // 0 is no cell number, so it cannot be mistaken for a find.
        return 0;
    }
    // Moves onto a radio label and presses it (the pointer arrives from the background, as a hand would).
    void pressRadio(const char* label) {
        // Leaving for the background first ends any earlier hover, so the label sees the pointer
        // arrive anew.
        ui::sendMove(control(kTag, "BackImg"), {700, 450});
        ui::sendMove(control(kTag, label), {5, 5});
        ui::sendPress(control(kTag, label), {5, 5});
        ui::sendRelease(control(kTag, label), {5, 5});
    }
    void keyUp(int key) {
        QKeyEvent e(QEvent::KeyRelease, key, Qt::NoModifier);
        // sendEvent delivers the event before it returns and does not take ownership, so an event
        // on the stack is fine here. Only the release is sent, since that is what slides a tile.
        QApplication::sendEvent(form, &e);
    }
    QString caption(const char* name) {
        return QString::fromLatin1(control<ui::TextLabel>(kTag, name)->caption());
    }
    bool dialogUp() { return ctx().stack->top() == screen(kDialog); }

    TTartibForm* form = nullptr;
};

TEST_F(TartibFormTest, ShowDealsEveryTileInEasyMode) {
    EXPECT_EQ(form->fields()["Mode"].toString(), "easy");
    // Frame 0 is the mark of the chosen mode, which also has tag 1. Frame 1 is the ring shown
    // while hovering over the other mode.
    EXPECT_EQ(control(kTag, "EasyImage")->source(), "S032#0");
    EXPECT_EQ(control(kTag, "EasyImage")->tag(), 1);
    EXPECT_FALSE(control(kTag, "HardImage")->hasPicture());
    for (int n = 1; n <= 25; ++n) {
        EXPECT_TRUE(cell(n)->hasPicture()) << n;
        EXPECT_EQ(cell(n)->tag(), form->board().cell(n));
    }
    EXPECT_EQ(cell(1)->size(), QSize(79, 79));
    EXPECT_EQ(caption("TimeLabel"), "5:0");
    EXPECT_TRUE(timer(kTag, "Timer1")->enabled());
}

TEST_F(TartibFormTest, SelectionOutlineFramesTheCellAndASecondClickDeselects) {
    auto* shape = control<ui::Shape>(kTag, "Shape1");
    clickCell(7);
    EXPECT_TRUE(shape->isVisible());
    EXPECT_EQ(shape->geometry(), cell(7)->geometry());
    clickCell(7);
    EXPECT_FALSE(shape->isVisible());
    EXPECT_EQ(caption("MoveLabel"), "0");
    // Both tags are read before the clicks, because the swap exchanges them.
    const int a = cell(3)->tag(), b = cell(12)->tag();
    clickCell(3);
    // Cells 3 and 12 do not touch: in easy mode any two tiles may be swapped.
    clickCell(12);
    EXPECT_EQ(cell(3)->tag(), b);
    EXPECT_EQ(cell(12)->tag(), a);
    EXPECT_FALSE(shape->isVisible());
    EXPECT_EQ(caption("MoveLabel"), "1");
}

TEST_F(TartibFormTest, SwappingEveryTileHomeSolvesWithKindZero) {
    // Each pass brings tile n home with one swap. Cells below n already hold their own tiles and
    // are not touched again, so 24 swaps are enough. With tile 1 in cell 9, the first pass clicks
    // 9 and then 1.
    for (int n = 1; n <= 25; ++n) {
        // A tile already home must be skipped, as two clicks on the same cell would only select
        // and deselect it.
        if (form->board().cell(n) == n)
            continue;
        clickCell(cellOf(n));
        clickCell(n);
    }
    EXPECT_TRUE(dialogUp());
    EXPECT_EQ(ctx().state.FeedbackKind, 0);
    EXPECT_FALSE(timer(kTag, "Timer1")->enabled());
    EXPECT_EQ(cell(1)->size(), QSize(80, 80));
    EXPECT_FALSE(cell(1)->isEnabled());
}

TEST_F(TartibFormTest, PressingTheCurrentModeKeepsTheGameTheOtherRestartsTheSamePicture) {
    const QJsonObject before = form->fields();
    // A selected tile makes a restart visible, since a new deal would drop the selection.
    clickCell(4);
    pressRadio("EasyLabel");
    EXPECT_EQ(form->fields()["Arrangement"], before["Arrangement"]);
    EXPECT_EQ(form->board().SelectedTile(), cell(4)->tag()) << "the game goes on untouched";
    EXPECT_EQ(control(kTag, "EasyImage")->source(), "S032#0");

    pressRadio("HardLabel");
    const QJsonObject after = form->fields();
    EXPECT_EQ(after["Mode"].toString(), "hard");
    // Changing the mode deals the same picture again in a new arrangement, with the moves and the
    // clock back at 0.
    EXPECT_EQ(after["Picture"], before["Picture"]);
    EXPECT_NE(after["Arrangement"], before["Arrangement"]);
    EXPECT_EQ(control(kTag, "HardImage")->source(), "S032#0");
    EXPECT_EQ(control(kTag, "HardImage")->tag(), 1);
    EXPECT_FALSE(control(kTag, "EasyImage")->hasPicture());
    EXPECT_EQ(control(kTag, "EasyImage")->tag(), 0);
    EXPECT_FALSE(control<ui::Shape>(kTag, "Shape1")->isVisible());
    const int blank = form->board().Blank();
    // The hard mode empties either the first or the last cell, so everything below has to hold for
    // both corners.
    EXPECT_TRUE(blank == 1 || blank == 25);
    EXPECT_FALSE(cell(blank)->hasPicture());
    // The empty cell keeps the number of its own missing tile as its tag, so the missing picture
    // is what marks it as empty, not a tag of 0.
    EXPECT_EQ(cell(blank)->tag(), blank);
    EXPECT_EQ(caption("MoveLabel"), "0");
    EXPECT_EQ(form->board().Seconds(), 0);

    // Hovering the chosen mode's ring offers nothing; the other one shows its ring.
    pressRadio("HardLabel");
    // Pressing the mode already chosen must not deal again, in hard mode as in easy mode.
    EXPECT_EQ(form->fields()["Arrangement"], after["Arrangement"]);
    ui::sendMove(control(kTag, "BackImg"), {700, 450});
    ui::sendMove(control(kTag, "EasyLabel"), {5, 5});
    EXPECT_EQ(control(kTag, "EasyImage")->source(), "S032#1");
    EXPECT_TRUE(form->fields()["OfferedChoice"].toBool());
    ui::sendMove(control(kTag, "BackImg"), {700, 450});
    EXPECT_FALSE(control(kTag, "EasyImage")->hasPicture()) << "the hover ring goes with the pointer";
    EXPECT_EQ(control(kTag, "HardImage")->source(), "S032#0") << "the mark stays";
}

TEST_F(TartibFormTest, HardModeSlidesOnKeyReleaseAndNotInEasyMode) {
    const QJsonObject easy = form->fields();
    keyUp(Qt::Key_Left);
    // Easy mode has no empty cell for a tile to slide into, so the arrow leaves the cells as they
    // were.
    EXPECT_EQ(form->fields()["Cells"], easy["Cells"]);
    pressRadio("HardLabel");
    const int blank = form->board().Blank();
    const int from = blank == 1 ? 2 : 24; // the tile beside the empty cell in its row
    const int tile = form->board().cell(from);
    // The arrow names the way the tile travels. With cell 1 empty, Left brings the tile of cell 2
    // into it; with cell 25 empty, Right brings that of cell 24.
    keyUp(blank == 1 ? Qt::Key_Left : Qt::Key_Right);
    EXPECT_EQ(form->board().Blank(), from);
    EXPECT_EQ(cell(blank)->tag(), tile);
    EXPECT_TRUE(cell(blank)->hasPicture());
    EXPECT_FALSE(cell(from)->hasPicture());
    EXPECT_EQ(caption("MoveLabel"), "1");
    // The arrow that points off the grid does nothing.
    ui::sendKey(form, blank == 1 ? Qt::Key_Down : Qt::Key_Up);
    // The empty cell is now 2 or 24. The top row has no tile above it to move down, and the bottom
    // row none below it to move up.
    EXPECT_EQ(form->board().Blank(), from);
    // A click on a cell not next to the empty one is refused; the keys still follow the empty cell.
    clickCell(13);
    // Cell 13 touches only 8, 12, 14 and 18, so it is next to neither 2 nor 24.
    EXPECT_EQ(caption("MoveLabel"), "1");
    // The opposite arrow sends the same tile back, which returns the empty cell to its corner.
    keyUp(blank == 1 ? Qt::Key_Right : Qt::Key_Left);
    EXPECT_EQ(form->board().Blank(), blank);
    timer(kTag, "Timer1")->fire();
    // The first tick shows the starting 0, so it takes a second one to reach 1.
    timer(kTag, "Timer1")->fire();
    EXPECT_EQ(caption("TimeLabel"), "1") << "hard mode counts up from 0";
}

TEST_F(TartibFormTest, EasyTimeOutShakesAndOffersTheSolution) {
    ui::Timer* t = timer(kTag, "Timer1");
    for (int i = 1; i <= 300; ++i)
        t->fire();
    EXPECT_FALSE(dialogUp());
    // The 300 ticks before this one end with 1 second showing; this one reaches 0 and closes the
    // game.
    t->fire();
    EXPECT_TRUE(dialogUp());
    EXPECT_EQ(ctx().state.FeedbackKind, 2);
    EXPECT_FALSE(cell(1)->isEnabled());
    screen(kDialog)->Close();
    EXPECT_TRUE(control(kTag, "ShowLabel")->isEnabled());
    EXPECT_TRUE(control(kTag, "ShowBackgroundImage")->isVisible());
    ui::sendClick(control(kTag, "ShowLabel"), {10, 10});
    EXPECT_EQ(cell(25)->size(), QSize(80, 80));
    const QJsonValue picture = form->fields()["Picture"];
    // Dealing the same picture again must also undo the finished state: the cells take clicks, the
    // grid lines return, the clock runs and the solution is no longer offered.
    ui::sendClick(control(kTag, "ChangeLabel"), {10, 10});
    EXPECT_EQ(form->fields()["Picture"], picture) << "a new arrangement of the same picture";
    EXPECT_FALSE(control(kTag, "ShowLabel")->isEnabled());
    EXPECT_TRUE(cell(1)->isEnabled());
    EXPECT_EQ(cell(1)->size(), QSize(79, 79));
    EXPECT_TRUE(timer(kTag, "Timer1")->enabled());
    ui::sendClick(control(kTag, "NewGameLabel"), {10, 10});
    EXPECT_NE(form->fields()["Picture"], picture) << "the next picture of the cycle";
}

} // namespace
} // namespace games
