// The reader screen on the demo title and on small fixture titles (the demo title with some book files
// replaced, so the numbers are known): pages, arrows, keys, panels, commentaries, glossary overlays.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "title/title.h"
#include "book/commentary_pane.h"
#include "book/doaa_list_panel.h"
#include "book/zerbin_form.h"
#include "content/line_file.h"
#include "text/export.h"
#include "ui/gauge.h"
#include "ui/input.h"
#include "ui/list_box.h"
#include "ui/panel.h"
#include "ui/pointer.h"
#include "ui/shape.h"
#include "ui/text_label.h"

#include "reader_fixture.h"

namespace book {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> numbered(const char* prefix, int n) {
    std::vector<std::string> out;
    for (int k = 1; k <= n; ++k) out.push_back(prefix + std::to_string(k));
    return out;
}

TEST_F(ReaderTest, ShowOpensSupplicationOneOnItsFirstPageWithCommentaryOne) {
    start();
    EXPECT_EQ(field("DoaaNum"), 1);
    EXPECT_EQ(field("PageNum"), 0);
    EXPECT_EQ(field("List1Row"), 2);
    EXPECT_EQ(field("Sharh"), 1);
    EXPECT_FALSE(reader()->fields()["PlayWanted"].toBool());
    EXPECT_EQ(title->context().state.ScreenHistory, (std::vector<int>{3, 2}));
    // Supplications 1..9 lose two characters of their title, 10..83 three, 0 none.
    const std::string t1 = reader()->titleLines()[1];
    EXPECT_EQ(caption("ZerbinTitleLbl").toStdString(), t1.substr(0, t1.size() - 2));
    reader()->openThroughList(12);
    const std::string t12 = reader()->titleLines()[12];
    EXPECT_EQ(caption("ZerbinTitleLbl").toStdString(), t12.substr(0, t12.size() - 3));
    EXPECT_FALSE(get<ui::Panel>("CoverLbl")->isVisible());
    reader()->openThroughList(0);
    EXPECT_EQ(field("DoaaNum"), 0);
    EXPECT_EQ(caption("ZerbinTitleLbl").toStdString(), reader()->titleLines()[0]);
    EXPECT_TRUE(get<ui::Panel>("CoverLbl")->isVisible());
    EXPECT_TRUE(get("PauseImg")->isVisible());
}

// The six panels' pictures are loaded at each show and let go at each close.
TEST_F(ReaderTest, PanelPicturesAreHeldOnlyWhileTheReaderIsShown) {
    start();
    const std::vector<std::string> panels = numbered("List", 6);
    for (const std::string& n : panels) EXPECT_FALSE(get<ui::Panel>((n + "Pnl").c_str())->source().isEmpty()) << n;
    reader()->Close();
    for (const std::string& n : panels) EXPECT_TRUE(get<ui::Panel>((n + "Pnl").c_str())->source().isEmpty()) << n;
    title->context().stack->showModal(reader());
    EXPECT_EQ(get<ui::Panel>("List1Pnl")->source(), "S127");
}

TEST_F(ReaderTest, PagesOfANineLineSupplicationAndTheArrowsAtBothEnds) {
    start({{101, numbered("line", 9)}});
    auto* list = get<ui::ListBox>("PagesListBox");
    EXPECT_EQ(list->items(), (std::vector<QByteArray>{"1", "2", "3"}));
    EXPECT_EQ(list->height(), 46);
    EXPECT_EQ(caption("ZerbinLbl1"), " line1 ");
    click(get("PreviousPageLbl"));
    EXPECT_EQ(field("PageNum"), 0);
    click(get("NextPageLbl"));
    click(get("NextPageLbl"));
    EXPECT_EQ(field("PageNum"), 2);
    EXPECT_EQ(caption("PageNoLbl"), "3");
    EXPECT_EQ(caption("ZerbinLbl1"), " line9 ");
    EXPECT_EQ(caption("ZerbinLbl2"), "");
    click(get("NextPageLbl"));
    EXPECT_EQ(field("PageNum"), 2);
    key(Qt::Key_PageUp);
    EXPECT_EQ(field("PageNum"), 1);
}

TEST_F(ReaderTest, ThePageListOpensFromThePageNumberAndChoosesAPage) {
    start({{101, numbered("line", 160)}});  // 40 pages
    auto* list = get<ui::ListBox>("PagesListBox");
    EXPECT_EQ(list->height(), 144);
    EXPECT_FALSE(list->isVisible());
    click(get<ui::TextLabel>("PageNoLbl"));
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->window()->focusWidget(), list);
    list->setSelected(29);
    reader()->PagesListBoxClick();
    EXPECT_EQ(field("PageNum"), 29);
    EXPECT_EQ(caption("PageNoLbl"), "30");
    EXPECT_EQ(caption("ZerbinLbl1"), " line117 ");
    EXPECT_FALSE(list->isVisible());
}

