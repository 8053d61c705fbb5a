// zerbin: the title, full screen from its directory. `zerbin --help` lists the options (title/command_line).

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

#include "media/media_factory.h"
#include "media/mpv_library.h"
#include "media/numeric_locale.h"
#include "title/command_line.h"
#include "title/drive_runner.h"
#include "title/language.h"
#include "title/scale.h"
#include "title/title.h"
#include "title/title_icon.h"
#include "ui/error_report.h"

namespace {

// Qt's messages while the application object connects to the display. When no display can be opened Qt ends
// the process after several lines about its platform plugins; this turns them into one line and status 1.
QStringList g_startMessages;

void startMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        g_startMessages << (context.category && qstrcmp(context.category, "default") != 0
                                   ? QString::fromLatin1(context.category) + QStringLiteral(": ") + message
                                   : message);
        return;
    }
    const QByteArray display = qgetenv("DISPLAY"), wayland = qgetenv("WAYLAND_DISPLAY");
    // Qt's own reason ends the line, so that a display that is there but refused is told apart.
    const QByteArray reason = message.simplified().toLocal8Bit();
    std::fprintf(stderr,
        "zerbin: no display to show the title on (DISPLAY=%s, WAYLAND_DISPLAY=%s); start it in a desktop "
        "session, or name a display with -display or a platform with -platform (%s)\n",
        display.isEmpty() ? "unset" : display.constData(), wayland.isEmpty() ? "unset" : wayland.constData(),
        reason.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

// The title is closed and everything it wrote is written. When libmpv is still being loaded in the background
// (a run ended soon after it started), returning would wait for its two hundred libraries to load and for the
// players it goes on to prepare, only to unload them: the program ends at once instead. Builds with the
// sanitizers return as usual, so that their leak check at exit runs.
int endProgram(int status) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
#if !defined(__SANITIZE_ADDRESS__)
    if (media::MpvLibrary::busy()) std::_Exit(status);
#endif
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const app::CommandLineResult parsed = app::parseCommandLine(arguments);
    if (!parsed.options) {
        std::fputs(parsed.text.toLocal8Bit().constData(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const app::CommandLine& args = *parsed.options;
    const bool driving = !args.drive.isEmpty();
    std::vector<app::DriveCommand> script;
    if (driving) {
        QFile f(args.drive);
        if (!f.open(QIODevice::ReadOnly)) {
            std::cerr << "zerbin: --drive: cannot read " << args.drive.toStdString() << '\n';
            return 2;
        }
        script = app::parseDriveScript(QString::fromUtf8(f.readAll()));
    }

    // The desktop entry this program's windows belong to (the Wayland app id; on X the window class Zerbin).
    QGuiApplication::setApplicationName(QStringLiteral("Zerbin"));
    QGuiApplication::setApplicationVersion(QStringLiteral(ZERBIN_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZERBIN_APP_ID));
    const QtMessageHandler previous = qInstallMessageHandler(startMessageHandler);
    QApplication qapp(argc, argv);
    qInstallMessageHandler(previous);
    for (const QString& m : g_startMessages) std::cerr << m.toStdString() << '\n';
    media::useCNumericLocale();
    app::useLanguage(QLocale::system());
    QGuiApplication::setWindowIcon(app::titleIcon());
    const app::ScaleChoice scale = app::applyScale(args.scale, args.title.window || driving);
    if (!scale.note.isEmpty()) std::cerr << "zerbin: " << scale.note.toStdString() << '\n';

    // A message box belongs to the backdrop, so that it stands above the full-screen title; what is told while
    // the title is being made waits until the backdrop is there. Messages that come while one is open join it
    // (a damaged library fails many pictures at once: one window, not one for each).
    QPointer<QWidget> owner;
    QPointer<QMessageBox> openBox;
    QStringList pending;
    const auto showMessage = [&owner, &openBox](const QString& message) {
        if (openBox && openBox->isVisible()) {
            QStringList lines = openBox->text().split('\n');
            constexpr int kShown = 8;
            if (lines.size() < kShown) lines << message;
            else if (lines.size() == kShown) lines << QStringLiteral("(and more: see the standard error)");
            openBox->setText(lines.join('\n'));
            return;
        }
        openBox = new QMessageBox(QMessageBox::Warning, "Zerbin", message, QMessageBox::Ok, owner);
        openBox->setAttribute(Qt::WA_DeleteOnClose);
        openBox->open();
    };
    ui::setErrorReporter([driving, &owner, &pending, &showMessage](const QString& message) {
        std::cerr << "zerbin: " << message.toStdString() << '\n';
        if (driving) return;  // a scenario never waits for a message box
        if (!owner) pending << message;
        else showMessage(message);
    });
    int status = 0;
    try {
        app::Title title(args.title);
        std::unique_ptr<app::DriveRunner> runner;
        if (driving) {
            runner = std::make_unique<app::DriveRunner>(title, std::move(script), args.input);
            QObject::connect(runner.get(), &app::DriveRunner::done, &qapp, [&] { title.backdrop().close(); });
        }
        QObject::connect(&title.backdrop(), &app::TBackForm::finished, &qapp, &QApplication::quit);
        title.start(args.title.window || driving);
        owner = &title.backdrop();
        for (const QString& message : std::exchange(pending, {})) showMessage(message);
        if (runner) runner->start();
        status = qapp.exec();
        if (runner && runner->anyFailed()) status = 1;
    } catch (const std::exception& e) {
        // Someone who started the title from the desktop has no terminal: the reason is shown in a window too.
        std::cerr << "zerbin: " << e.what() << '\n';
        if (!driving) {
            QMessageBox box(QMessageBox::Critical, "Zerbin", "The title cannot start.", QMessageBox::Ok);
            box.setInformativeText(QString::fromStdString(e.what()));
            box.exec();
        }
        status = 1;
    }
    return endProgram(status);
}
