// The toolkit's own rules: balloon direction, panel dragging kept inside, gauge and list bounds, title fonts.
#include <gtest/gtest.h>

#include "ui/after_first_paint.h"
#include "ui/gauge.h"
#include "ui/hint_window.h"
#include "ui/input.h"
#include "ui/list_box.h"
#include "ui/panel.h"
#include "ui/shape.h"
#include "ui/text_label.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWindow>
#include <QImage>
#include <QPainter>

namespace ui {
namespace {

// Glyph text is drawn from its glyph font alone, whichever family a label had before: with the font missing,
// looking through the system's fonts for each glyph cost every paint tens of milliseconds. Latin text keeps
// the system's fallback fonts. A label measures and draws with the font titleFont makes for its family.
TEST(TitleFonts, GlyphTextTakesNoGlyphFromAnotherFont) {
    const auto merges = [](const QFont& f) { return !(f.styleStrategy() & QFont::NoFontMerging); };
    EXPECT_FALSE(merges(titleFont(kTahomaGlyphs, 16)));
    EXPECT_FALSE(merges(titleFont(kOthmaniGlyphs, 32)));
    EXPECT_TRUE(merges(titleFont(kTahoma, 16)));
    QWidget screen;
    TextLabel label(&screen, "MatnLbl1", QRect(0, 0, 100, 20), kTahomaGlyphs, 16);
    for (const char* family : {kTahoma, kTahomaGlyphs, kOthmaniGlyphs, kTahoma}) {
        label.setFontFamily(family);
        EXPECT_EQ(label.font().styleStrategy(), titleFont(family, 16).styleStrategy()) << family;
        EXPECT_EQ(label.font().family(), titleFont(family, 16).family()) << family;
    }
}

TEST(HintWindow, DirectionFollowsTheLeftHalfRuleForGlossaryTerms) {
    struct Case {
        const char* name;
        int left, width;
        HintDirection expected;
    };
    const Case cases[] = {
        {"LabM3", 100, 80, HintDirection::UpRight},  // left half, a glossary term
        {"LabM3", 359, 80, HintDirection::UpRight},  // 359 < 400 - 40
        {"LabM3", 360, 80, HintDirection::UpLeft},   // at the limit
        {"LabM3", 600, 80, HintDirection::UpLeft},
        {"OptionsImg", 100, 28, HintDirection::UpLeft},
    };
    for (const Case& c : cases) EXPECT_EQ(hintDirection(c.name, c.left, c.width), c.expected) << c.name << " " << c.left;
}

TEST(Panel, DragKeepsThePanelInsideItsBounds) {
    QWidget parent;
    parent.resize(800, 600);
    Panel panel(&parent, "List1Pnl", QRect(100, 100, 200, 150));
    panel.setDraggable(true);
    sendPress(&panel, {10, 10});
    sendMove(&panel, {-500, -500}, Qt::LeftButton);
    EXPECT_EQ(panel.pos(), QPoint(0, 0));
    sendMove(&panel, {2000, 2000}, Qt::LeftButton);
    EXPECT_EQ(panel.pos(), QPoint(600, 450));
    sendRelease(&panel, {10, 10});
    sendMove(&panel, {50, 50});
    EXPECT_EQ(panel.pos(), QPoint(600, 450)) << "no drag without the button";
    EXPECT_EQ(clampInto(QRect(0, 0, 100, 100), QSize(150, 20), QPoint(30, 30)), QPoint(0, 30))
        << "a panel wider than its bounds stays at their left";
}

TEST(GaugeAndList, ValuesStayInRange) {
    QWidget parent;
    Gauge g(&parent, "Gauge1", QRect(0, 0, 10, 100));
    g.setRange(0, 50);
    g.setProgress(80);
    EXPECT_EQ(g.progress(), 50);
    g.setProgress(-3);
    EXPECT_EQ(g.progress(), 0);

    ListBox list(&parent, "PagesListBox", QRect(0, 0, 100, 60), "Tahoma", 12, 20);
    list.setItems({"1", "2", "3", "4", "5"});
    EXPECT_EQ(list.visibleRows(), 3);
    list.setSelected(4);
    EXPECT_EQ(list.topRow(), 2) << "the selected row is kept in view";
    list.setSelected(9);
    EXPECT_EQ(list.selected(), -1);
    int chosen = -1;
    list.onSelect = [&](ListBox&, int row) { chosen = row; };
    list.setTopRow(0);
    sendClick(&list, {50, 45});
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(list.selected(), 2);
}

// A hit frame is an outline only: the text under it stays visible, and its corners are cut round.
TEST(Shape, HitFrameIsARoundedOutlineWithoutFill) {
    QWidget host;
    host.resize(100, 80);
    Shape* frame = makeHitFrame(&host, "SearchShp1", QRect(10, 10, 60, 40));
    EXPECT_FALSE(frame->isVisible());
    frame->show();
    QImage img(host.size(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    host.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    const auto isRed = [&](int x, int y) {
        const QColor c = img.pixelColor(x, y);
        return c.red() > 200 && c.green() < 120 && c.blue() < 120;
    };
    EXPECT_TRUE(isRed(40, 10));                      // top edge
    EXPECT_TRUE(isRed(10, 30));                      // left edge
    EXPECT_EQ(img.pixelColor(40, 30), QColor(Qt::white));  // no fill
    EXPECT_FALSE(isRed(10, 10));                     // the corner is rounded off

    frame->setCornerRadius(0);
    img.fill(Qt::white);
    host.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_TRUE(isRed(10, 10));
}

TEST(AfterFirstPaint, RunsOnceQueuedAfterTheFirstPaintAndNeverForAWidgetGoneBefore) {
    // A shown window is exposed on a later turn of the event loop; after that a repaint draws at once.
    const auto showExposed = [](QWidget& w) {
        w.resize(40, 30);
        w.show();
        QElapsedTimer clock;
        clock.start();
        while (!(w.windowHandle() && w.windowHandle()->isExposed()) && clock.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        return w.windowHandle() && w.windowHandle()->isExposed();
    };
    int ran = 0;
    QWidget fresh;
    afterFirstPaint(&fresh, [&] { ++ran; });
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 0) << "nothing before a paint";
    ASSERT_TRUE(showExposed(fresh));
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 1) << "the exposure's paint queued the step once";
    fresh.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 1) << "later paints run nothing more";

    int lost = 0;
    {
        QWidget gone;
        ASSERT_TRUE(showExposed(gone));
        afterFirstPaint(&gone, [&] { ++lost; });
        gone.repaint();  // queues the step
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(lost, 0) << "the widget went before the queued step";
}

}  // namespace
}  // namespace ui
