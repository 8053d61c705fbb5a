// Exported text files: CR LF after every line, no final empty line, atomic replacement, and a clear error
// for a path that cannot be written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "readers/text_export.h"

namespace {

TEST(TextExport, EveryLineEndsInCrLfAndAFinalEmptyLineIsDropped) {
    EXPECT_EQ(readers::exportBytes({"a", "", "b", ""}), QByteArray("a\r\n\r\nb\r\n"));
    EXPECT_EQ(readers::exportBytes({"a", "", ""}), QByteArray("a\r\n\r\n"));
    EXPECT_EQ(readers::exportBytes({}), QByteArray());
    EXPECT_EQ(readers::exportBytes({"\xC8\xED"}), QByteArray("\xC8\xED\r\n"));
}

TEST(TextExport, WritesAndReplacesAFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older and longer file\r\n");
    old.close();
    const readers::ExportResult r = readers::writeExportFile(path, {"x", "y"});
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), QByteArray("x\r\ny\r\n"));
}

TEST(TextExport, AnUnwritablePathGivesAMessageAndNoFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/out.txt");
    const readers::ExportResult r = readers::writeExportFile(path, {"x"});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

}  // namespace
