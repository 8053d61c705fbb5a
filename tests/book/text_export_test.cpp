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

// The dialog's types in order: the code page first (the default), UTF-8 second, all files writing the first.
TEST(TextExport, TheUtf8TypeWritesTheSameCharactersAsUtf8) {
    const QStringList filters = readers::textFileFilters();
    ASSERT_EQ(filters.size(), 3);
    EXPECT_EQ(filters[1], "Text, UTF-8 (*.txt)");
    EXPECT_EQ(readers::textFileTypeOfFilter(0), readers::TextFileType::WindowsArabic);
    EXPECT_EQ(readers::textFileTypeOfFilter(1), readers::TextFileType::Utf8);
    EXPECT_EQ(readers::textFileTypeOfFilter(2), readers::TextFileType::WindowsArabic);
    // Beh and yeh in the code page, then in UTF-8; the English and the line ends stay as they are.
    const std::vector<std::string> lines{"\xC8\xED", "ab", ""};
    EXPECT_EQ(readers::exportBytes(lines, readers::TextFileType::Utf8), QByteArray("\xD8\xA8\xD9\x8A\r\nab\r\n"));
    EXPECT_EQ(readers::exportBytes(lines, readers::TextFileType::WindowsArabic), QByteArray("\xC8\xED\r\nab\r\n"));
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
