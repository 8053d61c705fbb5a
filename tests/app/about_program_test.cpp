// The about-program screen: the credit pages, the wheel, the links, the exit.
#include <QApplication>
#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>

#include "app/about_program_form.h"
#include "title_fixture.h"
#include "ui/input.h"

namespace app::test {
namespace {

// Takes the desktop's "open this address" requests instead of a browser or mail program.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // setUrlHandler finds this method by the name "open" through Qt's meta-object system, so it
    // must stay a slot that takes a QUrl.
    void open(const QUrl& url) { opened << url; }
};

// Opens the main menu (3) and then the about screen (21) over it, so that closing 21 has a screen
// to return to.
class AboutProgram : public TitleFixture {
protected:
    void SetUp() override {
        TitleFixture::SetUp();
        show(3);
        about = static_cast<TAboutProgramForm*>(screen(21));
        show(21);
    }
    ui::Timer* pages() { return timer(21, "PersonsTmr"); }
    // Negative notches turn down, to the next page; positive ones turn up, to the previous page.
    void wheel(int notches) { ui::sendWheel(control(21, "PersonsImg"), {50, 50}, notches); }
    TAboutProgramForm* about = nullptr;
};

// The pages are numbered 0 to 9, and a step past either end lands on the other.
TEST(CreditPages, TurnRound) {
    EXPECT_EQ(nextCreditPage(0), 1);
    EXPECT_EQ(nextCreditPage(9), 0);
    EXPECT_EQ(previousCreditPage(0), 9);
    EXPECT_EQ(previousCreditPage(5), 4);
}

TEST_F(AboutProgram, PagesTurnEverySevenAndAHalfSecondsFromPageZero) {
    EXPECT_EQ(about->PersonsPage(), 0);
    EXPECT_EQ(control(21, "PersonsImg")->source(), "S042#0");
    EXPECT_TRUE(pages()->enabled());
    EXPECT_EQ(pages()->interval(), 7500);
    // Calling fire() replaces the 7.5 second waits: nine calls go from page 0 to 9, and the tenth
    // wraps to 0.
    for (int i = 0; i < 9; ++i) pages()->fire();
    EXPECT_EQ(control(21, "PersonsImg")->source(), "S042#9");
    pages()->fire();
    EXPECT_EQ(about->PersonsPage(), 0);
    // Leaves page 1 showing, so that page 0 after reopening proves a reset and not a leftover.
    pages()->fire();
    ui::sendKey(about, Qt::Key_Escape);
    EXPECT_FALSE(pages()->enabled());
    EXPECT_FALSE(control(21, "PersonsImg")->hasPicture());
    show(21);
    EXPECT_EQ(about->PersonsPage(), 0) << "opening again starts at page 0";
}

TEST_F(AboutProgram, WheelTurnsRoundBothWaysAndRestartsTheTimer) {
    // From the last page a single notch down already crosses the wrap, 9 to 0; the two notches up
    // then go back over it, 0 to 9 to 8.
    for (int i = 0; i < 9; ++i) pages()->fire();
    ASSERT_EQ(about->PersonsPage(), 9);
    wheel(-1);  // down
    EXPECT_EQ(about->PersonsPage(), 0);
    EXPECT_EQ(control(21, "PersonsImg")->source(), "S042#0");
    wheel(1);  // up
    EXPECT_EQ(about->PersonsPage(), 9);
    wheel(1);
    EXPECT_EQ(about->PersonsPage(), 8);
    // The timer is stopped and started again around the step, so it runs after any wheel step.
    pages()->stop();
    wheel(-1);
    EXPECT_TRUE(pages()->enabled());
    EXPECT_EQ(about->PersonsPage(), 9);
}

TEST_F(AboutProgram, LinksLightUpAndOpenTheMakersAddresses) {
    QStandardPaths::setTestModeEnabled(true);  // the settings of the test user: the defaults
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("http", &catcher, "open");
    QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    auto* web = control(21, "InternetImg");
    auto* mail = control(21, "EMailImg");
    // Each link's lit picture starts hidden and appears when the pointer is over its label; moving
    // to the background hides both.
    EXPECT_FALSE(web->isVisible());
    ui::sendMove(control<ui::Control>(21, "InternetLbl"), {5, 5});
    EXPECT_TRUE(web->isVisible());
    ui::sendMove(control<ui::Control>(21, "EMailLbl"), {5, 5});
    EXPECT_TRUE(mail->isVisible());
    ui::sendMove(control(21, "BackImg"), {10, 10});
    EXPECT_FALSE(web->isVisible());
    EXPECT_FALSE(mail->isVisible());
    ui::sendClick(control<ui::Control>(21, "InternetLbl"), {5, 5});
    ui::sendClick(control<ui::Control>(21, "EMailLbl"), {5, 5});
    // The URL handlers and the test mode hold for the whole process, so they are undone here to
    // keep them from reaching later tests.
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("mailto");
    QStandardPaths::setTestModeEnabled(false);
    // The lists are compared element by element, so a swapped order, a missing request or a
    // repeated one fails too.
    EXPECT_EQ(catcher.opened,
              (QList<QUrl>{QUrl("http://www.zerbin.test"), QUrl("mailto:contact@zerbin.test")}));
}

TEST_F(AboutProgram, StaticExitLightsAndCloses) {
    auto* exit = control(21, "ExitImg");
    ui::sendMove(exit, {5, 5});
    EXPECT_EQ(exit->source(), "S041#0");
    ui::sendMove(control(21, "BackImg"), {10, 10});
    EXPECT_FALSE(exit->hasPicture());
    // The pointer has left and ExitImg has no picture, yet the click on it must still close the
    // screen.
    ui::sendClick(exit, {5, 5});
    EXPECT_EQ(ctx().stack->top(), screen(3));
    EXPECT_EQ(ctx().state.ScreenHistory, std::vector<int>{3});
}

}  // namespace
}  // namespace app::test

#include "about_program_test.moc"
