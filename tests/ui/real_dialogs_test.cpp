// The platform's own save dialog on a real X display (a private Xvfb), driven by keys typed through the X
// server as a person types them: a name typed without an extension over an existing file brings the question
// up about the name with ".txt", "No" leaves the file byte for byte and the dialog open, "Yes" chooses it; a new
// name comes back with ".txt" and its folder is where the next save dialog opens; the file type chosen in the
// dialog's type box is the encoding the save panels write. Skipped where Xvfb or xdotool is missing
// (scripts/install-deps installs both).
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <csignal>
#include <sys/prctl.h>

#include "readers/text_export.h"
#include "ui/dialogs.h"

namespace {

bool g_display = false;  // a private X display is running

// Lets the program run until `done` holds or the deadline passes (a person's pace, not a timed check).
bool runUntil(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A person at the keyboard: each step waits until what it needs is on the screen, then types its keys through
// the X server (XTest) to the window with the focus. The steps run from a timer, so they go on while a dialog
// runs its own event loop (the overwrite question is such a loop inside the file dialog).
class Person {
public:
    struct Step {
        std::function<bool()> ready;
        QStringList keys;                  // xdotool arguments
        std::function<void()> look = [] {};  // what the person notes before typing
    };
    explicit Person(std::vector<Step> steps) : m_steps(std::move(steps)) {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { step(); });
        m_timer.start();
    }
    bool done() const { return m_next == m_steps.size() && m_keys.state() == QProcess::NotRunning; }
    std::size_t stepsDone() const { return m_next; }

private:
    void step() {
        if (m_keys.state() != QProcess::NotRunning || m_next == m_steps.size()) return;
        Step& s = m_steps[m_next];
        if (!s.ready()) return;
        s.look();
        ++m_next;
        m_keys.start("xdotool", s.keys);
    }
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    QProcess m_keys;
    QTimer m_timer;
};

template <typename T>
T* activeModal() {
    return qobject_cast<T*>(QApplication::activeModalWidget());
}

bool dialogReady() {
    QWidget* w = activeModal<QFileDialog>();
    if (!w || !w->isVisible()) return false;
    // Without a window manager nobody gives the new window the focus: do what one would.
    if (!w->isActiveWindow()) w->activateWindow();
    return w->isActiveWindow();
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class RealSaveDialog : public ::testing::Test {
protected:
    void SetUp() override {
        if (!g_display) GTEST_SKIP() << "no Xvfb: the platform dialog needs a display";
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "no xdotool to type with";
        dialogs = ui::platformDialogs();
        dialogs->rememberSaveFolder(dir.filePath("any"));  // the dialog opens in the test's folder
        writeExisting();
    }
    void writeExisting() {
        QFile f(existing());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kExisting);
    }
    QString existing() const { return dir.filePath("notes.txt"); }
    // Opens the save dialog as the save panels do and waits until it takes keys.
    void open() {
        ui::SaveRequest r;
        r.title = "Save Files (Zerbin)";
        r.filters = readers::textFileFilters();
        r.defaultSuffix = "txt";
        dialogs->saveFile(nullptr, r, [this](ui::SaveChoice c) { chosen = c; });
        ASSERT_TRUE(runUntil(dialogReady)) << "the save dialog did not open";
    }

    const QByteArray kExisting = QByteArray("kept \xC8\xED\r\n", 9);
    QTemporaryDir dir;
    std::unique_ptr<ui::Dialogs> dialogs;
    std::optional<ui::SaveChoice> chosen;
};

TEST_F(RealSaveDialog, ANameWithoutExtensionOverAnExistingFileIsAskedAboutAndNoKeepsIt) {
    open();
    QString question;
    bool answeredAfterNo = true;
    Person person({
        {dialogReady, {"type", "--delay", "30", "notes"}},
        {[] { return true; }, {"key", "Return"}},
        {[] { return activeModal<QMessageBox>() != nullptr; }, {"key", "n"},
         [&] { question = activeModal<QMessageBox>()->text(); }},
        {[] { return activeModal<QMessageBox>() == nullptr && dialogReady(); }, {"key", "Escape"},
         [&] { answeredAfterNo = chosen.has_value(); }},
    });
    ASSERT_TRUE(runUntil([&] { return person.done() && chosen.has_value(); })) << "stopped at step " << person.stepsDone();
    EXPECT_TRUE(question.contains("notes.txt")) << question.toStdString();
    EXPECT_TRUE(question.contains("already exists")) << question.toStdString();
    EXPECT_FALSE(answeredAfterNo) << "the dialog answered after No";
    EXPECT_TRUE(chosen->path.isEmpty());
    EXPECT_EQ(contents(existing()), kExisting);
}

TEST_F(RealSaveDialog, YesChoosesTheExistingFileAndANewNameGetsTheSuffix) {
    open();
    {
        Person person({
            {dialogReady, {"type", "--delay", "30", "notes"}},
            {[] { return true; }, {"key", "Return"}},
            {[] { return activeModal<QMessageBox>() != nullptr; }, {"key", "y"}},
        });
        ASSERT_TRUE(runUntil([&] { return person.done() && chosen.has_value(); })) << "stopped at " << person.stepsDone();
    }
    EXPECT_EQ(chosen->path, existing());

    chosen.reset();
    open();
    Person person({
        {dialogReady, {"type", "--delay", "30", "fresh"}},
        {[] { return true; }, {"key", "Return"}},
    });
    ASSERT_TRUE(runUntil([&] { return person.done() && chosen.has_value(); })) << "a new name should need no question";
    EXPECT_EQ(chosen->path, dir.filePath("fresh.txt"));
    EXPECT_EQ(dialogs->saveFolder(), dir.path());
}

// The save panels' own path: the person types a name, opens the type box with the mouse and takes the second
// type; the lines made in the code page are written as UTF-8.
TEST_F(RealSaveDialog, TheTypeChosenInTheDialogIsTheEncodingWritten) {
    QString error;
    readers::saveTextFile(*dialogs, nullptr, [] { return std::vector<std::string>{"\xC8\xED", "ab"}; },
                          [&](const QString& e) { error = e; });
    ASSERT_TRUE(runUntil(dialogReady)) << "the save dialog did not open";
    auto* types = activeModal<QFileDialog>()->findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->itemText(1), "Text, UTF-8 (*.txt)");
    ASSERT_EQ(types->currentIndex(), 0) << "the code page is the type offered first";
    const QPoint box = types->mapToGlobal(types->rect().center());
    const QString written = dir.filePath("plain.txt");
    Person person({
        {dialogReady, {"type", "--delay", "30", "plain"}},
        {[] { return true; }, {"mousemove", "--sync", QString::number(box.x()), QString::number(box.y()), "click", "1"}},
        {[&] { return types->view()->isVisible(); }, {"key", "Down", "Return"}},
        {[&] { return !types->view()->isVisible() && types->currentIndex() == 1 && dialogReady(); }, {"key", "Return"}},
    });
    ASSERT_TRUE(runUntil([&] { return person.done() && QFile::exists(written); })) << "stopped at step " << person.stepsDone();
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(contents(written), QByteArray("\xD8\xA8\xD9\x8A\r\nab\r\n"));
}

// The display: Xvfb on a free display number it picks itself (-displayfd), so tests running at the same time
// never meet.
class PrivateDisplay {
public:
    bool start() {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty()) return false;
        // The display goes when the test does, however it ends.
        m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        if (!m_process.waitForStarted(10000)) return false;
        QByteArray number;
        while (!number.contains('\n') && m_process.waitForReadyRead(10000)) number += m_process.readAllStandardOutput();
        number = number.trimmed();
        if (number.isEmpty()) return false;
        qputenv("DISPLAY", ":" + number);
        return true;
    }
    ~PrivateDisplay() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    PrivateDisplay display;
    g_display = display.start();
    if (g_display) qputenv("QT_QPA_PLATFORM", "xcb");
    else qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
