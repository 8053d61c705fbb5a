// Start on a real desktop: the scale chosen for the screen, the command line, the backdrop covering the screen
// and F11 / Alt+Enter switching between full screen and a window.
#include <gtest/gtest.h>

#include <optional>

#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>
#include <QScreen>
#include <qpa/qwindowsysteminterface.h>

#include "title/command_line.h"
#include "title/language.h"
#include "title/scale.h"
#include "title_fixture.h"

namespace app::test {
namespace {

struct ScaleCase {
    int width, height;
    std::optional<double> requested;
    double scale;
    bool noted;  // the requested scale was not taken, and the note says so
};

class ScaleChoiceTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleChoiceTest, FitsTheScreen) {
    const ScaleCase& c = GetParam();
    const ScaleChoice s = chooseScale(QSize(c.width, c.height), c.requested);
    EXPECT_DOUBLE_EQ(s.scale, c.scale);
    EXPECT_EQ(!s.note.isEmpty(), c.noted) << s.note.toStdString();
    if (c.noted) {
        EXPECT_TRUE(s.note.contains(QString::number(*c.requested))) << s.note.toStdString();
        EXPECT_TRUE(s.note.contains(QStringLiteral("%1x%2").arg(c.width).arg(c.height))) << s.note.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaleChoiceTest,
    ::testing::Values(
        // The fitting scale: whole and half steps, never below 1.
        ScaleCase{800, 600, std::nullopt, 1, false}, ScaleCase{1024, 768, std::nullopt, 1, false},
        ScaleCase{1280, 1024, std::nullopt, 1.5, false}, ScaleCase{1366, 768, std::nullopt, 1, false},
        ScaleCase{1600, 1200, std::nullopt, 2, false}, ScaleCase{1920, 1080, std::nullopt, 1.5, false},
        ScaleCase{2560, 1600, std::nullopt, 2.5, false}, ScaleCase{3840, 2160, std::nullopt, 3.5, false},
        ScaleCase{640, 480, std::nullopt, 1, false},
        // A requested scale is kept when the screens fit at it, lowered (and said) when they do not.
        ScaleCase{1280, 1024, 1.25, 1.25, false}, ScaleCase{1600, 1200, 2, 2, false},
        ScaleCase{1280, 1024, 2, 1.5, true}, ScaleCase{1024, 768, 3, 1, true},
        ScaleCase{1920, 1080, 1.75, 1.75, false}, ScaleCase{1920, 1080, 1.9, 1.5, true}, ScaleCase{640, 480, 0.75, 0.75, false}));

struct BadArgs {
    QStringList args;
    const char* named;  // the option or value the message names
};

class CommandLineErrors : public ::testing::TestWithParam<BadArgs> {};

TEST_P(CommandLineErrors, NameTheBadOptionOrValue) {
    const CommandLineResult r = parseCommandLine(QStringList{"zerbin"} + GetParam().args);
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.text.contains(QString::fromUtf8(GetParam().named))) << r.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Args, CommandLineErrors,
    ::testing::Values(BadArgs{{"--bogus"}, "bogus"}, BadArgs{{"--scale", "big"}, "big"},
        BadArgs{{"--scale", "9"}, "'9'"}, BadArgs{{"--scale"}, "--scale"}, BadArgs{{"--media", "vlc"}, "vlc"},
        BadArgs{{"--input", "mouse"}, "mouse"}, BadArgs{{"stray"}, "stray"}));

TEST(CommandLine, ReadsEveryOptionAndLetsQtsOwnThrough) {
    const CommandLineResult r = parseCommandLine({"zerbin", "--data", "/t", "--window", "--scale=1.5", "--media",
        "fake", "--drive", "s.drive", "--input", "x11", "-platform", "xcb", "-style", "fusion", "-reverse",
        "-qwindowgeometry", "800x600+0+0"});
    ASSERT_TRUE(r.options) << r.text.toStdString();
    const CommandLine& c = *r.options;
    EXPECT_EQ(c.title.dataDir, std::filesystem::path("/t"));
    EXPECT_TRUE(c.title.window);
    EXPECT_EQ(c.scale, 1.5);
    EXPECT_EQ(c.title.backend, media::Backend::Fake);
    EXPECT_EQ(c.drive, "s.drive");
    EXPECT_EQ(c.input, InputMode::X11);

    const CommandLineResult plain = parseCommandLine({"zerbin"});
    ASSERT_TRUE(plain.options);
    EXPECT_FALSE(plain.options->title.window);
    EXPECT_FALSE(plain.options->scale) << "the screen chooses";
    EXPECT_EQ(plain.options->title.backend, media::Backend::Mpv);
    EXPECT_EQ(plain.options->input, InputMode::Synthetic);
}

TEST(CommandLine, HelpAndVersionPrintAndEndWell) {
    const CommandLineResult help = parseCommandLine({"zerbin", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_FALSE(help.options);
    for (const char* o : {"Usage: zerbin", "--data", "--window", "--scale", "--media", "--drive", "--input", "--version"})
        EXPECT_TRUE(help.text.contains(QLatin1String(o))) << o;
    EXPECT_FALSE(help.text.contains(QLatin1String("-platform"))) << "Qt's options are Qt's to explain";
    const CommandLineResult version = parseCommandLine({"zerbin", "--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.text.startsWith(QLatin1String("zerbin 0."))) << version.text.toStdString();
}

// A key as a person types it: through the window system, where shortcuts are matched.
void press(QWidget& w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWindow* win = w.windowHandle();
    ASSERT_NE(win, nullptr);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        win, QEvent::KeyPress, key, mods);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        win, QEvent::KeyRelease, key, mods);
}

using Backdrop = TitleFixture;

TEST_F(Backdrop, FullScreenCoversTheScreenAndTheKeysSwitchToAWindowAndBack) {
    TBackForm& b = title->backdrop();
    b.setFullScreen(true);
    const QRect screen = b.screen()->geometry();
    EXPECT_EQ(b.geometry(), screen) << "sized to the screen, with or without a window manager";
    EXPECT_TRUE(b.isFullScreen());
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(b.windowHandle());
    press(b, Qt::Key_F11);
    EXPECT_FALSE(b.isFullScreen());
    EXPECT_EQ(b.size(), QSize(800, 600));
    EXPECT_LE((b.geometry().center() - b.screen()->availableGeometry().center()).manhattanLength(), 2)
        << "in the middle of the screen";
    press(b, Qt::Key_Return, Qt::AltModifier);
    EXPECT_TRUE(b.isFullScreen());
    EXPECT_EQ(b.geometry(), screen);
    press(b, Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
    EXPECT_FALSE(b.isFullScreen());
}

// The geometry a widget has when it is shown is the one its window is mapped with.
class GeometryAtShow final : public QObject {
public:
    std::optional<QRect> seen;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && !seen) seen = static_cast<QWidget*>(o)->geometry();
        return false;
    }
};

// A window manager places a window where and as large as it is mapped; a backdrop shown at another size first
// is placed for that one, then moved, while the title has already started in it.
TEST(BackdropShow, TheWindowIsMappedWithTheGeometryItKeeps) {
    for (const bool fullScreen : {false, true}) {
        TBackForm b;
        GeometryAtShow watch;
        b.installEventFilter(&watch);
        b.setFullScreen(fullScreen);
        ASSERT_TRUE(watch.seen) << "full screen " << fullScreen;
        EXPECT_EQ(*watch.seen, b.geometry()) << "full screen " << fullScreen;
        EXPECT_EQ(watch.seen->size(), fullScreen ? b.screen()->size() : QSize(800, 600));
    }
}

TEST_F(Backdrop, TheTitleStaysLeftToRightWhenTheLanguageIsRightToLeft) {
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(title->backdrop().layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(screen(3)->layoutDirection(), Qt::LeftToRight) << "the screens are the backdrop's children";
    QWidget dialog;  // a window of its own, as Qt's dialogs are
    EXPECT_EQ(dialog.layoutDirection(), Qt::RightToLeft);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST(Language, QtsDialogsSpeakArabicRightToLeftAndEnglishLeftToRight) {
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(dir + QStringLiteral("/qtbase_ar.qm")))
        GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n, in scripts/install-deps)";
    ASSERT_TRUE(useLanguage(QLocale(QLocale::Arabic, QLocale::Egypt)));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    {
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.layoutDirection(), Qt::RightToLeft) << "a dialog of Qt's is a window of its own";
        const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
        EXPECT_FALSE(cancel.contains(QLatin1String("Cancel"))) << cancel.toStdString();
        EXPECT_TRUE(cancel.contains(QChar(0x0627)) || cancel.contains(QChar(0x0644))) << "Arabic letters";
    }
    const auto removeTranslations = [] {
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    };
    removeTranslations();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // English: Qt's own words, left to right.
    useLanguage(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    {
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        EXPECT_TRUE(buttons.button(QDialogButtonBox::Cancel)->text().contains(QLatin1String("Cancel")));
    }
    removeTranslations();  // the tests after this one run untranslated
}

}  // namespace
}  // namespace app::test