TEST_F(ReaderTest, EveryPageOfALongSupplicationCanBeChosenFromThePageList) {
    start({{101, numbered("line", 172)}});  // 43 pages, ten rows of them in view
    auto* list = get<ui::ListBox>("PagesListBox");
    click(get<ui::TextLabel>("PageNoLbl"));
    for (int k = 0; k < 40; ++k) ui::sendWheel(list, list->rect().center(), -1);
    EXPECT_EQ(list->topRow(), 33) << "the wheel scrolls the open list to its end";
    click(list, QPoint(20, list->height() - 5));
    EXPECT_EQ(field("PageNum"), 42);
    EXPECT_EQ(caption("PageNoLbl"), "43");
    click(get<ui::TextLabel>("PageNoLbl"));
    key(Qt::Key_Up);
    EXPECT_EQ(field("PageNum"), 41) << "Up in the open list chooses the page before";
    click(get<ui::TextLabel>("PageNoLbl"));
    key(Qt::Key_Down);
    EXPECT_EQ(field("PageNum"), 42);
}

TEST_F(ReaderTest, AnEmptySupplicationHasNoPages) {
    start({{102, {}}});
    reader()->openThroughList(2);
    EXPECT_EQ(field("DoaaNum"), 2);
    EXPECT_EQ(get<ui::ListBox>("PagesListBox")->count(), 0);
    EXPECT_EQ(caption("ZerbinLbl1"), "");
    click(get("NextPageLbl"));
    EXPECT_EQ(field("PageNum"), 0);
}

TEST_F(ReaderTest, ArrowShowsItsPressedPictureOnlyWhileHeld) {
    start();
    auto* lbl = get("NextPageLbl");
    ui::sendPress(lbl, lbl->rect().center());
    EXPECT_TRUE(get("NextPageImg")->hasPicture());
    EXPECT_EQ(field("PageNum"), 0);
    ui::sendRelease(lbl, lbl->rect().center());
    EXPECT_FALSE(get("NextPageImg")->hasPicture());
    EXPECT_EQ(field("PageNum"), 1);
}

TEST_F(ReaderTest, NeighbouringSupplicationsStopAtBothEndsAndKeepTheListRow) {
    start();
    key(Qt::Key_Right, Qt::ControlModifier);  // previous
    EXPECT_EQ(field("DoaaNum"), 0);
    key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(field("DoaaNum"), 0);
    // Walk forward past the list window: the window scrolls so the row always holds the current one.
    for (int k = 0; k < 10; ++k) key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(field("DoaaNum"), 10);
    EXPECT_EQ(field("List1Row"), field("DoaaNum") - field("List1Top") + 1);
    EXPECT_EQ(field("List1Row"), 7);
    reader()->openThroughList(83);
    key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(field("DoaaNum"), 83);
    // The list scrolled away from the current row: previous re-aligns the window on the new one.
    reader()->doaaList().view().setTop(0);
    reader()->doaaList().setList1Top(0);
    key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(field("DoaaNum"), 82);
    EXPECT_EQ(field("List1Row"), field("DoaaNum") - field("List1Top") + 1);
    EXPECT_GE(field("List1Row"), 1);
    EXPECT_LE(field("List1Row"), 7);
}

