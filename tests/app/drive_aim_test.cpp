// Aiming a scenario's pointer like a hand: only what can be seen on the top screen, at the centre of its free part.
#include <gtest/gtest.h>

#include <QWidget>

#include "title/drive_aim.h"
#include "ui/control.h"
#include "ui/screen.h"
#include "ui/screen_stack.h"

namespace app {
namespace {

// Two screens are stacked on an 800 by 600 host, so a control can be put on the one in reach or on
// the one beneath it.
class DriveAim : public ::testing::Test {
protected:
    void SetUp() override {
        host.resize(800, 600);
        host.show();
        stack.showModal(&below);
        stack.showModal(&top);
    }
    ui::Control* control(QWidget* parent, const char* name, QRect r) {
        auto* c = new ui::Control(parent, name, r);
        // A child added to a parent that is already visible stays hidden until it is shown itself.
        c->show();
        return c;
    }

    // The order matters: the stack takes the host's address and the screens take the stack.
    // Destruction runs in reverse, so each outlives what refers to it.
    QWidget host;
    ui::ScreenStack stack{&host};
    ui::Screen below{stack, 3, "TBelowForm"};
    ui::Screen top{stack, 2, "TTopForm"};
};

TEST_F(DriveAim, AimsAtTheCentreOfAFreeControl) {
    auto* button = control(&top, "GoLbl", {100, 50, 40, 20});
    const Aim aim = aimAt(&top, button, std::nullopt, false);
    ASSERT_TRUE(aim.ok) << aim.error.toStdString();
    // QRect's centre rounds down: x runs from 100 to 139 and gives 119, y from 50 to 69 and gives
    // 59.
    EXPECT_EQ(aim.onScreen, QPoint(119, 59));
    // A given point counts from the control's corner: 100 + 3 and 50 + 4.
    const Aim at = aimAt(&top, button, QPoint(3, 4), false);
    ASSERT_TRUE(at.ok);
    EXPECT_EQ(at.onScreen, QPoint(103, 54));
}

TEST_F(DriveAim, RefusesWhatAPersonCannotReach) {
    auto* hidden = control(&top, "HiddenImg", {10, 10, 20, 20});
    hidden->hide();
    auto* panel = control(&top, "List1Pnl", {200, 200, 100, 100});
    auto* inHiddenPanel = control(panel, "List1Lbl1", {10, 10, 50, 20});
    auto* offScreen = control(&top, "FarImg", {790, 100, 40, 20});
    offScreen->move(900, 100);
    auto* under = control(&below, "ExitImg", {10, 10, 20, 20});
    // The list box spans 390 to 449 both ways, so no part of this label, 400 to 429 by 400 to 419,
    // stays free.
    auto* covered = control(&top, "PageNoLbl", {400, 400, 30, 20});
    control(&top, "PagesListBox", {390, 390, 60, 60});  // made later, so drawn over the label

    EXPECT_EQ(aimAt(&top, hidden, std::nullopt, false).error, "hidden");
    // Only the panel is hidden; its label was shown, but cannot be seen while an ancestor is
    // hidden.
    panel->hide();
    EXPECT_EQ(aimAt(&top, inHiddenPanel, std::nullopt, false).error, "hidden");
    EXPECT_EQ(aimAt(&top, offScreen, std::nullopt, false).error, "outside the screen");
    EXPECT_EQ(aimAt(&top, under, std::nullopt, false).error, "not on the top screen");
    EXPECT_EQ(aimAt(&top, covered, std::nullopt, false).error, "covered by PagesListBox");
    EXPECT_EQ(aimAt(&top, covered, QPoint(1, 1), false).error, "covered by PagesListBox");
    EXPECT_FALSE(aimAt(&top, covered, QPoint(50, 5), false).ok) << "a point off the control";
}

TEST_F(DriveAim, PartlyCoveredControlIsAimedAtItsFreePart) {
    auto* row = control(&top, "ZerbinLbl1", {100, 100, 200, 60});
    // The cover ends at x 249, which leaves 250 to 299 free. The plain centre, x 199, would hit
    // the cover, so the aim must move right while y stays at the middle, 129.
    control(&top, "List1Pnl", {100, 100, 150, 60});  // covers the left three quarters
    const Aim aim = aimAt(&top, row, std::nullopt, false);
    ASSERT_TRUE(aim.ok) << aim.error.toStdString();
    EXPECT_GE(aim.onScreen.x(), 250);
    EXPECT_EQ(aim.onScreen.y(), 129);
}

TEST_F(DriveAim, ChildrenAndPointerTransparentCoversAreNoCover) {
    auto* panel = control(&top, "List3Pnl", {100, 100, 200, 200});
    control(panel, "List3Lbl1", {50, 50, 100, 100});  // the panel's centre lies on its own row
    auto* frame = control(&top, "LineSelectShp", {100, 100, 200, 200});
    // Mouse events pass through this shape to what lies below, so it does not count although it
    // covers the whole panel.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    EXPECT_TRUE(aimAt(&top, panel, std::nullopt, false).ok);
}

TEST_F(DriveAim, HeldButtonMayGoOverCoversAndBeyondTheControl) {
    auto* thumb = control(&top, "List1ScrollLbl", {100, 100, 6, 92});
    // This cover ends at y 94, just above the thumb. The point (3, -40) lands on it at (103, 60),
    // which is allowed only while a button is held; (3, -200) gives y -100, off the host even for
    // a drag.
    control(&top, "List1Pnl", {90, 0, 100, 95});
    EXPECT_FALSE(aimAt(&top, thumb, QPoint(3, -40), false).ok);
    const Aim drag = aimAt(&top, thumb, QPoint(3, -40), true);
    ASSERT_TRUE(drag.ok) << drag.error.toStdString();
    EXPECT_EQ(drag.onScreen, QPoint(103, 60));
    EXPECT_EQ(aimAt(&top, thumb, QPoint(3, -200), true).error, "outside the screen");
}

}  // namespace
}  // namespace app
