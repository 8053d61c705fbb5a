/*
 * Feeds pointer and key input to the program's window in two ways that share one interface. The
 * synthetic way hands events with made-up timestamps to Qt's window-system layer, which delivers
 * them before the call returns. The X11 way asks the server to produce the input and then runs the
 * event loop until Qt has passed the resulting event to a window or a time limit ends the wait.
 * Both need open to succeed first, keep the pointer position and the held buttons from call to
 * call, and report failure through a bool and an error text.
 */
#include "title/drive_input.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace app {
namespace {

using Sync = QWindowSystemInterface::SynchronousDelivery;

// The modifier keys a key spec holds, in the order they go down.
std::vector<std::pair<Qt::KeyboardModifier, int>> modifierKeys(Qt::KeyboardModifiers m) {
    std::vector<std::pair<Qt::KeyboardModifier, int>> out;
    if (m & Qt::ShiftModifier) out.emplace_back(Qt::ShiftModifier, Qt::Key_Shift);
    if (m & Qt::ControlModifier) out.emplace_back(Qt::ControlModifier, Qt::Key_Control);
    if (m & Qt::AltModifier) out.emplace_back(Qt::AltModifier, Qt::Key_Alt);
    return out;
}

// ---- synthetic: straight into Qt's window-system layer -------------------------------------------------------

class SyntheticInput final : public DriveInput {
public:
    bool open(QWindow* window, QString* error) override {
        m_window = window;
        if (!window) *error = "the title has no window";
        return window != nullptr;
    }

    bool moveTo(QPoint p, QString*) override {
        if (m_posKnown && p == m_pos) return true;
        m_pos = p;
        m_posKnown = true;
        mouse(QEvent::MouseMove, Qt::NoButton);
        return true;
    }
    bool press(Qt::MouseButton b, QString*) override {
        m_clock += 1000;  // a separate press: never within the double-click time of the one before
        // The held set is changed before the event goes out because Qt expects the state after the
        // change: a left press reports the left button as held, its release no longer does.
        m_held |= b;
        mouse(QEvent::MouseButtonPress, b);
        return true;
    }
    bool release(Qt::MouseButton b, QString*) override {
        m_clock += 50;
        m_held &= ~b;
        mouse(QEvent::MouseButtonRelease, b);
        return true;
    }
    // With the clock at 1000 the first press comes at 2000, its release at 2050 and the second
    // press at 2100. That gap of 100 ms lies within Qt's usual 400 ms limit, so Qt sees a double
    // click. Calling press again would add 1000 and make two single clicks.
    bool doubleClick(Qt::MouseButton b, QString* e) override {
        press(b, e);
        release(b, e);
        m_clock += 50;
        m_held |= b;
        mouse(QEvent::MouseButtonPress, b);
        return release(b, e);
    }
    bool wheel(int notches, QString*) override {
        const int step = notches > 0 ? 1 : -1;
        // k moves towards notches from either side, and 0 sends nothing. A step is one notch of
        // 120 in Qt's unit of an eighth of a degree, so 15 degrees.
        for (int k = 0; k != notches; k += step) {
            m_clock += 50;
            QWindowSystemInterface::handleWheelEvent(m_window, m_clock, local(), global(), QPoint(),
                                                     QPoint(0, 120 * step), m_mods);
            // The wheel call does not ask for synchronous delivery as the mouse and key calls do,
            // so the queue is flushed to have this notch handled before the next one.
            QWindowSystemInterface::flushWindowSystemEvents();
        }
        return true;
    }
    bool key(const KeySpec& k, QString*) override {
        const auto mods = modifierKeys(k.modifiers);
        // Ctrl+Shift+A goes out as Shift down, Ctrl down, A down, A up, Ctrl up, Shift up. A
        // modifier joins m_mods after its own press and leaves before its own release, so it is
        // not reported on those two events.
        for (const auto& [m, code] : mods) {
            keyEvent(QEvent::KeyPress, code, {});
            m_mods |= m;
        }
        keyEvent(QEvent::KeyPress, k.key, k.text);
        keyEvent(QEvent::KeyRelease, k.key, k.text);
        for (auto it = mods.rbegin(); it != mods.rend(); ++it) {
            m_mods &= ~it->first;
            keyEvent(QEvent::KeyRelease, it->second, {});
        }
        return true;
    }
    bool typeChar(QChar c, QString* error) override {
        const auto k = keyForCharacter(c);
        if (!k) {
            *error = QString("no key types the character U+%1").arg(c.unicode(), 4, 16, QChar('0'));
            return false;
        }
        return key(*k, error);
    }

private:
    // m_pos is in device-independent units while this layer of Qt expects native pixels: at a
    // scale factor of 2 the point 10,20 goes in as 20,40.
    QPointF local() const { return QHighDpi::toNativeLocalPosition(QPointF(m_pos), m_window.data()); }
    QPointF global() const {
        return QHighDpi::toNativeGlobalPosition(m_window->mapToGlobal(QPointF(m_pos)), m_window.data());
    }
    void mouse(QEvent::Type type, Qt::MouseButton b) {
        if (!m_window) return;
        QWindowSystemInterface::handleMouseEvent<Sync>(m_window, m_clock, local(), global(), m_held, b, type, m_mods);
    }
    void keyEvent(QEvent::Type type, int code, const QString& text) {
        if (!m_window) return;
        m_clock += 1;
        // Keys go to the window that has the keyboard (a dialog of the platform, when one is open).
        QWindow* target = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : m_window.data();
        QWindowSystemInterface::handleKeyEvent<Sync>(target, m_clock, type, code, m_mods, text);
    }

