#include "ui/screen_stack.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/accessibility.h"
#include "ui/error_report.h"
#include "ui/keys.h"
#include "ui/pointer.h"
#include "ui/screen.h"

namespace ui {

ScreenStack::ScreenStack(QWidget* host) : QObject(host), m_host(host) {
    Pointer::instance();  // watches the mouse from the first event on
    installAccessibility();
    qApp->installEventFilter(this);
    host->installEventFilter(this);
}

std::vector<Screen*> ScreenStack::screens() const {
    std::vector<Screen*> out;
    for (const auto& e : m_entries) out.push_back(e.screen);
    return out;
}

void ScreenStack::showModal(Screen* screen, std::function<void()> onClosed) {
    if (Screen* below = top()) below->setEnabled(false);
    m_entries.push_back({screen, std::move(onClosed)});
    screen->setEnabled(true);
    screen->move((m_host->width() - screen->width()) / 2, (m_host->height() - screen->height()) / 2);
    screen->show();
    screen->raise();
    screen->setFocus();
    guarded([&] { screen->FormShow(); });
    guarded([&] { screen->ShowDone(); });
    guarded([&] { screen->Repaint(); });
}

void ScreenStack::leave(Screen* screen) {
    if (top() != screen) return;
    std::function<void()> onClosed = std::move(m_entries.back().onClosed);
    m_entries.pop_back();
    screen->hide();
    if (Screen* opener = top()) {
        opener->setEnabled(true);
        opener->setFocus();
    }
    if (onClosed) guarded(onClosed);
}

void ScreenStack::recentre() {
    for (const auto& e : m_entries)
        e.screen->move((m_host->width() - e.screen->width()) / 2, (m_host->height() - e.screen->height()) / 2);
}

bool ScreenStack::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_host && event->type() == QEvent::Resize) {
        recentre();
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    Screen* screen = top();
    if (!screen) return false;
    // Each key event is seen once, at its first receiver (the focused widget, or the window when none has focus);
    // its propagation to the parents is not a new key.
    QWidget* focus = m_host->window()->focusWidget();
    if (watched != (focus ? static_cast<QObject*>(focus) : static_cast<QObject*>(m_host->window()))) return false;
    auto* e = static_cast<QKeyEvent*>(event);
    // An edit box with a selection copies it itself.
    const auto* edit = qobject_cast<const QLineEdit*>(focus);
    if (e->matches(QKeySequence::Copy) && !(edit && edit->hasSelectedText())) {
        guarded([&] { copyToClipboard(screen->copyText()); });
        return true;
    }
    if (e->key() != 0) {
        int key = e->key();
        guarded([&] { screen->FormKeyDown(key, e->modifiers()); });
        if (key == 0) return true;
    }
    char ch = keyCharacter(*e);
    if (ch == 0) return false;
    if (top() != screen) return true;  // the key closed or replaced the screen
    guarded([&] { screen->FormKeyPress(ch); });
    return ch == 0;
}

void copyToClipboard(const QString& text) {
    if (text.isEmpty()) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    // X11 programs also paste the primary selection (a middle click, xclip's default).
    if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
}

}  // namespace ui
