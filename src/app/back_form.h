#pragma once
// TBackForm: the black backdrop behind every screen — the main window. It hosts the screens (centred on it),
// starts the title one event-loop turn after it is shown (the first run's picture-library installation with
// its splash, then the intro, then the main menu), and ends the program when the main menu closes. Full screen
// it covers its screen's whole area, with or without a window manager; F11 or Alt+Enter switches between full
// screen and a window of the screens' size. The title's screens keep a fixed left-to-right layout whatever
// the user's language (Qt's own dialogs follow the language).

#include <QLabel>
#include <QWidget>

#include "app/app_context.h"

namespace app {

class TBackForm final : public QWidget {
    Q_OBJECT
public:
    TBackForm();

    // The deferred start step: install the library on the first run, then the intro.
    void Timer1Timer();
    // Shown while the picture library is copied on the first run.
    QLabel* splash() const { return m_splash; }
    void setContext(AppContext* context) { m_context = context; }

    // Full screen: sized to the screen's geometry as well as asking for full screen, since without a window
    // manager nobody honours the request. Otherwise a window of 800x600 in the middle of the screen.
    void setFullScreen(bool on);
    void toggleFullScreen() { setFullScreen(!isFullScreen()); }

signals:
    void finished();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void coverScreen();

    AppContext* m_context = nullptr;
    QLabel* m_splash;
};

}  // namespace app
