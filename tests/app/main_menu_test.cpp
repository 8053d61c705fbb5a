// The main menu: panorama, section and icon hovers, the circle, keys.
#include <QApplication>

#include <QScreen>

#include "app/layout/main_form_layout.h"
#include "app/main_form.h"
#include "title_fixture.h"
#include "ui/input.h"
#include "ui/pointer.h"

namespace app::test {
namespace {

class MainMenu : public TitleFixture {
protected:
    void SetUp() override {
        TitleFixture::SetUp();
        show(3);
        menu = static_cast<TMainForm*>(screen(3));
    }
    ui::ImageControl* img(const char* name) { return control(3, name); }
    void hover(const char* name) { ui::sendMove(img(name), {5, 5}); }
    TMainForm* menu = nullptr;
};

TEST_F(MainMenu, PanoramaWrapsWithoutASeam) {
    // The window ending just past the strip's start continues with the strip's end, pixel for pixel.
    // (In the display's device pixels: at a scale above 1 the strip is the picture scaled once.)
    const qreal scale = menu->devicePixelRatioF();
    QImage strip = menu->LoadPicture("S001").convertToFormat(QImage::Format_RGB32);
    if (scale != 1.0)
        strip = strip.scaled(qRound(strip.width() * scale), qRound(strip.height() * scale), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    const QImage window = menu->stripWindow(300);  // columns 5663..6162 then 0..299
    const int W = strip.width(), seam = window.width() - qRound(300 * scale);
    for (int y : {0, window.height() / 2, window.height() - 1}) {
        EXPECT_EQ(window.pixel(seam - 1, y), strip.pixel(W - 1, y));
        EXPECT_EQ(window.pixel(seam, y), strip.pixel(0, y));
        EXPECT_EQ(window.pixel(window.width() - 1, y), strip.pixel(qRound(300 * scale) - 1, y));
    }
    // Stepping through the wrap keeps the offset inside the strip and moves 2 pixels a step.
    for (int i = 0; i < 2900; ++i) {
        const int before = menu->stripOffset();
        menu->MoveTmrTimer();
        const int after = menu->stripOffset();
        ASSERT_TRUE(after == before - 2 || (before - 2 <= 0 && after == 6163)) << before << " -> " << after;
    }
}

TEST_F(MainMenu, PanoramaIsPaintedIntoTheWindowAsTheBlendOfItsStep) {
    // The layer is composed straight into the window's pixels: what the screen shows there is the blend of the
    // step's window, for the offset the step drew (a grab of the window reads them back). At a display scale
    // above 1 (this suite also runs with QT_SCALE_FACTOR) the pixels are the device-resolution blend: pictures
    // scaled once, nothing scaled at the step.
    const qreal scale = menu->devicePixelRatioF();
    const Panorama reference(menu->LoadPicture("S001"), menu->LoadPicture("S100"),
                             menu->LoadPicture("S098").copy(layout::TMainForm::DIBImage1), scale);
    timer(3, "MoveTmr")->stop();  // the steps are taken here; a real tick between step and grab moves it on
    for (int step = 0; step < 2; ++step) {
        const int offset = menu->stripOffset() - 2;
        menu->MoveTmrTimer();
        menu->window()->repaint();
        QApplication::processEvents();
        const QImage shown = menu->window()->screen()->grabWindow(menu->window()->winId()).toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        ASSERT_NEAR(shown.devicePixelRatio(), scale, 1e-9);
        QImage expected;
        reference.draw(offset, expected);
        const QPoint at = (QPointF(control(3, "DIBImage1")->mapTo(menu->window(), QPoint(0, 0))) * scale).toPoint();
        // (The offscreen display grabs no more than its own size: at a scale above 1 the layer's right part.)
        int compared = 0;
        for (int y = 0; y < expected.height(); y += 7)
            for (int x = 0; x < expected.width(); x += 5) {
                if (!shown.rect().contains(at + QPoint(x, y))) continue;
                ASSERT_EQ(shown.pixel(at + QPoint(x, y)), expected.pixel(x, y))
                    << "step " << step << " at " << x << "," << y;
                ++compared;
            }
        ASSERT_GT(compared, expected.width() * expected.height() / 35 / 2);
    }
}

TEST_F(MainMenu, SectionHoverAnimatesUnlessTheLeftButtonIsHeld) {
    ui::sendMove(img("ZerbinImg"), {5, 5}, Qt::LeftButton);
    EXPECT_FALSE(timer(3, "ZerbinTmr")->enabled());
    EXPECT_TRUE(timer(3, "MoveTmr")->enabled());
    hover("ZerbinImg");
    EXPECT_TRUE(timer(3, "ZerbinTmr")->enabled());
    EXPECT_FALSE(timer(3, "MoveTmr")->enabled()) << "a hover stops the panorama";
    timer(3, "ZerbinTmr")->fire();
    EXPECT_EQ(img("ZerbinImg")->source(), "S137#0");
    // Moving within the button does not restart it.
    hover("ZerbinImg");
    timer(3, "ZerbinTmr")->fire();
    EXPECT_EQ(img("ZerbinImg")->source(), "S137#1");
}

TEST_F(MainMenu, CircleStopsOnTheSectionsLastFrame) {
    hover("VahaImg");
    for (int i = 0; i < 40; ++i) timer(3, "CircleTmr")->fire();
    EXPECT_EQ(img("CircleImg")->source(), "S141#80");
    EXPECT_TRUE(timer(3, "CircleTmr")->enabled());
    // The background between the buttons resets everything and the panorama runs again.
    ui::sendMove(img("BackImg"), {300, 300});
    EXPECT_FALSE(img("CircleImg")->hasPicture());
    EXPECT_FALSE(timer(3, "CircleTmr")->enabled());
    EXPECT_TRUE(timer(3, "MoveTmr")->enabled());
}

TEST_F(MainMenu, ExitAnimationResumesWhereItStopped) {
    hover("ExitImg");
    for (int i = 0; i < 5; ++i) timer(3, "ExitTmr")->fire();
    EXPECT_EQ(img("ExitImg")->source(), "S009#4");
    ui::sendMove(img("BackImg"), {10, 10});
    EXPECT_FALSE(img("ExitImg")->hasPicture());
    hover("ExitImg");
    timer(3, "ExitTmr")->fire();
    EXPECT_EQ(img("ExitImg")->source(), "S009#5");
}

TEST_F(MainMenu, KeysWalkTheItemsAndEnterActsOnlyUnderThePointer) {
    ui::sendKey(menu, Qt::Key_Up);
    EXPECT_EQ(menu->fields()["KeyIndex"].toInt(), -1) << "Up on a fresh menu selects nothing";
    ui::sendKey(menu, Qt::Key_Down);
    ui::sendKey(menu, Qt::Key_Down);
    EXPECT_EQ(menu->fields()["KeyIndex"].toInt(), 1);
    EXPECT_EQ(img("AboutTolvaneImg")->source(), "S140#3") << "the pointer placed on the item shows its hover";
    ui::sendKey(menu, Qt::Key_Up);
    EXPECT_EQ(menu->fields()["KeyIndex"].toInt(), 8) << "Up on the first item goes to the exit";
    ui::sendKey(menu, Qt::Key_Down);
    EXPECT_EQ(menu->fields()["KeyIndex"].toInt(), 1) << "Down on the exit goes to the first item";
    // The pointer leaves the item: Enter does nothing.
    ui::sendMove(img("BackImg"), {20, 20});
    ui::sendKey(menu, Qt::Key_Return);
    EXPECT_EQ(ctx().stack->top(), menu);
    ui::sendKey(menu, Qt::Key_Down);  // 2: about the program, pointer on it
    ui::sendKey(menu, Qt::Key_Return);
    EXPECT_EQ(ctx().stack->top(), screen(21));
}

TEST_F(MainMenu, FreshMenuEnterDoesNothing) {
    ui::sendKey(menu, Qt::Key_Return);
    EXPECT_EQ(ctx().stack->top(), menu);
}

TEST_F(MainMenu, OptionsIconLeavesThePanoramaStillAfterwards) {
    ui::sendClick(img("OptionsImg"), {5, 5});
    ASSERT_EQ(ctx().stack->top(), screen(23));
    ui::sendKey(screen(23), Qt::Key_Escape);
    ASSERT_EQ(ctx().stack->top(), menu);
    EXPECT_FALSE(timer(3, "MoveTmr")->enabled());
    ui::sendMove(img("BackImg"), {20, 20});
    EXPECT_TRUE(timer(3, "MoveTmr")->enabled());
}

TEST_F(MainMenu, SectionClickOpensItsScreenAndComesBack) {
    ui::sendClick(img("ZerbinImg"), {5, 5});
    EXPECT_EQ(ctx().stack->top(), screen(2));
    EXPECT_EQ(ctx().state.ScreenHistory, (std::vector<int>{3, 2}));
    EXPECT_FALSE(control(3, "DIBImage1")->isVisible());
    screen(2)->Close();
    EXPECT_EQ(ctx().stack->top(), menu);
    EXPECT_TRUE(timer(3, "MoveTmr")->enabled()) << "the repaint resumes the panorama";
}

}  // namespace
}  // namespace app::test
