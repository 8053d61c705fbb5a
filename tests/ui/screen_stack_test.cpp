// The screen machinery: modal showing with continuations, input only for the top screen, key preview, and the
// order in which a control reports pointer events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "ui/image_control.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/screen_stack.h"
#include "ui/timer.h"

namespace ui {
namespace {

// Hooks of several screens write to one shared log, each entry starting with the screen's tag, so
// a test can compare the order of events across screens as a single list. The log is held by
// reference and must outlive the screen.
class RecordingScreen final : public Screen {
public:
    RecordingScreen(ScreenStack& s, int tag, std::vector<std::string>& log) : Screen(s, tag, "T" + QString::number(tag)), m_log(log) {}
    void FormShow() override { m_log.push_back(name() + ".show"); }
    void FormPaint() override { m_log.push_back(name() + ".paint"); }
    void FormClose() override { m_log.push_back(name() + ".close"); }
    void FormKeyDown(int& key, Qt::KeyboardModifiers) override {
        m_log.push_back(name() + ".key " + std::to_string(key));
        if (key == Qt::Key_Escape) {
            key = 0;
            Close();
        }
    }
    void FormKeyPress(char& ch) override {
        m_log.push_back(name() + ".char " + std::string(1, ch));
        // Zeroing the character stops it here. The entry is logged first, so a stopped 'x' still
        // shows in the log.
        if (ch == 'x') ch = 0;
    }

private:
    std::string name() const { return std::to_string(tag()); }
    std::vector<std::string>& m_log;
};

// The stack is built on the address of host, so host is declared first and destroyed last. Screens
// are locals of the test bodies and go before the stack and log they refer to.
struct Fixture : ::testing::Test {
    QWidget host;
    ScreenStack stack{&host};
    std::vector<std::string> log;
    Fixture() {
        host.resize(1024, 768);
        host.show();
    }
};

TEST_F(Fixture, ModalShowRunsTheContinuationAfterClose) {
    RecordingScreen a(stack, 3, log), b(stack, 2, log);
    stack.showModal(&a);
    stack.showModal(&b, [&] { log.push_back("continued"); a.Repaint(); });
    EXPECT_EQ(stack.top(), &b);
    EXPECT_FALSE(a.isEnabled()) << "only the top screen takes input";
    // On the 1024x768 host this position means an 800x600 screen: (1024 - 800) / 2 = 112 and (768
    // - 600) / 2 = 84.
    EXPECT_EQ(b.pos(), QPoint(112, 84)) << "centred on the host";
    b.Close();
    EXPECT_EQ(stack.top(), &a);
    EXPECT_TRUE(a.isEnabled());
    EXPECT_FALSE(b.isVisible());
    // The close hook runs before the continuation, and the last "3.paint" comes from the Repaint
    // inside the continuation.
    const std::vector<std::string> expected{"3.show", "3.paint", "2.show", "2.paint", "2.close", "continued", "3.paint"};
    EXPECT_EQ(log, expected);
    a.Close();  // closing a screen that is not on top does nothing
    // b left the stack at its first Close, so this call is made on a screen that is not on top,
    // and the stack must stay empty.
    b.Close();
    EXPECT_EQ(stack.top(), nullptr);
}

TEST_F(Fixture, TopScreenPreviewsKeysBeforeItsFocusedControl) {
    RecordingScreen a(stack, 3, log);
    auto* edit = new QLineEdit(&a);
    stack.showModal(&a);
    edit->setFocus();
    // Drops the show and paint entries, so the expected list starts at the first key.
    log.clear();
    sendKey(&a, Qt::Key_A, Qt::NoModifier, "a");
    sendKey(&a, Qt::Key_X, Qt::NoModifier, "x");
    EXPECT_EQ(edit->text(), "a") << "a character stopped by the screen never reaches the control";
    const std::vector<std::string> expected{"3.key " + std::to_string(Qt::Key_A), "3.char a",
                                            "3.key " + std::to_string(Qt::Key_X), "3.char x"};
    EXPECT_EQ(log, expected);
}

TEST_F(Fixture, CapsLockDoesNotChangeTypedLetters) {
    RecordingScreen a(stack, 3, log);
    stack.showModal(&a);
    log.clear();
    // With Caps Lock on the platform reports "A" for an unshifted a; the key and Shift decide.
    sendKey(&a, Qt::Key_A, Qt::NoModifier, "A");
    // The reverse case: Shift is held while the text says "a", and the screen must still get 'A'.
    sendKey(&a, Qt::Key_A, Qt::ShiftModifier, "a");
    // Each sendKey logs a key entry and then a character entry, so the characters stand at indices
    // 1 and 3.
    EXPECT_EQ(log[1], "3.char a");
    EXPECT_EQ(log[3], "3.char A");
}

TEST_F(Fixture, ControlReportsDownClickUpAndDoubleClicks) {
    RecordingScreen a(stack, 3, log);
    stack.showModal(&a);
    auto* img = new ImageControl(&a, "ZerbinImg", QRect(10, 10, 40, 40));
    img->show();
    std::vector<std::string> events;
    img->onMouseDown = [&](Control&, const MouseArgs&) { events.push_back("down"); };
    img->onMouseUp = [&](Control&, const MouseArgs&) { events.push_back("up"); };
    img->onClick = [&](Control&) { events.push_back("click"); };
    img->onDblClick = [&](Control&) { events.push_back("dbl"); };
    sendClick(img, {5, 5});
    // The click is reported between the press and the release, not after the release.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "click", "up"}));
    events.clear();
    sendPress(img, {5, 5});
    sendRelease(img, {60, 60});  // released outside: no click
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
    events.clear();
    sendDoubleClick(img, {5, 5});
    // The second press reports "dbl" where the first reported "click"; its down and up stay.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "click", "up", "down", "dbl", "up"}));
}

TEST(Timer, ShortIntervalsArePacedAndFireRunsTheHandler) {
    int ticks = 0;
    Timer t(nullptr, "MoveTmr", 1, [&] { ++ticks; });
    EXPECT_EQ(t.interval(), 1);
    // fire() calls the handler directly: the count reaches 2 with no event loop running and the
    // timer still disabled.
    t.fire();
    t.fire();
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(t.enabled());
    t.setEnabled(true);
    EXPECT_TRUE(t.enabled());
}

}  // namespace
}  // namespace ui

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this must be set before
    // it; the offscreen plugin needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
