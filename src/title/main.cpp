// zerbin: the title, full screen from its directory.
//
//   zerbin [--data DIR] [--window] [--scale F] [--media mpv|null|fake] [--drive FILE] [--help]

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <utility>

#include "title/drive_runner.h"
#include "title/scale.h"
#include "title/title.h"
#include "media/media_factory.h"
#include "media/numeric_locale.h"
#include "ui/error_report.h"

namespace {

constexpr const char* kUsage =
    "usage: zerbin [--data DIR] [--window] [--scale F] [--media mpv|null|fake] [--drive FILE] [--help]\n"
    "  --data DIR     the title directory (the one holding Data/); default: beside the program, then installed\n"
    "  --window       a window instead of full screen\n"
    "  --scale F      draw the 800x600 screens F times larger (default: the largest that fits the display)\n"
    "  --media NAME   mpv (default), null (decode without devices) or fake (simulated players)\n"
    "  --drive FILE   run a scenario script and answer each command with a JSON line\n";

struct Args {
    app::TitleOptions title;
    std::optional<double> scale;
    QString drive;
};

std::optional<Args> parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        const std::string s = argv[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (s == "--help" || s == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (s == "--window") {
            a.title.window = true;
        } else if (s == "--data") {
            auto v = value();
            if (!v) return std::nullopt;
            a.title.dataDir = *v;
        } else if (s == "--scale") {
            auto v = value();
            if (!v) return std::nullopt;
            char* end = nullptr;
            const double f = std::strtod(v->c_str(), &end);
            if (!end || *end || f < 0.25 || f > 8) return std::nullopt;
            a.scale = f;
        } else if (s == "--media") {
            auto v = value();
            const auto b = v ? media::backendFromName(QString::fromStdString(*v)) : std::nullopt;
            if (!b) return std::nullopt;
            a.title.backend = *b;
        } else if (s == "--drive") {
            auto v = value();
            if (!v) return std::nullopt;
            a.drive = QString::fromStdString(*v);
        } else {
            return std::nullopt;
        }
    }
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    const auto args = parse(argc, argv);
    if (!args) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // The scale is a property of the whole program's drawing, so it is settled before the application starts.
    auto displayProbe = app::applyScale(args->scale);
    QApplication qapp(argc, argv);
    displayProbe.reset();
    media::useCNumericLocale();
    const bool driving = !args->drive.isEmpty();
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

    std::vector<app::DriveCommand> script;
    if (driving) {
        QFile f(args->drive);
        if (!f.open(QIODevice::ReadOnly)) {
            std::cerr << "zerbin: cannot read " << args->drive.toStdString() << '\n';
            return 2;
        }
        script = app::parseDriveScript(QString::fromUtf8(f.readAll()));
    }
    try {
        app::Title title(args->title);
        std::unique_ptr<app::DriveRunner> runner;
        if (driving) {
            runner = std::make_unique<app::DriveRunner>(title, std::move(script));
            QObject::connect(runner.get(), &app::DriveRunner::done, &qapp, [&] { title.backdrop().close(); });
        }
        QObject::connect(&title.backdrop(), &app::TBackForm::finished, &qapp, &QApplication::quit);
        title.start(args->title.window || driving);
        owner = &title.backdrop();
        for (const QString& message : std::exchange(pending, {})) showMessage(message);
        if (runner) runner->start();
        const int status = qapp.exec();
        return runner && runner->anyFailed() ? 1 : status;
    } catch (const std::exception& e) {
        // Someone who started the title from the desktop has no terminal: the reason is shown in a window too.
        std::cerr << "zerbin: " << e.what() << '\n';
        if (!driving) {
            QMessageBox box(QMessageBox::Critical, "Zerbin", "The title cannot start.", QMessageBox::Ok);
            box.setInformativeText(QString::fromStdString(e.what()));
            box.exec();
        }
        return 1;
    }
}
