#pragma once
// ui::Screen: one screen of the title — a fixed-size widget whose surface is pictures and labels.
//
// Life cycle (each step a virtual the screen overrides, named as the screens' handlers are):
//   FormCreate  once, when the program creates all its screens
//   FormShow    each time the screen is shown (on top of its opener), then FormPaint
//   FormPaint   whenever the screen is repainted by program (Repaint): draw the background again
//   FormClose   when the screen closes (Close); then it leaves the stack and its opener continues
// A step that fails (an exception) is reported and abandoned, but the screen still arrives or leaves: after
// FormShow and after FormClose, failed or not, ShowDone and CloseDone run (what a screen must always settle,
// such as its entry on the history), so a failing step never traps the user in a screen.
// Key preview: while the screen is on top it sees every key before its focused control (FormKeyDown with the
// key code, FormKeyPress with the character); setting the key or character to 0 stops it there.
// Copy (Ctrl+C) is taken before the key preview: the text the screen shows, as Unicode, goes to the clipboard.

#include <QJsonObject>
#include <QWidget>

namespace ui {

class ScreenStack;

class Screen : public QWidget {
    Q_OBJECT
public:
    Screen(ScreenStack& stack, int tag, const QString& className, QSize size = QSize(800, 600));

    int tag() const { return m_tag; }
    const QString& className() const { return m_className; }
    ScreenStack& stack() const { return m_stack; }
    bool isOnTop() const;

    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormPaint() {}
    virtual void FormClose() {}
    virtual void ShowDone() {}
    virtual void CloseDone() {}
    virtual void FormKeyDown(int& /*key*/, Qt::KeyboardModifiers /*modifiers*/) {}
    virtual void FormKeyPress(char& /*ch*/) {}

    // Closes the screen: FormClose, then back to the opener.
    void Close();
    // Repaints by program: FormPaint, then the widget is drawn again.
    void Repaint();

    // What Copy puts on the clipboard: the text the screen shows, as Unicode in reading order (lines joined by
    // newlines). Empty when the screen shows nothing to copy; the clipboard is then left as it was.
    virtual QString copyText() const { return {}; }

    // The screen's fields by their names, for drive scripts.
    virtual QJsonObject fields() const { return {}; }

private:
    ScreenStack& m_stack;
    int m_tag;
    QString m_className;
};

}  // namespace ui
