// What the screens show, checked on their pixels: frames stay under open panels, and every control lies on
// its screen.
#include <gtest/gtest.h>

#include "screen_pixels.h"
#include "title_fixture.h"
#include "ui/input.h"
#include "ui/screen.h"

namespace app::test {
namespace {

class ScreenPixels : public TitleFixture {};

TEST_F(ScreenPixels, TheFrameOfAFoundLineStaysUnderTheOpenWordIndex) {
    show(3);
    show(2);
    QWidget* reader = screen(2);
    ui::sendClick(control<QWidget>(2, "WordListLbl"), {5, 5});
    for (QChar c : QString("Hf,hf")) ui::sendChar(reader, c);
    ui::sendKey(reader, Qt::Key_Return);
    ui::sendClick(control<QWidget>(2, "List3ALbl1"), {100, 8});
    auto* frame = control<QWidget>(2, "LineSelectShp");
    auto* panel = control<QWidget>(2, "List3Pnl");
    ASSERT_TRUE(frame->isVisible());
    ASSERT_TRUE(panel->isVisible());
    const QImage shot = pixelsOf(reader);
    // The frame's lower edge runs through the panel: there the panel must show, not the red line.
    const QRect edge(panel->x() + 2, frame->geometry().bottom(), panel->width() - 4, 1);
    ASSERT_TRUE(panel->geometry().contains(edge));
    EXPECT_LT(shareOf(shot, edge, Qt::red), 0.2);
    const QRect outside(frame->x() + 2, frame->geometry().bottom(), panel->x() - frame->x() - 4, 1);
    EXPECT_GT(shareOf(shot, outside, Qt::red), 0.9) << "beside the panel the frame shows";
}

TEST_F(ScreenPixels, EveryControlOfEveryScreenLiesOnItsScreen) {
    for (int tag = 2; tag <= 23; ++tag) {
        if (tag == 7) continue;  // the intro plays its video over the whole backdrop
        QWidget* s = screen(tag);
        ASSERT_NE(s, nullptr) << tag;
        for (QWidget* w : s->findChildren<QWidget*>()) {
            if (w->isWindow() || w->parentWidget() != s || !w->isVisibleTo(s)) continue;  // hidden holders may be larger
            const QRect r = w->geometry();
            EXPECT_TRUE(s->rect().contains(r)) << tag << " " << w->objectName().toStdString() << " at " << r.x()
                                               << "," << r.y() << " " << r.width() << "x" << r.height();
        }
    }
}

}  // namespace
}  // namespace app::test
