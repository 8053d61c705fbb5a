#pragma once
// The hand of a `--drive` scenario: pointer moves, buttons, wheel notches and keys, given to the window system so
// that they come back to the title the way a person's input does (hit-testing, the implicit grab of a held
// button, enter and leave, focus, double clicks told apart by time and place).
//
//   synthetic   the events are handed to Qt's window-system layer directly (any platform, offscreen included);
//               they carry a clock of their own, so separate clicks are never taken for a double click
//   x11         the events are injected into the X server (XTest) and return through it, the window manager and
//               Qt's xcb input; two clicks at one place wait out the double-click time as a person's would
//
// Positions are in the window's device-independent coordinates. Buttons stay held from press to release.

#include <QPoint>
#include <QString>

#include <memory>
#include <optional>

#include "title/drive_script.h"

class QWindow;

namespace app {

class DriveInput {
public:
    virtual ~DriveInput() = default;

    // Opens the input path for the window; false (with the reason) when it cannot be used here.
    virtual bool open(QWindow* window, QString* error) = 0;
    // One motion to the point (nothing when the pointer is there already).
    virtual bool moveTo(QPoint windowPos, QString* error) = 0;
    virtual bool press(Qt::MouseButton button, QString* error) = 0;
    virtual bool release(Qt::MouseButton button, QString* error) = 0;
    // Two presses and releases at the pointer's place, close enough in time to make a double click.
    virtual bool doubleClick(Qt::MouseButton button, QString* error) = 0;
    virtual bool wheel(int notches, QString* error) = 0;  // positive: away from the user (up)
    // Key down and up, with the modifier keys held around it.
    virtual bool key(const KeySpec& key, QString* error) = 0;
    // The key that types this character, down and up (Shift held where the character needs it).
    virtual bool typeChar(QChar c, QString* error) = 0;

    Qt::MouseButtons held() const { return m_held; }
    QPoint pos() const { return m_pos; }
    bool posKnown() const { return m_posKnown; }
    // The pointer may have moved without the scenario (the title places it, as its menus' keys do); windowPos is
    // where the title has it. A path that can ask the window system where the pointer is asks it instead.
    virtual void follow(QPoint windowPos) {
        m_pos = windowPos;
        m_posKnown = true;
    }

protected:
    Qt::MouseButtons m_held;
    QPoint m_pos;
    bool m_posKnown = false;
};

std::unique_ptr<DriveInput> makeSyntheticInput();
std::unique_ptr<DriveInput> makeX11Input();

// The key and modifiers that type a character on a US keyboard (for the synthetic path; the X path asks the
// server's keyboard map). Nothing for a character no key types.
std::optional<KeySpec> keyForCharacter(QChar c);

}  // namespace app
