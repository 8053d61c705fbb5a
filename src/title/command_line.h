#pragma once
// The zerbin command line: the one table of the program's options, parsed with QCommandLineParser before the
// application object exists (so --help and --version work without a display). Qt's own options (-platform,
// -display, -style, -reverse, ...) are accepted here and left in argv for QApplication, which takes them out.

#include <QString>
#include <QStringList>

#include <optional>

#include "title/title.h"

namespace app {

// How a scenario's pointer and keys reach the screens: events posted inside the program, or the X server's
// test extension (a real pointer, as a person's).
enum class DriveInput { Synthetic, X11 };

struct CommandLine {
    TitleOptions title;
    std::optional<double> scale;
    QString drive;
    DriveInput input = DriveInput::Synthetic;
};

// The parse's outcome: the options to run with, or the text to print and the status to leave with (help and
// version on stdout with 0, an error naming the bad option or value on stderr with 2).
struct CommandLineResult {
    std::optional<CommandLine> options;
    QString text;
    int exitCode = 0;
};

// arguments: the whole argv, the program's name first.
CommandLineResult parseCommandLine(const QStringList& arguments);

}  // namespace app
