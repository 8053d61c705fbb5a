/*
 * Turns the program's arguments into a set of options to run with, or into a text to print and an
 * exit status. parseCommandLine declares the options, parses, and then answers in a fixed order:
 * parse errors, help, version, stray arguments, and last the values, which it checks one at a
 * time. The first problem found ends the work through failure, so the caller gets either complete
 * options or a message. Nothing is printed and the process is not ended here.
 */
#include "title/command_line.h"

#include <QCommandLineParser>

#include "media/media_factory.h"

namespace app {
namespace {

// The help text, the check and the error message for --scale all read these two, so a new limit is
// set in one place.
constexpr double kMinScale = 0.25, kMaxScale = 8;

// Qt's own options, which QApplication reads from argv and takes out: known here so that they are not errors,
// hidden from --help (--help-all lists them with Qt's words).
void addQtOptions(QCommandLineParser& p) {
    // These take a value, and the parser has to know it: without that, the xcb of -platform xcb
    // would count as a stray argument and be refused below.
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
             "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style",
             "stylesheet", "name", "title", "visual"}) {
        QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        p.addOption(o);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption o(QString::fromLatin1(name));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        p.addOption(o);
    }
}

CommandLineResult failure(const QString& message) {
    return {std::nullopt, QStringLiteral("zerbin: %1\nTry 'zerbin --help' for the options.\n").arg(message), 2};
}

}  // namespace

CommandLineResult parseCommandLine(const QStringList& arguments) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Zerbin: the book of supplications with its commentaries, recitations, readers, games and album, "
        "full screen.\nF11 or Alt+Enter switches between full screen and a window."));
    // Qt's options are single-dash words (-platform xcb), ours double-dash; both forms work for both.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Help and version are plain options answered further down. Qt's built-in ones are acted on by
    // process(), which prints and exits by itself, while parse() only reports.
    const QCommandLineOption help(QStringList{"h", "help"}, QStringLiteral("Show these options."));
    const QCommandLineOption helpAll(QStringLiteral("help-all"), QStringLiteral("Show these and Qt's options."));
    const QCommandLineOption version(QStringList{"v", "version"}, QStringLiteral("Show the program's version."));
    const QCommandLineOption data(QStringLiteral("data"),
        QStringLiteral("The title directory (the one holding Data/); default: beside the program, then the "
                       "installed title."),
        QStringLiteral("DIR"));
    const QCommandLineOption window(QStringLiteral("window"), QStringLiteral("A window instead of full screen."));
    const QCommandLineOption scale(QStringLiteral("scale"),
        QStringLiteral("Draw the 800x600 screens F times larger (%1 to %2; default: the largest whole or half "
                       "step that fits the screen). A scale that does not fit is lowered to one that does.")
            .arg(kMinScale)
            .arg(kMaxScale),
        QStringLiteral("F"));
    const QCommandLineOption media(QStringLiteral("media"),
        QStringLiteral("mpv (default), null (decode without devices) or fake (simulated players)."),
        QStringLiteral("NAME"));
    const QCommandLineOption drive(QStringLiteral("drive"),
        QStringLiteral("Run a scenario script, answering each command with a JSON line."), QStringLiteral("FILE"));
    const QCommandLineOption input(QStringLiteral("input"),
        QStringLiteral("How a scenario's pointer and keys arrive: synthetic (default: events inside the "
                       "program) or x11 (the X server's test extension)."),
        QStringLiteral("HOW"));
    for (const auto* o : {&help, &helpAll, &version, &data, &window, &scale, &media, &drive, &input}) p.addOption(*o);
    addQtOptions(p);

    if (!p.parse(arguments)) return failure(p.errorText());
    // The parser names the program after the application object, which does not exist yet.
    QString helpText = p.helpText();
    // The first line is replaced up to the line break, which is kept, so the description and the
    // option list follow unchanged.
    helpText = QStringLiteral("Usage: zerbin [options]") + helpText.mid(helpText.indexOf(QLatin1Char('\n')));
    // Help and version come before the remaining checks, so --help still answers when --scale has
    // a bad value or a stray argument is present.
    if (p.isSet(help)) return {std::nullopt, helpText, 0};
    if (p.isSet(helpAll)) {
        // Qt's own list of its options comes from the application object, which does not exist yet; they are
        // named and explained in Qt's QGuiApplication and QApplication documentation.
        return {std::nullopt,
            helpText + QStringLiteral("\nQt's options are accepted as well, among them: -platform NAME, "
                                          "-display DISPLAY, -style NAME, -reverse, -qwindowgeometry GEOMETRY, "
                                          "-platformtheme NAME, -plugin NAME, -session ID.\n"),
            0};
    }
    // ZERBIN_VERSION has to be a string literal, since it is joined to its neighbours at compile
    // time.
    if (p.isSet(version)) return {std::nullopt, QStringLiteral("zerbin " ZERBIN_VERSION "\n"), 0};
    if (!p.positionalArguments().isEmpty())
        return failure(QStringLiteral("unexpected argument '%1'").arg(p.positionalArguments().constFirst()));

    CommandLine c;
    if (p.isSet(data)) c.title.dataDir = std::filesystem::path(p.value(data).toStdString());
    c.title.window = p.isSet(window);
    if (p.isSet(scale)) {
        bool ok = false;
        const double f = p.value(scale).toDouble(&ok);
        if (!ok || !(f >= kMinScale && f <= kMaxScale))
            return failure(QStringLiteral("--scale: '%1' is not a number from %2 to %3")
                               .arg(p.value(scale))
                               .arg(kMinScale)
                               .arg(kMaxScale));
        c.scale = f;
    }
    if (p.isSet(media)) {
        const auto b = media::backendFromName(p.value(media));
        if (!b) return failure(QStringLiteral("--media: '%1' is not mpv, null or fake").arg(p.value(media)));
        c.title.backend = *b;
    }
    // value() gives an empty string when --drive is absent, so testing for an empty string is the
    // test for no script.
    c.drive = p.value(drive);
    if (p.isSet(input)) {
        const QString how = p.value(input);
        // Names are matched with their case, so X11 is refused; without --input the default of
        // CommandLine stays.
        if (how == QLatin1String("synthetic")) c.input = DriveInput::Synthetic;
        else if (how == QLatin1String("x11")) c.input = DriveInput::X11;
        else return failure(QStringLiteral("--input: '%1' is not synthetic or x11").arg(how));
    }
    return {c, QString(), 0};
}

}  // namespace app
