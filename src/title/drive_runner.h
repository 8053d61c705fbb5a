#pragma once
// DriveRunner: runs a `--drive` scenario against the running title, one command per event-loop step, and writes
// one JSON answer line per command to standard output. The protocol is kept stable for outside checkers.

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>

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

class DriveRunner final : public QObject {
    Q_OBJECT
public:
    DriveRunner(Title& title, std::vector<DriveCommand> commands);
    void start();
    bool anyFailed() const { return m_failed; }

signals:
    void done();

private:
    void step();
    // Runs one command; returns false when it must be tried again later (wait-screen).
    bool run(const DriveCommand& c, QJsonObject& answer);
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
    ui::ScriptedDialogs* m_scripted = nullptr;  // owned by the title's context once `answer-dialogs` ran
};

}  // namespace app