TEST_F(ReaderTest, ClickingTheCurrentSupplicationsRowDoesNothing) {
    start();
    reader()->selectPage(2);
    reader()->doaaList().List1Lbl1MouseUp(2);  // row 2 holds supplication 1, already current
    EXPECT_EQ(field("PageNum"), 2);
}

TEST_F(ReaderTest, DownAndUpWalkTheElevenFocusItemsWithWrap) {
    start();
    key(Qt::Key_Up);
    EXPECT_EQ(field("KeyIndex"), -1);  // Up from nothing selects nothing
    for (int k = 0; k < 12; ++k) key(Qt::Key_Down);
    EXPECT_EQ(field("KeyIndex"), 11);
    key(Qt::Key_Down);
    EXPECT_EQ(field("KeyIndex"), 1);
    key(Qt::Key_Up);
    EXPECT_EQ(field("KeyIndex"), 11);
    key(Qt::Key_Down);
    key(Qt::Key_Down);  // 2: the subject index button, the pointer on it
    key(Qt::Key_Return);
    EXPECT_TRUE(get<ui::Panel>("List2Pnl")->isVisible());
    EXPECT_EQ(reader()->fields()["Panels"].toArray()[1].toBool(), true);
    // Moved off the focused control, Enter does nothing.
    key(Qt::Key_Escape);
    EXPECT_FALSE(get<ui::Panel>("List2Pnl")->isVisible());
    ui::sendMove(get("BackImg"), QPoint(400, 590));
    EXPECT_EQ(field("KeyIndex"), 2);
    key(Qt::Key_Return);
    EXPECT_FALSE(get<ui::Panel>("List2Pnl")->isVisible());
    EXPECT_EQ(title->context().stack->top(), reader());
    // Focus 11 is the exit: with the pointer put on it, Enter closes the screen.
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(field("KeyIndex"), 11);
    key(Qt::Key_Return);
    EXPECT_EQ(title->context().stack->top(), title->context().screen(3));
}

TEST_F(ReaderTest, EscClearsTheQueryThenClosesThePanelsThenTheScreen) {
    start();
    click(get("WordListLbl"));
    ASSERT_TRUE(get<ui::Panel>("List3Pnl")->isVisible());
    ui::sendChar(reader(), 'h');
    ui::sendChar(reader(), 'f');
    EXPECT_EQ(reader()->Query, "hf");
    EXPECT_FALSE(caption("List3SearchLbl").isEmpty());
    key(Qt::Key_Escape);
    EXPECT_TRUE(reader()->Query.isEmpty());
    EXPECT_TRUE(caption("List3SearchLbl").isEmpty());
    EXPECT_TRUE(get<ui::Panel>("List3Pnl")->isVisible());
    key(Qt::Key_Escape);
    EXPECT_FALSE(get<ui::Panel>("List3Pnl")->isVisible());
    EXPECT_EQ(title->context().stack->top(), reader());
    key(Qt::Key_Escape);
    EXPECT_EQ(title->context().stack->top(), title->context().screen(3));
    EXPECT_EQ(title->context().state.ScreenHistory, (std::vector<int>{3}));
}

TEST_F(ReaderTest, ATopButtonTogglesItsPanelAndClosesTheOthers) {
    start();
    click(get("DoaaListLbl"));
    EXPECT_TRUE(get<ui::Panel>("List1Pnl")->isVisible());
    EXPECT_EQ(get("DoaaListImg")->source(), "S004#0");
    click(get("WordListLbl"));
    EXPECT_FALSE(get<ui::Panel>("List1Pnl")->isVisible());
    EXPECT_TRUE(get<ui::Panel>("List3Pnl")->isVisible());
    EXPECT_FALSE(get("DoaaListImg")->hasPicture());
    click(get("WordListLbl"));
    EXPECT_FALSE(get<ui::Panel>("List3Pnl")->isVisible());
    // Typed keys go nowhere without a query box, and do not reach the queries.
    ui::sendChar(reader(), 'h');
    EXPECT_TRUE(reader()->Query.isEmpty());
}