    QPointer<QWindow> m_window;
    // The time in milliseconds that Qt is told. It is moved on by hand with the events, so double
    // clicks do not depend on how fast a script runs.
    ulong m_clock = 1000;
    Qt::KeyboardModifiers m_mods;
};

// ---- x11: through the X server (XTest) ------------------------------------------------------------------------

// How long the server, the window manager and Qt may take, on a loaded machine, to show the window and to hand
// back an event. A working path answers in milliseconds; these limits only tell a lost event from a slow one.
constexpr int kAppearMs = 30000;
constexpr int kArriveMs = 10000;

// Counts the input events Qt hands to its windows, so the injector knows when the server's events are back.
class Arrivals final : public QObject {
public:
    Arrivals() { qApp->installEventFilter(this); }
    ~Arrivals() override { qApp->removeEventFilter(this); }
    std::function<bool(QEvent*)> want;
    int needed = 1;
    bool seen() const { return m_count >= needed; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Qt gives an input event to the window first and then passes it on to a widget. Counting
        // window objects alone keeps one event from being counted twice.
        if (want && o->isWindowType() && want(e)) ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

// Drives the title through the server, so that input takes the way of a real mouse and keyboard.
// open stores the connection, the root window and the keyboard map that the other methods read.
// Pointer, button, wheel and key commands send through inject, which waits for the event to come
// back, so commands do not overtake each other.
class X11Input final : public DriveInput {
public:
    bool open(QWindow* window, QString* error) override {
        m_window = window;
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->connection()) {
            *error = "--input x11 needs the title on an X server (QT_QPA_PLATFORM=xcb)";
            return false;
        }
        m_c = x11->connection();
        // xcb keeps this reply in its own cache, so unlike the replies that are fetched below it
        // must not be freed.
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(m_c, &xcb_test_id);
        if (!ext || !ext->present) {
            *error = "the X server has no XTEST extension";
            return false;
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        loadKeyboardMap();
        // The window must be on the display before anything can be aimed at it (the wait counts from the first
        // command that asked, so a window that never comes costs the script one wait, not one per command).
        if (!m_firstOpen.isValid()) m_firstOpen.start();
        while (!window->isExposed() && m_firstOpen.elapsed() < kAppearMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!window->isExposed()) {
            *error = "the title's window did not appear on the X display";
            return false;
        }
        return true;
    }

    // At a fractional scale the title's idea of the pointer (a global position, rounded to whole units, less the
    // window's rounded origin) can be a unit away from the position Qt gives the window's events; the server's
    // pointer, converted as Qt converts those events, is exact.
    void follow(QPoint windowPos) override {
        if (const auto at = serverPointer()) windowPos = at->inWindow;
        DriveInput::follow(windowPos);
    }

    bool moveTo(QPoint p, QString* error) override {
        if (m_posKnown && p == m_pos) return true;
        // Where the point is on the root window, as the server has the window now (a window manager may have
        // framed and placed it since Qt last heard).
        const QPointF native = QHighDpi::toNativeLocalPosition(QPointF(p), m_window.data());
        xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
            m_c,
            xcb_translate_coordinates(m_c, static_cast<xcb_window_t>(m_window->winId()), m_root,
                                      static_cast<int16_t>(qRound(native.x())),
                                      static_cast<int16_t>(qRound(native.y()))),
            nullptr);
        if (!at) {
            *error = "the X server cannot place the title's window";
            return false;
        }
        const QPoint root(at->dst_x, at->dst_y);
        free(at);
        m_pos = p;
        m_posKnown = true;
        // A move to the pixel the pointer is on makes no event: the title has the pointer there already.
        if (const auto now = serverPointer(); now && now->onRoot == root) return true;
        const int rootX = root.x(), rootY = root.y();
        return inject([&] { fake(XCB_MOTION_NOTIFY, 0, rootX, rootY); },
                      [p](QEvent* e) {
                          // The move counts as arrived when it lands on p itself after rounding,
                          // so another motion event on the way there does not end the wait.
                          return e->type() == QEvent::MouseMove &&
                                 static_cast<QMouseEvent*>(e)->position().toPoint() == p;
                      },
                      "the pointer move", error);
    }
    bool press(Qt::MouseButton b, QString* error) override {
        // The wait comes before the timer is restarted, since it is measured from the previous
        // press. Position and button are kept for the same test next time.
        waitOutDoubleClick(b);
        m_lastPress.start();
        m_lastPressAt = m_pos;
        m_lastButton = b;
        m_held |= b;
        return button(XCB_BUTTON_PRESS, b, QEvent::MouseButtonPress, error);
    }
    bool release(Qt::MouseButton b, QString* error) override {
        m_held &= ~b;
        return button(XCB_BUTTON_RELEASE, b, QEvent::MouseButtonRelease, error);
    }
    bool doubleClick(Qt::MouseButton b, QString* error) override {
        if (!press(b, error) || !release(b, error)) return false;
        m_held |= b;  // at once: the second press makes it a double click
        // Goes to button directly because press would wait until a double click is no longer
        // possible.
        return button(XCB_BUTTON_PRESS, b, QEvent::MouseButtonPress, error) && release(b, error);
    }
    bool wheel(int notches, QString* error) override {
        const int step = notches > 0 ? 1 : -1;
        for (int k = 0; k != notches; k += step) {
            // In X11 the wheel is a pair of buttons, 4 for up and 5 for down, and a press with its
            // release makes one notch.
            const uint8_t detail = step > 0 ? 4 : 5;
            if (!inject(
                    [&] {
                        fake(XCB_BUTTON_PRESS, detail);
                        fake(XCB_BUTTON_RELEASE, detail);
                    },
                    [](QEvent* e) { return e->type() == QEvent::Wheel; }, "the wheel notch", error))
                return false;
        }
        return true;
    }
    bool key(const KeySpec& k, QString* error) override {
        const uint32_t sym = keysymOf(k.key);
        const auto code = keycodeOf(sym);
        if (!code) {
            *error = "the X keyboard has no key for " + QKeySequence(k.key).toString();
            return false;
        }
        return keyWith(code->first, k.modifiers, error);
    }
    bool typeChar(QChar c, QString* error) override {
        // X11 symbols of the printable Latin-1 characters have the same numbers as the characters,
        // so 'A' is looked up as 0x41 without a table.
        const auto code = c.unicode() < 0x100 ? keycodeOf(c.unicode()) : std::nullopt;
        const auto spec = keyForCharacter(c);
        if (!code || !spec) {
            *error = QString("the X keyboard has no key that types U+%1").arg(c.unicode(), 4, 16, QChar('0'));
            return false;
        }
        // The server's own map decides about Shift, not the fixed list in keyForCharacter: a
        // layout with its digits in the second column gets Shift for them.
        return keyWith(code->first, code->second ? Qt::ShiftModifier : Qt::NoModifier, error);
    }

private:
    struct ServerPointer {
        QPoint onRoot;    // in the server's pixels
        QPoint inWindow;  // in the window's device-independent units, as Qt reports it to the window
    };
    std::optional<ServerPointer> serverPointer() const {
        xcb_query_pointer_reply_t* q = xcb_query_pointer_reply(
            m_c, xcb_query_pointer(m_c, static_cast<xcb_window_t>(m_window->winId())), nullptr);
        if (!q) return std::nullopt;
        std::optional<ServerPointer> out;
        if (q->same_screen) {
            const QPointF local = QHighDpi::fromNativeLocalPosition(QPointF(q->win_x, q->win_y), m_window.data());
            out = ServerPointer{QPoint(q->root_x, q->root_y), local.toPoint()};
        }
        free(q);
        return out;
    }
    void fake(uint8_t type, uint8_t detail, int x = 0, int y = 0) {
        // A motion with detail 0 is absolute and is measured from the root window; buttons and
        // keys need no window.
        xcb_test_fake_input(m_c, type, detail, XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? m_root : XCB_NONE,
                            static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
    }
    // Sends the events and runs the title's event loop until Qt has handed the awaited one to a window.
    bool inject(const std::function<void()>& send, std::function<bool(QEvent*)> awaited, const char* what,
                QString* error, int count = 1) {
        // The filter is in place before anything is sent, so the event cannot slip past uncounted,
        // and it goes away when this method returns.
        Arrivals arrivals;
        arrivals.want = std::move(awaited);
        arrivals.needed = count;
        send();
        // xcb buffers requests; without the flush the input might stay in the program while the
        // loop waits for it.
        xcb_flush(m_c);
        QElapsedTimer clock;
        clock.start();
        while (!arrivals.seen() && clock.elapsed() < kArriveMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!arrivals.seen()) {
            *error = QString("%1 did not come back from the X server").arg(what);
            return false;
        }
        QCoreApplication::processEvents();
        return true;
    }
    bool button(uint8_t type, Qt::MouseButton b, QEvent::Type awaited, QString* error) {
        const uint8_t detail = b == Qt::RightButton ? 3 : b == Qt::MiddleButton ? 2 : 1;
        return inject([&] { fake(type, detail); },
                      [awaited](QEvent* e) {
                          // Qt can report the second press of a double click as
                          // MouseButtonDblClick, which counts as the awaited press.
                          return e->type() == awaited ||
                                 (awaited == QEvent::MouseButtonPress && e->type() == QEvent::MouseButtonDblClick);
                      },
                      type == XCB_BUTTON_PRESS ? "the button press" : "the button release", error);
    }
    bool keyWith(uint8_t code, Qt::KeyboardModifiers mods, QString* error) {
        // The modifiers' key codes are looked up before anything is sent, so a missing one does
        // not leave another pressed.
        std::vector<uint8_t> held;
        for (const auto& [m, k] : modifierKeys(mods)) {
            const auto mc = keycodeOf(keysymOf(k));
            if (!mc) {
                *error = "the X keyboard has no modifier key " + QKeySequence(k).toString();
                return false;
            }
            held.push_back(mc->first);
        }
        // The wait is for key releases, one for the key and one for each modifier: Ctrl+Shift+A
        // needs three. Stopping at the first would let the modifier releases run into the next
        // command.
        return inject(
            [&] {
                for (uint8_t h : held) fake(XCB_KEY_PRESS, h);
                fake(XCB_KEY_PRESS, code);
                fake(XCB_KEY_RELEASE, code);
                for (auto it = held.rbegin(); it != held.rend(); ++it) fake(XCB_KEY_RELEASE, *it);
            },
            [](QEvent* e) { return e->type() == QEvent::KeyRelease; }, "the key", error,
            1 + static_cast<int>(held.size()));
    }
    void waitOutDoubleClick(Qt::MouseButton b) {
        // No wait is needed before the first press, for another button or for a point farther away
        // than the double-click distance, as Qt would not join those.
        if (!m_lastPress.isValid() || b != m_lastButton) return;
        const QPoint d = m_pos - m_lastPressAt;
        if (std::abs(d.x()) > QGuiApplication::styleHints()->mouseDoubleClickDistance() ||
            std::abs(d.y()) > QGuiApplication::styleHints()->mouseDoubleClickDistance())
            return;
        // With an interval of 400 ms the next press waits until 450 ms after the last one. The
        // event loop keeps running meanwhile, so the title stays alive.
        const qint64 wait = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50;
        while (m_lastPress.elapsed() < wait) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    static uint32_t keysymOf(int qtKey) {
        switch (qtKey) {
        case Qt::Key_Up: return 0xff52;
        case Qt::Key_Down: return 0xff54;
        case Qt::Key_Left: return 0xff51;
        case Qt::Key_Right: return 0xff53;
        case Qt::Key_Return: return 0xff0d;
        case Qt::Key_Escape: return 0xff1b;
        case Qt::Key_Space: return 0x20;
        case Qt::Key_Backspace: return 0xff08;
        case Qt::Key_Home: return 0xff50;
        case Qt::Key_End: return 0xff57;
        case Qt::Key_PageUp: return 0xff55;
        case Qt::Key_PageDown: return 0xff56;
        case Qt::Key_Tab: return 0xff09;
        case Qt::Key_Delete: return 0xffff;
        case Qt::Key_Insert: return 0xff63;
        case Qt::Key_Shift: return 0xffe1;
        case Qt::Key_Control: return 0xffe3;
        case Qt::Key_Alt: return 0xffe9;
        default: break;
        }
        if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 0xffbe + static_cast<uint32_t>(qtKey - Qt::Key_F1);
        // Letters give the small letter's symbol, which normally sits in the unshifted column; a
        // capital comes from the Shift in the key spec.
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'a' + static_cast<uint32_t>(qtKey - Qt::Key_A);
        if (qtKey >= 0x20 && qtKey < 0x7f) return static_cast<uint32_t>(qtKey);
        return 0;
    }
    void loadKeyboardMap() {
        const xcb_setup_t* setup = xcb_get_setup(m_c);
        m_minCode = setup->min_keycode;
        // Both ends of the range count: key codes from 8 to 255 make 248.
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
            m_c, xcb_get_keyboard_mapping(m_c, setup->min_keycode, static_cast<uint8_t>(count)), nullptr);
        if (!reply) return;
        m_perCode = reply->keysyms_per_keycode;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
        // The symbols lie inside the reply, so they are copied before it is freed.
        m_syms.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(reply));
        free(reply);
    }
    // The key code and whether Shift is needed (the symbol in the second column).
    std::optional<std::pair<uint8_t, bool>> keycodeOf(uint32_t sym) const {
        if (!sym || m_perCode == 0) return std::nullopt;
        // The table holds m_perCode symbols in a row for each key code. The whole first column is
        // searched before the second, so a key that needs no Shift is preferred. With 7 symbols
        // per code and a lowest code of 8, a match at index 210 is row 30, column 0: key code 38
        // without Shift.
        for (int column = 0; column < std::min(2, m_perCode); ++column)
            for (std::size_t i = 0; i * m_perCode < m_syms.size(); ++i)
                if (m_syms[i * m_perCode + column] == sym)
                    return std::make_pair(static_cast<uint8_t>(m_minCode + i), column == 1);
        return std::nullopt;
    }

    QPointer<QWindow> m_window;
    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = 0;
    std::vector<xcb_keysym_t> m_syms;
    int m_perCode = 0;
    int m_minCode = 8;
    QElapsedTimer m_firstOpen;
    QElapsedTimer m_lastPress;
    QPoint m_lastPressAt;
    Qt::MouseButton m_lastButton = Qt::NoButton;
};

}  // namespace

std::optional<KeySpec> keyForCharacter(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x20 || u >= 0x7f) return std::nullopt;
    // Characters that need Shift on a US keyboard. This holds for the synthetic way; typing
    // through X11 takes Shift from the server's map.
    static const QString shifted = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?");
    KeySpec k;
    k.text = QString(c);
    if (u >= 'a' && u <= 'z') k.key = Qt::Key_A + (u - 'a');
    else if (u >= 'A' && u <= 'Z') {
        k.key = Qt::Key_A + (u - 'A');
        k.modifiers = Qt::ShiftModifier;
    } else {
        k.key = u;  // Qt's key codes of the printable ASCII characters are the characters themselves
        if (shifted.contains(c)) k.modifiers = Qt::ShiftModifier;
    }
    if (u == ' ') k.key = Qt::Key_Space;
    return k;
}

std::unique_ptr<DriveInput> makeSyntheticInput() { return std::make_unique<SyntheticInput>(); }
std::unique_ptr<DriveInput> makeX11Input() { return std::make_unique<X11Input>(); }

}  // namespace app
