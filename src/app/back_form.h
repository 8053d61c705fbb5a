#pragma once
// TBackForm: the black backdrop behind every screen — the main window. It hosts the screens (centred on it),
// starts the title one event-loop turn after it is shown (the first run's picture-library installation with
// its splash, then the intro, then the main menu), and ends the program when the main menu closes.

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

signals:
    void finished();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    AppContext* m_context = nullptr;
    QLabel* m_splash;
};

}  // namespace app