TEST_F(ReaderTest, APanelDraggedOffTheScreenSnapsBackInsideOnRelease) {
    start();
    click(get("WordListLbl"));
    auto* pnl = get<ui::Panel>("List3Pnl");
    const QPoint grab(200, 228);  // the background under the rows, no child there
    ui::sendPress(pnl, grab);
    ui::sendMove(pnl, grab + QPoint(600, 500), Qt::LeftButton);
    EXPECT_GT(pnl->x() + pnl->width(), 800);  // free while held
    ui::sendRelease(pnl, pnl->mapFromGlobal(ui::Pointer::instance().pos()));
    EXPECT_EQ(pnl->pos(), QPoint(800 - pnl->width(), 600 - pnl->height()));
    ui::sendPress(pnl, grab);
    ui::sendMove(pnl, grab - QPoint(900, 900), Qt::LeftButton);
    ui::sendRelease(pnl, pnl->mapFromGlobal(ui::Pointer::instance().pos()));
    EXPECT_EQ(pnl->pos(), QPoint(0, 0));
}

TEST_F(ReaderTest, TypingStopsAtTheQueryBoxWidth) {
    start();
    click(get("DoaaListLbl"));
    for (int k = 0; k < 80; ++k) ui::sendChar(reader(), 'f');
    auto* box = get<ui::TextLabel>("List1SearchLbl");
    EXPECT_LE(box->textWidth(), 164);
    EXPECT_LT(reader()->Query.size(), 80);
    EXPECT_GT(box->textWidth(), 140);
    // The excluded keys are never added.
    const auto before = reader()->Query.size();
    key(Qt::Key_Backspace);
    EXPECT_EQ(reader()->Query.size(), before - 1);
    ui::sendChar(reader(), 'J');
    EXPECT_EQ(reader()->Query.size(), before - 1);
}

// Commentary 2 of supplication 5 whose page index line reads 1/14/30/52.
std::map<int, std::vector<std::string>> commentaryFixture() {
    std::vector<std::string> index(84, "1");
    index[5] = "1/14/30/52";
    std::vector<std::string> c399(84, "1/0/x/");
    return {{105, numbered("t", 16)}, {505, numbered("c", 60)}, {490, index}, {399, c399}, {405, numbered("b", 9)}};
}

TEST_F(ReaderTest, CommentaryFollowsThePagesThroughItsIndex) {
    start(commentaryFixture());
    reader()->openThroughList(5);
    reader()->selectPage(2);
    click(get("PelvoniLbl"));
    EXPECT_EQ(field("SharhTop"), 29);
    EXPECT_EQ(caption("SharhLbl1"), "c30");
    EXPECT_EQ(caption("SharhLbl5"), "c34");
    EXPECT_TRUE(get("PelvoniImg")->isVisible());
    key(Qt::Key_PageDown);
    EXPECT_EQ(field("SharhTop"), 51);
    // Ctrl+Down and Ctrl+Up move one line; Ctrl+PageUp a page step of 4.
    key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(field("SharhTop"), 52);
    key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(field("SharhTop"), 48);
    key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(field("SharhTop"), 47);
}

TEST_F(ReaderTest, PagesWithoutCommentaryAndMalformedIndexFieldsShowABlankPane) {
    start(commentaryFixture());
    reader()->openThroughList(5);
    // Commentary 1: index "1/0/x/": page 2 has 0, page 3 a field that is not a number, page 5 no field.
    click(get("BexolLbl"));
    EXPECT_EQ(caption("SharhLbl1"), "b1");
    for (int page : {1, 2, 3}) {
        reader()->selectPage(page);
        EXPECT_EQ(field("SharhTop"), 0) << page;
        EXPECT_EQ(field("SharhLines"), 4) << page;  // five blank lines less the trailing empty one
        EXPECT_EQ(caption("SharhLbl1"), "") << page;
    }
}

