// The program map: wheel and Page scrolling, hover lighting with its caption and scrolling into view, what
// every box opens, the keyboard walk, the captions read at every show, the map at the top on every opening.
#include <QScrollBar>
#include <QTemporaryDir>

#include <fstream>

#include "content/app_dir.h"
#include "content/line_file.h"
#include "menus/map_form.h"
#include "menus/map_scroll_box.h"
#include "menus_fixture.h"
#include "ui/error_report.h"
#include "ui/text_label.h"

namespace menus::test {
namespace {

// Each test starts with the map, screen 22, opened from screen 3. The form pointer is taken once
// and still used after the map is closed and opened again, so these tests rely on the same form
// being kept.
class Map : public MenusFixture {
  protected:
    void SetUp() override {
        MenusFixture::SetUp();
        open(22);
        map = static_cast<TMapForm*>(screen(22));
    }
    int position() { return map->scrollBox().position(); }
    QByteArray caption() { return control<ui::TextLabel>(22, "TitleLbl")->caption(); }
    QByteArray captionLine(std::size_t k) {
        const auto lines = content::readLines(content::dataPath(ctx().state.AppDir, 397));
        return QByteArray(lines.at(k).data(), static_cast<qsizetype>(lines.at(k).size()));
    }
    // A title folder holding only the map's music, and the captions file when given.
    std::filesystem::path titleWith(const QTemporaryDir& dir, const std::vector<std::string>* captions) {
        const std::filesystem::path appDir = dir.path().toStdString();
        std::filesystem::create_directories(appDir / "Data");
        // The link is resolved through the AppDir in force, so this must run before the state is
        // pointed at the new folder.
        std::filesystem::create_symlink(content::dataPath(ctx().state.AppDir, 695),
                                        appDir / "Data" / "695.dat");
        if (captions)
            content::writeLines(appDir / "Data" / "397.dat", *captions);
        return appDir;
    }
    TMapForm* map = nullptr;
};

TEST_F(Map, TheWheelMovesTwentyPixelsANotchWithinTheRange) {
    ui::sendWheel(img("Image5"), {5, 5}, -1);
    EXPECT_EQ(position(), 20);
    ui::sendWheel(img("MapImg"), {300, 300}, -2);
    EXPECT_EQ(position(), 60);
    ui::sendWheel(img("BackImg"), {10, 300}, 1); // over the window outside the box
    EXPECT_EQ(position(), 40);
    ui::sendWheel(map->findChild<QScrollBar*>(), {5, 100}, -1);
    EXPECT_EQ(position(), 60) << "the bar takes the map's step too";
    ui::sendWheel(img("MapImg"), {300, 300}, 5);
    EXPECT_EQ(position(), 0);
    ui::sendWheel(img("MapImg"), {300, 300}, -60);
    // Sixty notches would be 1200 pixels; the position stops at the map's height of 1278 less the
    // 494 that show, which is 784.
    EXPECT_EQ(position(), 1278 - 494);
}

TEST_F(Map, PageKeysMoveTwoHundredPixels) {
    key(Qt::Key_PageDown);
    EXPECT_EQ(position(), 200);
    // The visible band starts 60 below the form's top and box 1 lies 11 into the map, so after one
    // page its top is at -129.
    EXPECT_EQ(img("Image1")->mapTo(map, QPoint(0, 0)).y(), 60 + 11 - 200)
        << "the content moves with the position";
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_PageDown);
    // Five pages would make 1000, so the last one is cut short at 784, and Page Up then counts
    // from there to 584.
    EXPECT_EQ(position(), 784);
    key(Qt::Key_PageUp);
    EXPECT_EQ(position(), 584);
    EXPECT_EQ(map->findChild<QScrollBar*>()->value(), 584);
}

TEST_F(Map, DraggingTheBarScrollsTheMap) {
    auto* bar = map->findChild<QScrollBar*>();
    // With tracking on, Qt reports values while the thumb is being dragged and not only when it is
    // let go, so the map follows the drag.
    EXPECT_TRUE(bar->hasTracking());
    bar->setValue(333); // what a drag of the thumb reports as it goes
    EXPECT_EQ(position(), 333);
    EXPECT_LT(bar->mapTo(map, QPoint(0, 0)).x(), img("MapImg")->mapTo(map, QPoint(0, 0)).x())
        << "the bar is on the left";
}

TEST_F(Map, HoverLightsTheBoxShowsItsCaptionAndScrollsItWhollyIntoView) {
    hover("Image14"); // map y 635..680, below the visible band
    EXPECT_EQ(img("Image14")->source(), "S044#13");
    EXPECT_EQ(caption(), captionLine(13));
    // The box's bottom edge at 680 lands on the end of the band, which gives 186.
    EXPECT_EQ(position(), 680 - 494);
    EXPECT_EQ(field("KeyIndex"), 14);
    // A box partly above the band.
    ui::sendMove(img("MapImg"), {5, 5});
    // At 650 only the lower 30 pixels of the box show; the least move that shows it whole puts its
    // top, 635, at the start of the band.
    map->scrollBox().setPosition(650);
    hover("Image14");
    EXPECT_EQ(position(), 635);
}

TEST_F(Map, MovingOverTheMapPictureClearsTheBoxAndTheCaption) {
    hover("Image3");
    ASSERT_FALSE(caption().isEmpty());
    ui::sendMove(img("MapImg"), {5, 300});
    EXPECT_FALSE(img("Image3")->hasPicture());
    EXPECT_TRUE(caption().isEmpty());
    hover("Image4");
    EXPECT_EQ(caption(), captionLine(3));
    hover("ExitImg");
    EXPECT_EQ(img("ExitImg")->source(), "S043#0");
    EXPECT_TRUE(img("Image4")->hasPicture()) << "the exit's hover clears nothing";
    ui::sendPress(img("ExitImg"), {5, 5});
    EXPECT_EQ(img("ExitImg")->source(), "S043#1");
}

TEST_F(Map, EveryBoxOpensItsScreenWithItsSelection) {
    struct Target {
        int tag, topic, audio;
    };
    // Row k - 1 belongs to box k. Boxes 2 to 13 set the topic to k - 1, and boxes 18 to 21 open
    // the same screen, 11, told apart only by the audio kind 3 to 6.
    const Target targets[27] = {
        {4, 0, 0},  {5, 1, 0},  {5, 2, 0},  {5, 3, 0},  {5, 4, 0},  {5, 5, 0},  {5, 6, 0},
        {5, 7, 0},  {5, 8, 0},  {6, 9, 0},  {5, 10, 0}, {5, 11, 0}, {5, 12, 0}, {2, 0, 0},
        {8, 0, 0},  {9, 0, 0},  {10, 0, 0}, {11, 0, 3}, {11, 0, 4}, {11, 0, 5}, {11, 0, 6},
        {12, 0, 0}, {14, 0, 0}, {15, 0, 0}, {16, 0, 0}, {17, 0, 0}, {18, 0, 0},
    };
    for (int k = 1; k <= 27; ++k) {
        const Target& t = targets[k - 1];
        // Cleared before each click, so a value left by the previous box cannot pass for this
        // one's: box 14 expects topic 0 right after box 13 has set 12.
        ctx().state.CurrentTopic = 0;
        ctx().state.AudioListKind = 0;
        const QByteArray name = QString("Image%1").arg(k).toLatin1();
        click(name.constData());
        ASSERT_EQ(top(), t.tag) << k;
        EXPECT_EQ(ctx().state.CurrentTopic, t.topic) << k;
        EXPECT_EQ(ctx().state.AudioListKind, t.audio) << k;
        // isVisibleTo(map) asks about the scroll box within its form, whether or not the form
        // itself is on screen.
        EXPECT_FALSE(map->scrollBox().isVisibleTo(map)) << "the map is hidden under the opened screen";
        ctx().stack->top()->Close();
        ASSERT_EQ(top(), 22) << k;
        EXPECT_TRUE(map->scrollBox().isVisibleTo(map)) << k;
    }
}

TEST_F(Map, DownOnAFreshMapLightsBoxOneAndEnterOpensTheBiographyMenu) {
    key(Qt::Key_Down);
    EXPECT_EQ(img("Image1")->source(), "S044#0");
    EXPECT_EQ(caption(), captionLine(0));
    EXPECT_EQ(underPointer(), "Image1");
    key(Qt::Key_Return);
    EXPECT_EQ(top(), 4);
}

TEST_F(Map, KeysScrollTheBoxIntoViewBeforePlacingThePointer) {
    for (int i = 0; i < 14; ++i)
        key(Qt::Key_Down);
    EXPECT_EQ(position(), 680 - 494);
    // Scrolling moves the box within the window, so a pointer placed before the scroll would end
    // up over something else.
    EXPECT_EQ(underPointer(), "Image14");
    EXPECT_EQ(img("Image14")->source(), "S044#13");
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(underPointer(), "Image12");
    // The wheel carries the box away from the pointer: Enter does nothing.
    ui::sendWheel(img("MapImg"), {300, 300}, -5);
    // Five notches move the content 100 pixels, more than the 45 of a box's height. Enter acts on
    // what lies under the pointer, not on the selected index.
    key(Qt::Key_Return);
    EXPECT_EQ(top(), 22);
    // The exit comes after the last box.
    for (int i = 0; i < 16; ++i)
        key(Qt::Key_Down);
    // The selection stayed on box 12 through the wheel and Enter, so 16 more steps make 28, one
    // past the 27 boxes.
    EXPECT_EQ(field("KeyIndex"), 28);
    EXPECT_EQ(underPointer(), "ExitImg");
    key(Qt::Key_Return);
    EXPECT_EQ(top(), 3);
}

TEST_F(Map, TheMapIsAtTheTopWhenOpenedAgain) {
    key(Qt::Key_PageDown);
    key(Qt::Key_PageDown);
    ASSERT_EQ(position(), 400);
    key(Qt::Key_Escape);
    ASSERT_EQ(top(), 3);
    EXPECT_EQ(ctx().state.ScreenHistory, (std::vector<int>{3}));
    open(22);
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(img("Image1")->mapTo(map, QPoint(0, 0)).y(), 60 + 11);
    EXPECT_EQ(field("KeyIndex"), 0);
}

TEST_F(Map, ARepaintRestartsTheMusicThatAChildSilenced) {
    ctx().music->StopMusic(); // as the story and the audio lists do
    map->Repaint();           // as the return from them does
    EXPECT_EQ(ctx().music->currentFile(), 695);
}

TEST_F(Map, BoxTwoLeavesTheMapWorkingWithoutDoubleBuffering) {
    ASSERT_TRUE(map->doubleBuffered());
    // Box 3 serves as the comparison: going there and back leaves double buffering on.
    click("Image3");
    ctx().stack->top()->Close();
    EXPECT_TRUE(map->doubleBuffered()) << "only box 2 switches it";
    click("Image2");
    ASSERT_EQ(top(), 5);
    EXPECT_TRUE(map->doubleBuffered());
    ctx().stack->top()->Close();
    // The switch shows only after the opened screen is closed; while it is up, the map still reads
    // as double buffered.
    EXPECT_FALSE(map->doubleBuffered());
    hover("Image6");
    EXPECT_EQ(img("Image6")->source(), "S044#5");
    EXPECT_EQ(caption(), captionLine(5));
}

TEST_F(Map, CaptionsAreReadAtEveryShowAndAMissingLineShowsNone) {
    // The map is closed before the folder changes, since the captions are read when it is shown
    // and not at each hover.
    key(Qt::Key_Escape);
    QTemporaryDir dir;
    // Three lines serve boxes 1 to 3, so box 4 is the first without one: it lights up but shows an
    // empty caption.
    const std::vector<std::string> captions{"\xC7\xC8", "\xC9", "\xCA\xCB"};
    ctx().state.AppDir = titleWith(dir, &captions);
    open(22);
    hover("Image3");
    EXPECT_EQ(caption(), QByteArray("\xCA\xCB"));
    ui::sendMove(img("MapImg"), {5, 300});
    hover("Image4");
    EXPECT_TRUE(img("Image4")->hasPicture());
    EXPECT_TRUE(caption().isEmpty());
}

TEST_F(Map, WithoutItsCaptionsFileTheMapReportsItAndStillWorks) {
    key(Qt::Key_Escape);
    QTemporaryDir dir;
    ctx().state.AppDir = titleWith(dir, nullptr);
    QStringList reports;
    ui::setErrorReporter([&reports](const QString& m) { reports << m; });
    open(22);
    // The reporter holds a reference to the local list, so it is taken out before the list goes
    // away.
    ui::setErrorReporter({});
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains("397")) << reports[0].toStdString();
    // The missing file does not stop the opening: the map is still entered on the history after
    // screen 3.
    EXPECT_EQ(ctx().state.ScreenHistory, (std::vector<int>{3, 22}));
    hover("Image1");
    EXPECT_EQ(img("Image1")->source(), "S044#0");
    EXPECT_TRUE(caption().isEmpty());
}

} // namespace
} // namespace menus::test
