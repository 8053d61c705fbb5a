#pragma once
// DriveRunner: runs a `--drive` scenario against the running title, one command per event-loop step, and writes
// one JSON answer line per command to standard output. The protocol is kept stable for outside checkers.

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>

#include <memory>
#include <vector>

#include "title/drive_script.h"

class QWidget;

namespace media {
class Movie;
}
namespace ui {
class ScriptedDialogs;
}

namespace app {

class Title;

class DriveInput;

// Where the scenario's pointer and keys enter: straight into Qt's window-system layer, or through the X server.
enum class InputMode { Synthetic, X11 };

class DriveRunner final : public QObject {
    Q_OBJECT
public:
    DriveRunner(Title& title, std::vector<DriveCommand> commands, InputMode input = InputMode::Synthetic);
    ~DriveRunner() override;
    void start();
    bool anyFailed() const { return m_failed; }

signals:
    void done();

private:
    void step();
    // Runs one command; returns false when it must be tried again later (wait-screen).
    bool run(const DriveCommand& c, QJsonObject& answer);
    bool openInput(QString* error);
    // Pointer, wheel and key commands, through the hand of the input mode.
    bool runInput(const DriveCommand& c, QString* error);
    bool runMovieCommand(const DriveCommand& c, media::Movie& movie, QJsonObject& answer);
    void answer(const DriveCommand& c, QJsonObject a, bool ok, const QString& error = {});
    QWidget* control(const QString& name, QString* error) const;
    QJsonObject describe(QWidget* w) const;
    QJsonObject appState() const;
    int topTag() const;

    Title& m_title;
    std::vector<DriveCommand> m_commands;
    std::size_t m_next = 0;
    bool m_failed = false;
    bool m_waiting = false;
    bool m_sleeping = false;
    QElapsedTimer m_waitClock;
    ui::ScriptedDialogs* m_scripted = nullptr;
    InputMode m_inputMode;
    std::unique_ptr<DriveInput> m_input;
    bool m_inputOpen = false;  // owned by the title's context once `answer-dialogs` ran
};

}  // namespace app