TEST_F(ReaderTest, TheTranslationIsLaidOutAndDoesNotFollowThePages) {
    const std::string para =
        "And this is a long paragraph of the translation that cannot possibly fit into one line of the pane, "
        "so the layout breaks it at word boundaries into several display lines of the pane's width.";
    start({{705, {para, "", "Second paragraph."}}, {105, numbered("t", 16)}}, {707});
    reader()->openThroughList(5);
    click(get("EnglishLbl"));
    EXPECT_EQ(field("Sharh"), CommentaryPane::kEnglish);
    const auto lines = reader()->commentary().SharhLines();
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 1], "Second paragraph.");
    EXPECT_EQ(lines[lines.size() - 2], "");
    auto* row = get<ui::TextLabel>("SharhLbl1");
    for (const QByteArray& l : lines) {
        row->setCaption(l);
        EXPECT_LE(row->textWidth(), 594);
    }
    key(Qt::Key_Down, Qt::ControlModifier);
    const int scrolled = field("SharhTop");
    EXPECT_EQ(scrolled, lines.size() > 5 ? 1 : 0);
    reader()->selectPage(1);
    EXPECT_EQ(field("SharhTop"), scrolled);  // the translation stays where it was
    EXPECT_EQ(field("Sharh"), CommentaryPane::kEnglish);
    // Clicking the translation again while it is chosen does nothing.
    click(get("EnglishLbl"));
    EXPECT_EQ(field("Sharh"), CommentaryPane::kEnglish);
    // Another supplication loads its own translation from its first line.
    reader()->openThroughList(6);
    EXPECT_EQ(field("Sharh"), CommentaryPane::kEnglish);
    EXPECT_EQ(field("SharhTop"), 0);
    EXPECT_NE(reader()->commentary().SharhLines(), lines);
    // A supplication without a translation file: a blank pane of five lines, the translation still chosen.
    reader()->openThroughList(7);
    EXPECT_EQ(field("Sharh"), CommentaryPane::kEnglish);
    EXPECT_EQ(field("SharhLines"), 5);
    EXPECT_EQ(caption("SharhLbl1"), "");
}

TEST_F(ReaderTest, HoldingAStepButtonRepeatsAndReleaseStepsOnceMore) {
    start(commentaryFixture());
    reader()->openThroughList(5);
    click(get("PelvoniLbl"));
    const int top = field("SharhTop");
    auto* down = get("SharhScollDownLbl");
    ui::sendPress(down, down->rect().center());
    auto* timer = reader()->findChild<ui::Timer*>("SharhDownTmr");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 500);
    EXPECT_TRUE(get("SharhScollDownImg")->hasPicture());
    timer->fire();
    EXPECT_EQ(timer->interval(), 50);
    timer->fire();
    ui::sendRelease(down, down->rect().center());
    EXPECT_EQ(field("SharhTop"), top + 3);
    EXPECT_FALSE(timer->enabled());
    EXPECT_FALSE(get("SharhScollDownImg")->hasPicture());
}

TEST_F(ReaderTest, WheelStepsTheTargetUnderThePointer) {
    start(commentaryFixture());
    reader()->openThroughList(5);
    click(get("PelvoniLbl"));
    ui::sendMove(get<ui::TextLabel>("SharhLbl2"), QPoint(10, 10));
    EXPECT_EQ(field("WheelTarget"), wheel::Commentary);
    ui::sendWheel(get<ui::TextLabel>("SharhLbl2"), QPoint(10, 10), -1);
    EXPECT_EQ(field("SharhTop"), 1);
    ui::sendMove(get("BackImg"), QPoint(5, 5));
    EXPECT_EQ(field("WheelTarget"), wheel::None);
    ui::sendWheel(get("BackImg"), QPoint(5, 5), -1);
    EXPECT_EQ(field("SharhTop"), 1);
}

// Reading-order text of a stored line with terms: "aa $1$bb#cc dd $2$ee" and "ff $1$gg".
std::map<int, std::vector<std::string>> termFixture() {
    return {{101,
             {text::TextMirror("aa $1$bb#cc dd $2$ee"), "plain line", text::TextMirror("ff $1$gg"), "x",
              "next page"}},
            {189, {"hint one", "hint two"}}};
}

