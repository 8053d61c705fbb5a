#pragma once
// ui::ScreenStack: modal showing without nested event loops.
//
// The screens are children of the backdrop (the host). Showing a screen modally puts it on top, centred on the
// host, and only the top screen takes input; when it closes, the opener gets input back and the continuation
// given at showModal runs ("show modally and wait, then repaint" is that continuation). The stack also gives
// the top screen its key preview, and takes Copy (Ctrl+C) for it: the screen's copyText goes to the clipboard.

#include <QObject>
#include <QWidget>

#include <functional>
#include <vector>

namespace ui {

class Screen;

class ScreenStack final : public QObject {
    Q_OBJECT
public:
    explicit ScreenStack(QWidget* host);

    QWidget* host() const { return m_host; }
    Screen* top() const { return m_entries.empty() ? nullptr : m_entries.back().screen; }
    std::vector<Screen*> screens() const;  // bottom first

    // Shows the screen on top of the current one; onClosed runs after it has closed.
    void showModal(Screen* screen, std::function<void()> onClosed = {});
    // Called by Screen::Close after FormClose.
    void leave(Screen* screen);
    // Keeps the shown screens centred when the host changes size.
    void recentre();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        Screen* screen;
        std::function<void()> onClosed;
    };
    QWidget* m_host;
    std::vector<Entry> m_entries;
};

// Puts the text on the clipboard (and the X11 primary selection); nothing for empty text.
void copyToClipboard(const QString& text);

}  // namespace ui
