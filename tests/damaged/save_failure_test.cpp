// Saving and printing to a file when the disk or the folder says no: a full disk (a file-size limit, and a
// small tmpfs where one can be mounted), a folder that vanished after it was chosen, a file the user may not
// write, a directory in the file's place. Each says so in a sentence naming the file and the system's reason,
// and a file that was there before is left exactly as it was, with nothing left beside it. And where saving
// must succeed: a read-only folder with a writable file (written in place), another user's file replaced by
// root (owner and permissions kept), a link (the file it points to is replaced).
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/safe_write.h"
#include "readers/print_output.h"
#include "readers/text_export.h"

namespace {

const QByteArray kOld = "the file saved last time\r\n";
constexpr uid_t kOtherUser = 65534;  // nobody

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(cannot be read)");
}

// Entries of a folder other than `keep`: a failed save leaves no temporary file behind.
QStringList others(const QString& dir, const QString& keep) {
    QStringList names = QDir(dir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    names.removeAll(keep);
    return names;
}

QString reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// While alive, no file of this process may grow beyond `bytes`; a longer write fails with EFBIG instead of
// raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_old{};
    void (*m_signal)(int) = nullptr;
};

// Runs `step` in a child process as another user (folder permissions bind only users other than root) and
// hands back its result. Only root can change user; others run it as themselves.
content::WriteResult asUser(uid_t uid, const std::function<content::WriteResult()>& step) {
    if (geteuid() != 0) return step();
    int fds[2];
    if (pipe(fds) != 0) return {false, "pipe", errno};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        content::WriteResult r{false, "setuid", EPERM};
        if (setgid(uid) == 0 && setuid(uid) == 0) r = step();
        const QByteArray message = QByteArray::number(r.errorNumber) + "\n" + r.error.toUtf8();
        if (write(fds[1], message.constData(), static_cast<std::size_t>(message.size())) < 0) _exit(3);
        _exit(r.ok ? 0 : 1);
    }
    close(fds[1]);
    QByteArray message;
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) message.append(buf, n);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const qsizetype nl = message.indexOf('\n');
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, QString::fromUtf8(message.mid(nl + 1)),
            message.left(nl).toInt()};
}

// A folder of the other user, so that its permissions bind that user.
void giveAway(const QString& path) { ASSERT_EQ(chown(QFile::encodeName(path).constData(), kOtherUser, kOtherUser), 0); }

// The failures: the old file (when there is one) stays byte for byte, nothing is left beside it, and the
// message names the file and the reason.
struct FailureCase {
    const char* name;
    int error;  // the errno whose strerror the message gives
    // Sets the case up in `dir` and returns the path to save to; the save runs through `save`.
    std::function<QString(const QString& dir)> setUp;
    std::function<content::WriteResult(const QString& path)> save;
    bool oldFileStays = true;
};

const QByteArray kLong(200000, 'x');

content::WriteResult plainSave(const QString& path) { return content::writeFileSafely(path, kLong); }

class SaveFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SaveFailure, TheOldFileStaysAndTheMessageNamesFileAndReason) {
    const FailureCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = c.setUp(dir.path());
    if (path.isEmpty()) GTEST_SKIP() << "this machine cannot make the case";
    const content::WriteResult r = c.save(path);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorNumber, c.error) << r.error.toStdString();
    EXPECT_TRUE(r.error.contains(path)) << r.error.toStdString();
    EXPECT_TRUE(r.error.contains(reason(c.error))) << r.error.toStdString();
    const QString folder = QFileInfo(path).absolutePath();
    if (c.oldFileStays) {
        EXPECT_EQ(contents(path), kOld);
        EXPECT_TRUE(others(folder, QFileInfo(path).fileName()).isEmpty())
            << others(folder, QFileInfo(path).fileName()).join(' ').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFailure,
    ::testing::Values(
        FailureCase{"DiskFullBySizeLimit", EFBIG,
                    [](const QString& dir) {
                        const QString p = dir + "/saved.txt";
                        writeFile(p, kOld);
                        return p;
                    },
                    [](const QString& p) {
                        FileSizeLimit limit(4096);
                        return plainSave(p);
                    }},
        FailureCase{"DiskFullOnTmpfs", ENOSPC,
                    [](const QString& dir) {
                        const QString mnt = dir + "/small";
                        QDir().mkpath(mnt);
                        if (mount("tmpfs", QFile::encodeName(mnt).constData(), "tmpfs", 0, "size=64k") != 0)
                            return QString();
                        const QString p = mnt + "/saved.txt";
                        writeFile(p, kOld);
                        return p;
                    },
                    [](const QString& p) {
                        const content::WriteResult r = plainSave(p);
                        const QByteArray kept = contents(p);
                        const QStringList left = others(QFileInfo(p).absolutePath(), "saved.txt");
                        // Checked here, before the small disk goes away again.
                        EXPECT_EQ(kept, kOld);
                        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
                        umount(QFile::encodeName(QFileInfo(p).absolutePath()).constData());
                        return r;
                    },
                    false},
        FailureCase{"FolderVanished", ENOENT,
                    [](const QString& dir) {
                        QDir().mkpath(dir + "/chosen");
                        writeFile(dir + "/chosen/saved.txt", kOld);
                        QDir(dir + "/chosen").removeRecursively();
                        return dir + "/chosen/saved.txt";
                    },
                    plainSave, false},
        FailureCase{"ReadOnlyFile", EACCES,
                    [](const QString& dir) {
                        const QString p = dir + "/saved.txt";
                        writeFile(p, kOld);
                        chmod(QFile::encodeName(p).constData(), 0444);
                        if (geteuid() == 0) {
                            giveAway(dir);
                            giveAway(p);
                        }
                        return p;
                    },
                    [](const QString& p) { return asUser(kOtherUser, [p] { return plainSave(p); }); }},
        FailureCase{"ADirectoryInItsPlace", EISDIR,
                    [](const QString& dir) {
                        QDir().mkpath(dir + "/saved.txt");
                        return dir + "/saved.txt";
                    },
                    plainSave, false},
        FailureCase{"InPlaceWriteFailsPartWay", EFBIG,
                    [](const QString& dir) {
                        const QString p = dir + "/saved.txt";
                        writeFile(p, kOld);
                        if (geteuid() == 0) {
                            giveAway(dir);
                            giveAway(p);
                        }
                        chmod(QFile::encodeName(dir).constData(), 0555);
                        return p;
                    },
                    [](const QString& p) {
                        const content::WriteResult r = asUser(kOtherUser, [p] {
                            FileSizeLimit limit(4096);
                            return plainSave(p);
                        });
                        chmod(QFile::encodeName(QFileInfo(p).absolutePath()).constData(), 0755);
                        return r;
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

struct Stat {
    uid_t uid;
    gid_t gid;
    mode_t mode;
};
Stat statOf(const QString& path) {
    struct stat st {};
    stat(QFile::encodeName(path).constData(), &st);
    return {st.st_uid, st.st_gid, st.st_mode & 07777};
}

TEST(SafeWrite, AReadOnlyFolderWithAWritableFileIsWrittenInPlace) {
    QTemporaryDir dir;
    const QString path = dir.filePath("saved.txt");
    writeFile(path, kOld);
    if (geteuid() == 0) {
        giveAway(dir.path());
        giveAway(path);
    }
    chmod(QFile::encodeName(dir.path()).constData(), 0555);
    const content::WriteResult r = asUser(kOtherUser, [path] { return content::writeFileSafely(path, "new\r\n"); });
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(contents(path), QByteArray("new\r\n"));
    EXPECT_TRUE(others(dir.path(), "saved.txt").isEmpty());
}

TEST(SafeWrite, ReplacingAnotherUsersFileKeepsItsOwnerAndPermissions) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can write a file for another user";
    QTemporaryDir dir;
    const QString path = dir.filePath("saved.txt");
    writeFile(path, kOld);
    giveAway(path);
    chmod(QFile::encodeName(path).constData(), 0640);
    const content::WriteResult r = content::writeFileSafely(path, "new\r\n");
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(contents(path), QByteArray("new\r\n"));
    const Stat s = statOf(path);
    EXPECT_EQ(s.uid, kOtherUser);
    EXPECT_EQ(s.gid, kOtherUser);
    EXPECT_EQ(s.mode, 0640u);
}

TEST(SafeWrite, ANewFileTakesTheUmaskAndALinkStaysALink) {
    QTemporaryDir dir;
    const mode_t old = umask(027);
    const content::WriteResult made = content::writeFileSafely(dir.filePath("new.txt"), "a");
    umask(old);
    ASSERT_TRUE(made.ok) << made.error.toStdString();
    EXPECT_EQ(statOf(dir.filePath("new.txt")).mode, 0640u);

    ASSERT_TRUE(QFile::link(dir.filePath("new.txt"), dir.filePath("link.txt")));
    ASSERT_TRUE(content::writeFileSafely(dir.filePath("link.txt"), "b").ok);
    EXPECT_TRUE(QFileInfo(dir.filePath("link.txt")).isSymLink());
    EXPECT_EQ(contents(dir.filePath("new.txt")), QByteArray("b"));
}

// A print to a PDF file that cannot be written completely is reported and leaves the older PDF as it was.
TEST(PrintToFileFailure, AFullDiskLeavesTheOlderPdfAndSaysSo) {
    QTemporaryDir dir;
    const QString path = dir.filePath("printout.pdf");
    writeFile(path, kOld);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(path);
    readers::PrintLayout layout;
    for (int page = 0; page < 40; ++page) {
        for (int row = 0; row < 30; ++row)
            layout.add({{"Tahoma", 12, false}, std::string(60, static_cast<char>('A' + row % 26)), readers::PrintAlign::Left,
                        100, 100 * row});
        layout.newPage();
    }
    QString error;
    {
        FileSizeLimit limit(8192);
        error = readers::printPages(layout.pages(), printer);
    }
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_TRUE(error.contains(reason(EFBIG))) << error.toStdString();
    EXPECT_EQ(contents(path), kOld);
    EXPECT_TRUE(others(dir.path(), "printout.pdf").isEmpty());

    printer.setOutputFileName(dir.filePath("gone/printout.pdf"));
    error = readers::printPages(layout.pages(), printer);
    EXPECT_TRUE(error.contains(dir.filePath("gone/printout.pdf")) && error.contains(reason(ENOENT))) << error.toStdString();
}

TEST(TextExportFailure, TheSavePanelsWriterPassesTheMessageOn) {
    QTemporaryDir dir;
    const readers::ExportResult r = readers::writeExportFile(dir.filePath("missing/out.txt"), {"x"});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(dir.filePath("missing/out.txt")) && r.error.contains(reason(ENOENT)));
}

}  // namespace

// Printing draws text, which needs the application's fonts.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