TEST_F(ReaderTest, OverlaysAreNumberedAcrossRowsAndRemovedAtEveryPage) {
    start(termFixture());
    EXPECT_EQ(field("LabM"), 3);
    ASSERT_NE(reader()->findChild<ui::TextLabel*>("LabM1"), nullptr);
    ASSERT_NE(reader()->findChild<ui::TextLabel*>("LabM3"), nullptr);
    auto* third = reader()->findChild<ui::TextLabel*>("LabM3");
    EXPECT_EQ(third->y(), 93 + 2 * 60);  // on the third row, level with its glyphs
    EXPECT_EQ(third->caption().toStdString(), " gg ");
    EXPECT_EQ(caption("ZerbinLbl1").toStdString(), " " + text::TextMirror("aa bb cc dd ee") + " ");
    EXPECT_EQ(caption("ZerbinLbl2"), " plain line ");
    // Resting on a term shows its explanation.
    ui::sendMove(third, QPoint(5, 20));
    EXPECT_EQ(title->context().hints->text(), "hint one");
    EXPECT_TRUE(title->context().hints->isVisible());
    ui::sendMove(get<ui::TextLabel>("ZerbinLbl2"), QPoint(5, 5));
    EXPECT_FALSE(title->context().hints->isVisible());
    ui::sendMove(third, QPoint(5, 20));
    EXPECT_TRUE(title->context().hints->isVisible());
    reader()->selectPage(1);
    EXPECT_FALSE(title->context().hints->isVisible());  // no stale hint after the page turned
    EXPECT_EQ(field("LabM"), 0);
    EXPECT_EQ(reader()->findChild<ui::TextLabel*>("LabM1"), nullptr);
}

// The columns of the ink in an image (pixels far from the background), in x order.
std::pair<int, int> inkColumns(const QImage& img, const std::function<bool(QRgb)>& ink) {
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (ink(img.pixel(x, y))) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

TEST_F(ReaderTest, AnOverlayCoversItsTermsGlyphsInTheRenderedRow) {
    start();  // supplication 1 of the demo title has terms on its first row
    ASSERT_GT(field("LabM"), 0);
    auto* overlay = reader()->findChild<ui::TextLabel*>("LabM1");
    ASSERT_NE(overlay, nullptr);
    auto* row = get<ui::TextLabel>("ZerbinLbl1");
    // The term drawn alone by the overlay, and the row drawn alone, each on white.
    auto render = [](ui::TextLabel* l, QSize size) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::white);
        l->render(&img);
        return img;
    };
    const bool visibleBefore = overlay->isVisible();
    const QImage term = render(overlay, overlay->size());
    overlay->hide();
    const QImage line = render(row, row->size());
    if (visibleBefore) overlay->show();
    const auto dark = [](QRgb p) { return qGray(p) < 128; };
    const auto [t0, t1] = inkColumns(term, dark);
    ASSERT_GE(t0, 0);
    // The same glyphs in the row: the ink under the overlay's rectangle, searched a few pixels either way.
    const QPoint base = overlay->pos() - row->pos();
    int best = -1;
    QPoint bestShift;
    const auto differences = [&](int dx, int dy) {
        int diff = 0;
        for (int x = t0; x <= t1; ++x)
            for (int y = 0; y < term.height(); ++y) {
                const int lx = base.x() + x + dx, ly = base.y() + y + dy;
                const bool rowInk = lx >= 0 && lx < line.width() && ly >= 0 && ly < line.height() && dark(line.pixel(lx, ly));
                diff += dark(term.pixel(x, y)) != rowInk;
            }
        return diff;
    };
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -6; dx <= 6; ++dx) {
            const int diff = differences(dx, dy);
            if (best < 0 || diff < best) {
                best = diff;
                bestShift = {dx, dy};
            }
        }
    EXPECT_LE(std::abs(bestShift.x()), 2);
    EXPECT_LE(std::abs(bestShift.y()), 2);
    // At that place the row's glyphs are the overlay's glyphs: a word's width away they are not.
    const int elsewhere = std::min(differences(t1 - t0, 0), differences(t0 - t1, 0));
    EXPECT_LT(best * 2, elsewhere) << best << " against " << elsewhere;
}

