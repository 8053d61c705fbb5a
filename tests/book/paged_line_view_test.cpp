// The paged line view's arithmetic: gauge, page steps, thumb and drag, for the readers' 6-row panes and the
// book's 7-row lists and 5-row commentary.
#include <gtest/gtest.h>

#include <QWidget>

#include "readers/paged_line_view.h"
#include "ui/input.h"

namespace readers {
namespace {

// Below 20 - 11 = 9 a step adds the rule's 5 lines; from there it adds one, until the last top, 20
// - 6 = 14, holds it. Upward, 5 lines go while the top is at least 7 (14, 9, 4), then single lines
// down to 0.
TEST(PagedLineViewMath, TwentyLinesPageDownAndUpAsTheTextPaneDoes) {
    const PageRule text;  // 5 lines, up from 7, down margin 11
    std::vector<int> down{0};
    for (int k = 0; k < 8; ++k) down.push_back(pageDown(down.back(), 20, 6, text));
    EXPECT_EQ(down, (std::vector<int>{0, 5, 10, 11, 12, 13, 14, 14, 14}));
    std::vector<int> up{14};
    for (int k = 0; k < 7; ++k) up.push_back(pageUp(up.back(), text));
    EXPECT_EQ(up, (std::vector<int>{14, 9, 4, 3, 2, 1, 0, 0}));
}

TEST(PagedLineViewMath, BookListPagesBySixAndNeverPastTheEnds) {
    // The down margin is the rows plus the page's lines, 7 + 6 = 13, as in the other two rules.
    // The longest jump therefore starts at 70 and lands on 76, one short of the last top.
    const PageRule list{6, 8, 13};
    // 84 titles, 7 rows: the last top is 77.
    EXPECT_EQ(pageDown(0, 84, 7, list), 6);
    EXPECT_EQ(pageDown(70, 84, 7, list), 76);
    EXPECT_EQ(pageDown(71, 84, 7, list), 72);  // 71 is not below 84 - 13
    EXPECT_EQ(pageDown(77, 84, 7, list), 77);
    EXPECT_EQ(pageUp(8, list), 2);
    EXPECT_EQ(pageUp(7, list), 6);
    EXPECT_EQ(pageUp(0, list), 0);
}

TEST(PagedLineViewMath, CommentaryPagesByFour) {
    const PageRule sharh{4, 6, 9};
    EXPECT_EQ(pageDown(0, 20, 5, sharh), 4);
    EXPECT_EQ(pageDown(11, 20, 5, sharh), 12);  // 11 is not below 20 - 9
    // The upward limit is inclusive: 6 still jumps by 4, while 5 goes back one line.
    EXPECT_EQ(pageUp(6, sharh), 2);
    EXPECT_EQ(pageUp(5, sharh), 4);
}

struct GaugeCase {
    int top, count, rows, progress;
};
// GoogleTest finds this by argument-dependent lookup and describes a failing case with it instead
// of dumping the struct's bytes.
void PrintTo(const GaugeCase& c, std::ostream* os) { *os << "top " << c.top << " of " << c.count << " in " << c.rows; }
class GaugeProgress : public ::testing::TestWithParam<GaugeCase> {};
TEST_P(GaugeProgress, RoundsHalvesToEvenAndStaysInRange) {
    const GaugeCase c = GetParam();
    EXPECT_EQ(gaugeProgress(c.top, c.count, c.rows), c.progress);
}
// Progress is the part still below, 100 * (1 - top / (count - rows)): top 3 of 14 in 6 gives 100 *
// 5 / 8 = 62.5. That case tells rounding to even from rounding halves up, which would give 63.
INSTANTIATE_TEST_SUITE_P(Cases, GaugeProgress,
                         ::testing::Values(GaugeCase{0, 4, 6, 100},    // fewer lines than rows
                                           GaugeCase{0, 6, 6, 100},    // exactly the rows
                                           GaugeCase{14, 20, 6, 0},    // at the end
                                           GaugeCase{7, 20, 6, 50},
                                           GaugeCase{1, 14, 6, 88},    // 87.5 -> 88 (even)
                                           GaugeCase{3, 14, 6, 62},    // 62.5 -> 62 (even)
                                           GaugeCase{30, 20, 6, 0}));  // a search may put top past the end

// The thumb travels 92 pixels, from 0 at progress 100 to 92 at progress 0. At 50 it stands at 46,
// so the zone runs from 42 to 50, both included.
TEST(PagedLineViewMath, ThumbGrabZoneIsFourPixelsEitherSide) {
    EXPECT_EQ(thumbPosition(100), 0);
    EXPECT_EQ(thumbPosition(0), 92);
    EXPECT_EQ(thumbPosition(50), 46);
    EXPECT_TRUE(onThumb(42, 50));
    EXPECT_TRUE(onThumb(50, 50));
    EXPECT_FALSE(onThumb(41, 50));
    EXPECT_FALSE(onThumb(51, 50));
    // A press above the thumb pages up, one below it down.
    EXPECT_TRUE(pressAbove(10, 50));
    EXPECT_FALSE(pressAbove(80, 50));
}

// A drag runs the thumb's formula backwards: 46 of 92 pixels is progress 50, and half of the 14
// lines of travel is top 7.
TEST(PagedLineViewMath, DraggingPastEitherEndClampsToTheEnds) {
    EXPECT_EQ(dragProgress(-30), 100);
    EXPECT_EQ(dragTop(dragProgress(-30), 20, 6), 0);
    EXPECT_EQ(dragProgress(200), 0);
    EXPECT_EQ(dragTop(dragProgress(200), 20, 6), 14);
    EXPECT_EQ(dragTop(dragProgress(46), 20, 6), 7);
}

// A text pane of six rows on a bare widget, as the topic readers build theirs.
class TextPane : public ::testing::Test {
protected:
    void SetUp() override {
        PagedLineView::Spec s;
        s.rowPrefix = "MatnLbl";
        for (int k = 0; k < 6; ++k) s.rows.push_back(QRect(30, 20 + 25 * k, 200, 25));
        s.steps = {{"MatnScollUpLbl", "MatnScollDownLbl", QRect(10, 9, 8, 11), QRect(10, 113, 8, 11), "MatnUpTmr",
                    "MatnDownTmr"}};
        s.gaugeName = "MatnGauge";
        s.gauge = QRect(11, 20, 6, 92);
        host.resize(300, 200);
        view = std::make_unique<PagedLineView>(&host, s);
        view->onLineStepReleased = [this] { ++highlightsHidden; };
    }
    void lines(int n) {
        std::vector<QByteArray> l;
        // Captions count from 0 and rows from 1: at top t, row k shows line t + k - 1.
        for (int k = 0; k < n; ++k) l.push_back("line" + QByteArray::number(k));
        view->setLines(std::move(l));
        view->setTop(0);
        view->show();
        view->percent();
    }
    // Declared before the view that is built on it: members are destroyed in reverse order, so the
    // view goes first.
    QWidget host;
    std::unique_ptr<PagedLineView> view;
    int highlightsHidden = 0;
};

TEST_F(TextPane, AShortPageNeitherStepsNorPages) {
    lines(4);
    EXPECT_EQ(view->row(4)->caption(), "line3");
    EXPECT_TRUE(view->row(5)->caption().isEmpty());
    EXPECT_FALSE(view->lineDown());
    view->end();
    EXPECT_EQ(view->top(), 0);
    view->pageStepDown();
    EXPECT_EQ(view->top(), 0);
    EXPECT_EQ(view->gauge()->progress(), 100);
    // The bar never shows the split pointer.
    ui::sendMove(view->scrollLabel(), QPoint(3, 0));
    EXPECT_NE(view->scrollLabel()->cursor().shape(), Qt::SplitVCursor);
}

TEST_F(TextPane, HoldingTheDownButtonFor560msMovesThreeLines) {
    lines(20);
    auto* down = host.findChild<ui::Control*>("MatnScollDownLbl");
    auto* timer = view->repeatTimer("MatnScollDownLbl");
    ASSERT_TRUE(down && timer);
    // The press itself moves the first line; the two ticks add one each and the release adds none,
    // which makes three.
    ui::sendPress(down, QPoint(2, 2));
    timer->fire();  // at 500 ms
    timer->fire();  // at 550 ms
    EXPECT_EQ(highlightsHidden, 0);  // the repeat ticks leave the highlight alone
    ui::sendRelease(down, QPoint(2, 2));
    EXPECT_EQ(view->top(), 3);
    EXPECT_EQ(highlightsHidden, 1);
    EXPECT_EQ(view->row(1)->caption(), "line3");
    view->end();
    EXPECT_EQ(view->top(), 14);
    EXPECT_EQ(view->gauge()->progress(), 0);
    view->home();
    EXPECT_EQ(view->gauge()->progress(), 100);
}

TEST_F(TextPane, APressBelowTheThumbPagesUntilReleased) {
    lines(20);
    auto* bar = view->scrollLabel();
    ui::sendMove(bar, QPoint(3, 60));
    // At progress 100 the thumb stands at 0 and its zone ends at 4, so a press at 60 lies below it
    // and pages at once.
    ui::sendPress(bar, QPoint(3, 60));
    EXPECT_EQ(view->top(), 5);
    auto* timer = host.findChild<ui::Timer*>("MatnScrollDownTmr");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->enabled());
    EXPECT_EQ(timer->interval(), 500);
    std::vector<int> tops;
    for (int k = 0; k < 6; ++k) {
        timer->fire();
        tops.push_back(view->top());
    }
    EXPECT_EQ(tops, (std::vector<int>{10, 11, 12, 13, 14, 14}));
    EXPECT_EQ(timer->interval(), 50);
    ui::sendRelease(bar, QPoint(3, 60));
    EXPECT_FALSE(timer->enabled());
}

TEST_F(TextPane, TheChosenCaptionIsRedWhereverItShows) {
    // Eight lines in six rows allow exactly two steps down. At top 2 the rows show line2 to line7,
    // so the chosen line is out of view until one step up.
    lines(8);
    view->setSelected("line1");
    view->show();
    EXPECT_EQ(view->row(2)->color(), QColor(Qt::red));
    view->lineDown();
    view->lineDown();
    for (int k = 1; k <= 6; ++k) EXPECT_NE(view->row(k)->color(), QColor(Qt::red)) << k;
    view->lineUp();
    EXPECT_EQ(view->row(1)->color(), QColor(Qt::red));
}

}  // namespace
}  // namespace readers
