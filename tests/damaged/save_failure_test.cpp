// Saving when the disk says no: a write that fails part-way (the file-size limit stands in for a full disk),
// a folder that lost its write permission, and a folder that vanished after it was chosen. Each save says so
// in a sentence naming the file, and a file that was there before is left exactly as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "readers/text_export.h"

namespace {

const QByteArray kOld = "the file saved last time\r\n";

void writeOld(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kOld);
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

TEST(SaveFailure, AWriteThatFailsPartWayLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("saved.txt");
    writeOld(path);
    const std::vector<std::string> lines(2000, std::string(60, 'x'));
    readers::ExportResult r;
    {
        FileSizeLimit limit(4096);
        r = readers::writeExportFile(path, lines);
    }
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(path)) << r.error.toStdString();
    EXPECT_EQ(contents(path), kOld);
    EXPECT_TRUE(others(dir.path(), "saved.txt").isEmpty()) << others(dir.path(), "saved.txt").join(' ').toStdString();
}

TEST(SaveFailure, AReadOnlyFolderLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("saved.txt");
    writeOld(path);
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // The superuser writes through any permission; the failure cannot be made here that way.
    if (QFile probe(dir.filePath("probe")); probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "folder permissions do not bind this user";
    }
    const readers::ExportResult r = readers::writeExportFile(path, {"new", "text"});
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(path)) << r.error.toStdString();
    EXPECT_EQ(contents(path), kOld);
    EXPECT_TRUE(others(dir.path(), "saved.txt").isEmpty());
}

TEST(SaveFailure, AFolderThatVanishedGivesAMessageAndNoFile) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("chosen");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/saved.txt";
    writeOld(path);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    const readers::ExportResult r = readers::writeExportFile(path, {"new"});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(path)) << r.error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

}  // namespace