TEST_F(ReaderTest, FindNextEndsWithTheEndOfSearchPictureAndStartsAgain) {
    start();
    click(get("WordListLbl"));
    for (char c : std::string("Hf,hf")) ui::sendChar(reader(), c);
    key(Qt::Key_Return);
    const QByteArray first = caption("List3Lbl1");
    EXPECT_FALSE(first.isEmpty());
    auto* end = get<ui::Panel>("List3EndSearchPnl");
    // Go again until the list runs out of entries holding the query.
    int guard = 0;
    while (!end->isVisible() && guard++ < 600) key(Qt::Key_Return);
    ASSERT_TRUE(end->isVisible());
    EXPECT_EQ(get("List3EndSearchImg")->source(), "S126");
    // While it shows, the rows ignore the mouse and typed keys are not added.
    const QByteArray query = reader()->Query;
    ui::sendChar(reader(), 'f');
    EXPECT_EQ(reader()->Query, query);
    key(Qt::Key_Return);  // Enter only dismisses it
    EXPECT_FALSE(end->isVisible());
    key(Qt::Key_Return);  // the next find starts from the first entry
    EXPECT_EQ(caption("List3Lbl1"), first);
}

TEST_F(ReaderTest, DoubleClickOnASupplicationRowOpensItAndClosesTheList) {
    start();
    click(get("DoaaListLbl"));
    auto* row = get<ui::TextLabel>("List1Lbl4");
    ui::sendDoubleClick(row, row->rect().center());
    EXPECT_EQ(field("DoaaNum"), 3);
    EXPECT_FALSE(get<ui::Panel>("List1Pnl")->isVisible());
}

TEST_F(ReaderTest, DraggingTheListThumbMovesTheWindow) {
    start();
    click(get("DoaaListLbl"));
    auto* bar = get("List1ScrollLbl");
    auto* gauge = get<ui::Gauge>("List1Gauge");
    EXPECT_EQ(gauge->progress(), 100);
    // The press must start on the thumb (shown by the split pointer) for a drag.
    ui::sendMove(bar, QPoint(3, 1));
    EXPECT_EQ(bar->cursor().shape(), Qt::SplitVCursor);
    ui::sendPress(bar, QPoint(3, 1));
    ui::sendMove(bar, QPoint(3, 46), Qt::LeftButton);
    EXPECT_EQ(gauge->progress(), 50);
    EXPECT_EQ(field("List1Top"), 38);  // 77 x 0.5 rounded to even
    EXPECT_EQ(field("List1Row"), field("DoaaNum") - 38 + 1);
    ui::sendMove(bar, QPoint(3, 300), Qt::LeftButton);
    EXPECT_EQ(field("List1Top"), 77);
    ui::sendRelease(bar, QPoint(3, 300));
    // A press away from the thumb pages instead: six rows up from 77.
    ui::sendMove(bar, QPoint(3, 40));
    ui::sendPress(bar, QPoint(3, 40));
    ui::sendRelease(bar, QPoint(3, 40));
    EXPECT_EQ(field("List1Top"), 71);
}

std::map<int, std::vector<std::string>> subjectFixture() {
    std::vector<std::string> hits(8, "0/1");
    hits[6] = "5/3-12/1-bad";
    return {{190, {"s1", "s2"}}, {191, {"7/2/x", "1"}}, {192, numbered("n", 8)}, {193, hits}, {105, numbered("t", 16)}};
}

TEST_F(ReaderTest, SubjectPlaceOpensItsSupplicationAtItsPage) {
    start(subjectFixture());
    click(get("SubjectListLbl"));
    EXPECT_EQ(reader()->QueryBox, 1);
    click(get<ui::TextLabel>("List2Lbl1"));
    EXPECT_EQ(caption("List2LblB1"), "n7");
    EXPECT_EQ(get<ui::TextLabel>("List2LblB1")->tag(), 7);
    EXPECT_EQ(caption("List2LblB2"), "n2");
    EXPECT_EQ(caption("List2LblB3"), "");  // the malformed number is left out
    click(get<ui::TextLabel>("List2LblB1"));
    EXPECT_EQ(get<ui::TextLabel>("List2ALbl1")->tag(), 5);
    EXPECT_EQ(get<ui::TextLabel>("List2ALbl2")->tag(), 12);
    EXPECT_EQ(caption("List2ALbl3"), "");
    click(get<ui::TextLabel>("List2ALbl1"));
    EXPECT_EQ(field("DoaaNum"), 5);
    EXPECT_EQ(field("PageNum"), 2);
    EXPECT_FALSE(reader()->PlayWanted);
    EXPECT_EQ(get<ui::TextLabel>("List2ALbl1")->color(), QColor(Qt::red));
}

