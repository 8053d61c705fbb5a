/*
 * Checks how a title's directory is chosen, how a Data directory is recognised and how content
 * numbers become file paths. The choice runs against a set of paths held in memory, while the
 * lookups that depend on letter case run in a real temporary directory. Paths under /t count on
 * that directory being absent, since a missing file comes back spelled as it was asked for. The
 * book tests tie a file's number, its name and the general data path to each other.
 */
#include "content/app_dir.h"

#include <gtest/gtest.h>

#include <set>

#include "content/content_error.h"
#include "content_test_util.h"

namespace content {
namespace {

namespace fs = std::filesystem;

struct ResolveCase {
    const char* name;
    // A set option settles the search, with a result or an error; only an unset one lets the later
    // candidates be tried.
    std::optional<fs::path> dataOption;
    std::set<fs::path> titles;        // the directories that hold Data/
    std::optional<fs::path> expected; // nullopt: ContentError
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// ResolveCase; failures then show the name instead of raw bytes.
void PrintTo(const ResolveCase& c, std::ostream* os) {
    *os << c.name;
}

class ResolveAppDirTest : public testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveAppDirTest, TakesTheFirstCandidateHoldingData) {
    const ResolveCase& c = GetParam();
    // The directory beside the program is not passed in: resolveAppDir has to derive
    // /opt/zerbin/share/zerbin from /opt/zerbin/bin.
    const AppDirCandidates candidates{c.dataOption, "/opt/zerbin/bin", "/usr/share/zerbin"};
    // Set lookup compares paths element by element without touching the disk, so a candidate
    // spelled /opt/zerbin/bin/../share/zerbin would not match.
    const auto probe = [&](const fs::path& p) { return c.titles.count(p) != 0; };
    if (c.expected)
        EXPECT_EQ(resolveAppDir(candidates, probe), *c.expected);
    else
        EXPECT_THROW(resolveAppDir(candidates, probe), ContentError);
}

// Winning cases also list lower-ranked directories where there are any, so a wrong order returns a
// different path. The names become test names and must be unique and free of spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, ResolveAppDirTest,
    testing::Values(
        ResolveCase{"DataOptionFirst", "/t", {"/t", "/opt/zerbin/bin", "/usr/share/zerbin"}, fs::path("/t")},
        // An explicit --data without Data/ is an error, not a fall-back to another title.
        ResolveCase{"DataOptionWithoutDataFails", "/t", {"/opt/zerbin/bin"}, std::nullopt},
        ResolveCase{"ProgramDirNext",
                    std::nullopt,
                    {"/opt/zerbin/bin", "/usr/share/zerbin"},
                    fs::path("/opt/zerbin/bin")},
        ResolveCase{"InstalledTreeBesideTheProgram",
                    std::nullopt,
                    {"/opt/zerbin/share/zerbin", "/usr/share/zerbin"},
                    fs::path("/opt/zerbin/share/zerbin")},
        ResolveCase{"InstalledLast", std::nullopt, {"/usr/share/zerbin"}, fs::path("/usr/share/zerbin")},
        ResolveCase{"NoneFails", std::nullopt, {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HoldsData, LooksForADataDirectory) {
    test::TempDir dir;
    EXPECT_FALSE(holdsData(dir.path()));
    dir.write("Data", "a file, not a directory");
    EXPECT_FALSE(holdsData(dir.path()));
    // The file has to go first, because create_directory cannot make a directory where a plain
    // file has the same name.
    fs::remove(dir.path() / "Data");
    fs::create_directory(dir.path() / "Data");
    EXPECT_TRUE(holdsData(dir.path()));
}

TEST(DataPath, IsDataNumberDat) {
    EXPECT_EQ(dataPath("/t", 496), fs::path("/t/Data/496.dat"));
    // The number is not padded: 7 gives 7.dat, not 007.dat.
    EXPECT_EQ(dataPath("/t", 7), fs::path("/t/Data/7.dat"));
}

// A title copied from its disc keeps the disc's letter case; every file is found whatever its case, read
// only (the lookup writes nothing), and a file that is not there is named as it was asked for.
TEST(FindFile, FindsContentFilesWhateverTheirCase) {
    test::TempDir dir;
    fs::create_directory(dir.path() / "DATA");
    dir.write("DATA/496.DAT", "library");
    dir.write("DATA/184.dat", "lines");
    dir.write("ZERBIN.CUR", "cursor");
    dir.write("TOthmani.TTF", "font");
    // Without write permission on the title directory, a lookup that tried to create or rename an
    // entry there would fail for an ordinary user.
    fs::permissions(dir.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_TRUE(holdsData(dir.path()));
    EXPECT_EQ(dataPath(dir.path(), 496), dir.path() / "DATA" / "496.DAT");
    EXPECT_EQ(dataPath(dir.path(), 184), dir.path() / "DATA" / "184.dat");
    // Supplication 0 of the text is number 100. The directory still takes its spelling from the
    // disk, DATA, and only the missing file name keeps the requested one.
    EXPECT_EQ(bookPath(dir.path(), BookFile::Text, 84 - 84), dir.path() / "DATA" / "100.dat");  // not there
    EXPECT_EQ(findFile(dir.path(), "Zerbin.cur"), dir.path() / "ZERBIN.CUR");
    EXPECT_EQ(findFile(dir.path(), "TOthmani.TTF"), dir.path() / "TOthmani.TTF");
    EXPECT_EQ(findFile(dir.path(), "TAHOMA.TTF"), dir.path() / "TAHOMA.TTF");
    // TempDir can only delete the entries if the directory is writable again; its destructor
    // ignores errors, so the directory would otherwise be left behind silently.
    fs::permissions(dir.path(), fs::perms::owner_write, fs::perm_options::add);
}

struct BookCase {
    BookFile kind;
    int supplication;
    int number;
    const char* file;
};

class BookFileTest : public testing::TestWithParam<BookCase> {};

TEST_P(BookFileTest, NumbersAndNames) {
    const BookCase& c = GetParam();
    // The number is a base for the kind plus the supplication: recitation 83 is 200 + 83 = 283.
    EXPECT_EQ(bookFileNumber(c.kind, c.supplication), c.number);
    EXPECT_EQ(bookPath("/t", c.kind, c.supplication), fs::path("/t/Data") / c.file);
    EXPECT_EQ(bookPath("/t", c.kind, c.supplication), dataPath("/t", c.number));
}

INSTANTIATE_TEST_SUITE_P(Table, BookFileTest,
                         testing::Values(BookCase{BookFile::Text, 0, 100, "100.dat"},
                                         BookCase{BookFile::Text, 5, 105, "105.dat"},
                                         BookCase{BookFile::Recitation, 83, 283, "283.dat"},
                                         BookCase{BookFile::Markers, 10, 310, "310.dat"},
                                         BookCase{BookFile::Commentary1, 1, 401, "401.dat"},
                                         BookCase{BookFile::Commentary3, 42, 642, "642.dat"},
                                         BookCase{BookFile::English, 9, 709, "709.dat"}));

TEST(BookFile, CommentariesAndRanges) {
    EXPECT_EQ(commentaryFile(1), BookFile::Commentary1);
    EXPECT_EQ(commentaryFile(2), BookFile::Commentary2);
    EXPECT_EQ(commentaryFile(3), BookFile::Commentary3);
    EXPECT_THROW(commentaryFile(0), std::out_of_range);
    EXPECT_THROW(commentaryFile(4), std::out_of_range);
    EXPECT_EQ(supplicationDigits(0), "00");
    EXPECT_EQ(supplicationDigits(7), "07");
    EXPECT_EQ(supplicationDigits(83), "83");
    // Valid supplications run from 0 to 83, so -1 and 84 are the nearest bad values. Unchecked,
    // 100 would turn text into 100 + 100 = 200, a number in the recitation range.
    for (int bad : {-1, 84, 100}) {
        EXPECT_THROW(supplicationDigits(bad), std::out_of_range) << bad;
        EXPECT_THROW(bookFileNumber(BookFile::Text, bad), std::out_of_range) << bad;
        EXPECT_THROW(bookPath("/t", BookFile::Text, bad), std::out_of_range) << bad;
    }
}

} // namespace
} // namespace content