TEST_F(ReaderTest, TheSecondSubjectBoxDropsKeysPastItsWidthSilently) {
    start();
    click(get("SubjectListLbl"));
    click(get<ui::TextLabel>("List2SearchBLbl"));
    EXPECT_EQ(reader()->QueryBox, 2);
    for (int k = 0; k < 60; ++k) ui::sendChar(reader(), 'f');
    EXPECT_LE(get<ui::TextLabel>("List2SearchBLbl")->textWidth(), 108);
    EXPECT_TRUE(reader()->Query.isEmpty());
    EXPECT_FALSE(reader()->QueryB.isEmpty());
    // Closing the panel leaves no box active.
    click(get("SubjectListLbl"));
    EXPECT_EQ(reader()->QueryBox, 0);
}

TEST_F(ReaderTest, AWordPlaceOnLineEightOpensPageTwoAndFramesRowFour) {
    // Occurrence 0 is well formed; 1 has a line that is not a number, 2 a supplication the book does not
    // have, 99999 is past the occurrence files and the last field is not a number: all left out.
    start({{185, {"w1", "w2"}},
           {186, {"/00000/00001/00002/99999/0abc1", "/00000"}},
           {187, {"5", "5", "200"}},
           {188, {"8", "x", "3"}},
           {105, numbered("t", 16)}});
    click(get("WordListLbl"));
    click(get<ui::TextLabel>("List3Lbl1"));
    EXPECT_FALSE(caption("List3ALbl1").isEmpty());
    EXPECT_TRUE(caption("List3ALbl2").isEmpty());
    EXPECT_EQ(caption("List3ALbl1").left(1), "2");  // page 2
    click(get<ui::TextLabel>("List3ALbl1"));
    EXPECT_EQ(field("DoaaNum"), 5);
    EXPECT_EQ(field("PageNum"), 1);
    auto* frame = get<ui::Shape>("LineSelectShp");
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->geometry(), QRect(101, 273, 596, 60));
    // The next page is drawn afresh: no frame.
    key(Qt::Key_PageDown);
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(ReaderTest, TheCaretBlinksBesideTheQueryText) {
    start();
    click(get("WordListLbl"));
    auto* timer = reader()->findChild<ui::Timer*>("List3CursorTmr");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->enabled());
    EXPECT_EQ(timer->interval(), 600);
    auto* caret = get<ui::Panel>("List3CursorPnl");
    const bool shown = caret->isVisible();
    timer->fire();
    EXPECT_NE(caret->isVisible(), shown);
    auto* box = get<ui::TextLabel>("List3SearchLbl");
    ui::sendChar(reader(), 'f');
    EXPECT_EQ(caret->x(), box->x() + box->width() - box->textWidth() - 2);
    click(get("WordListLbl"));
    EXPECT_FALSE(timer->enabled());
}

TEST_F(ReaderTest, CtrlEChoosesTheTranslationAndSpaceTogglesTheRecitation) {
    start();
    key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(field("Sharh"), CommentaryPane::kEnglish);
    key(Qt::Key_Space);
    EXPECT_TRUE(reader()->PlayWanted);
    // The music switch stays while the recitation plays.
    const bool music = title->context().state.MusicEnabled;
    key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(title->context().state.MusicEnabled, music);
    key(Qt::Key_Space);
    EXPECT_FALSE(reader()->PlayWanted);
    key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_NE(title->context().state.MusicEnabled, music);
    const bool transitions = title->context().state.TransitionsEnabled;
    key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_NE(title->context().state.TransitionsEnabled, transitions);
}

}  // namespace
}  // namespace book
