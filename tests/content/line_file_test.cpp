/*
 * Checks how the bytes of a content file become lines and how unusable input is refused. One table
 * feeds byte strings to splitLines; a second creates odd file system entries and runs the line,
 * picture and cursor readers on each, expecting a ContentError that starts with the path and the
 * wording of regularFileProblem. The remaining tests cover raw bytes, permissions, exhausted
 * memory and the size limits. Files are made in a test::TempDir local to the test, and the memory
 * limit is lowered in a forked child so that the test process keeps its own.
 */
#include "content/line_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include <functional>

#include "content/content_error.h"
#include "content/cursor_file.h"
#include "content/picture_library.h"
#include "content/regular_file.h"
#include "content_test_util.h"

namespace content {
namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SplitCase. Failures then show the case's name.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitLinesTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, GivesTheLines) {
    EXPECT_EQ(splitLines(GetParam().bytes), GetParam().lines);
}

// A line end closes a line and does not open another: "\n" gives one empty line, "" gives none,
// and "a\r\nlast" gives two although the second has no end. The binary case passes its length, 9,
// because a std::string made from the bare literal would stop at the leading zero byte.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitLinesTest,
    testing::Values(
        SplitCase{"CrLf", "a\r\nbc\r\n", {"a", "bc"}}, SplitCase{"Lf", "a\nbc\n", {"a", "bc"}},
        SplitCase{"Cr", "a\rbc\r", {"a", "bc"}}, SplitCase{"Mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        SplitCase{"FinalLineWithoutEnd", "a\r\nlast", {"a", "last"}}, SplitCase{"EmptyFile", "", {}},
        SplitCase{"OnlyCrLf", "\r\n", {""}}, SplitCase{"OnlyLf", "\n", {""}}, SplitCase{"OnlyCr", "\r", {""}},
        // LF CR is two line ends; CR CR LF is a CR and then a CR LF.
        SplitCase{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}}, SplitCase{"CrCrLf", "a\r\r\nb", {"a", "", "b"}},
        SplitCase{"EmptyLinesKept", "\r\n\r\nx\r\n\r\n", {"", "", "x", ""}},
        SplitCase{"BinaryBytesKept",
                  std::string("\x00\xff\xe1\x80 \x7f\r\n\x01", 9),
                  {std::string("\x00\xff\xe1\x80 \x7f", 6), std::string("\x01", 1)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadLines, ReadsAFileAsBytes) {
    test::TempDir dir;
    // The 14 bytes are 2 + CR LF + 8 + CR LF. The bytes above 0x7F are not valid UTF-8 here, so
    // any conversion of the text on the way would change them and fail the comparison.
    const auto p = dir.write("1.dat", std::string("\xc8\xd1\r\nEnglish\xe9\r\n", 14));
    EXPECT_EQ(readLines(p), (Lines{"\xc8\xd1", "English\xe9"}));
}

// Every reader of content files refuses what is not a regular file with a message saying what it is, and a
// FIFO without a writer never blocks it.
struct NotAContentFile {
    const char* name;
    // Creates the entry inside the given folder and returns the path to read. The cases for
    // missing files create nothing and only return a path.
    std::function<std::filesystem::path(const std::filesystem::path& dir)> make;
    // The full text regularFileProblem returns; in a reader's exception it follows the path and a
    // colon.
    const char* problem;
};

class NotAContentFileTest : public ::testing::TestWithParam<NotAContentFile> {};

TEST_P(NotAContentFileTest, IsRefusedWithItsOwnMessageByTheLineFilePictureAndPointerReaders) {
    test::TempDir dir;
    const std::filesystem::path p = GetParam().make(dir.path());
    const std::string want = p.string() + ": " + GetParam().problem;
    const std::function<void()> readers[] = {
        [&] { readLines(p); },
        [&] { PictureLibrary::fromFile(p); },
        [&] { readCursorFile(p); },
    };
    // ADD_FAILURE records the failure and carries on, so one reader that accepts the path does not
    // hide the result of the next.
    for (const auto& read : readers) {
        try {
            read();
            ADD_FAILURE() << "no error for " << p;
        } catch (const ContentError& e) {
            // Only the start is compared, so a reader may add detail after the common text. A
            // message that is too short gives a shorter substring and fails as a mismatch.
            EXPECT_EQ(std::string(e.what()).substr(0, want.size()), want) << e.what();
        }
    }
    EXPECT_EQ(regularFileProblem(p), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotAContentFileTest,
    ::testing::Values(
        NotAContentFile{"Missing", [](const auto& d) { return d / "404.dat"; }, "is missing."},
        NotAContentFile{"Directory", [](const auto& d) { return d; }, "is not a regular file (a directory)."},
        NotAContentFile{"Fifo",
                        [](const auto& d) {
                            const auto p = d / "100.dat";
                            ::mkfifo(p.c_str(), 0600);
                            return p;
                        },
                        "is not a regular file (a FIFO)."},
        NotAContentFile{"Device",
                        [](const auto& d) {
                            const auto p = d / "101.dat";
                            // A link to /dev/zero gives a device without the rights mknod needs,
                            // and the expected text shows that the link is followed. Reading it to
                            // its end would never finish.
                            std::filesystem::create_symlink("/dev/zero", p);
                            return p;
                        },
                        "is not a regular file (a device)."},
        NotAContentFile{"SymlinkLoop",
                        [](const auto& d) {
                            // The first link is made while its target does not exist yet, which is
                            // allowed; the second closes the circle a.dat, b.dat, a.dat.
                            std::filesystem::create_symlink(d / "b.dat", d / "a.dat");
                            std::filesystem::create_symlink(d / "a.dat", d / "b.dat");
                            return d / "a.dat";
                        },
                        "is a loop of symbolic links."},
        NotAContentFile{"MissingFolder", [](const auto& d) { return d / "Data" / "100.dat"; }, "is missing."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadLines, AFileTheUserMayNotReadIsNamedAsSuch) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    test::TempDir dir;
    const auto p = dir.write("1.dat", "text");
    std::filesystem::permissions(p, std::filesystem::perms::none);
    EXPECT_EQ(regularFileProblem(p), "cannot be read (permission denied).");
    EXPECT_THROW(readLines(p), ContentError);
}

// A file larger than the memory the process may take: the error names the file (the run is forked, with its
// address space limited to a little more than it uses already).
TEST(ReadLines, OutOfMemoryIsToldWithTheFile) {
    // (A line file that large is refused from its size already; every other content file is read whole.)
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";
#else
    test::TempDir dir;
    const auto p = dir.path() / "100.dat";
    { std::ofstream(p, std::ios::binary); }
    std::filesystem::resize_file(p, 1ull << 30);  // sparse: a gigabyte on no disk
    const auto readWithLittleMemory = [&p] {
        long pages = 0;
        // The first number in statm is the total size of the address space in pages, the same
        // quantity RLIMIT_AS bounds.
        std::ifstream("/proc/self/statm") >> pages;
        // Leaves 256 MiB of headroom: enough for small allocations such as the error message, but
        // not for the 1 GiB file.
        const rlim_t limit = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + (256u << 20);
        const rlimit r{limit, limit};
        ::setrlimit(RLIMIT_AS, &r);
        try {
            readFileBytes(p);
        } catch (const ContentError& e) {
            const std::string m = e.what();
            // The exit code carries the result out of the child: 0 for an error naming both the
            // file and memory, 2 for a ContentError with other text, and 1 below when the read
            // succeeds. _Exit skips destructors and exit handlers, which belong to the parent.
            std::_Exit(m.find(p.string()) != std::string::npos && m.find("memory") != std::string::npos ? 0 : 2);
        }
        std::_Exit(1);
    };
    EXPECT_EXIT(readWithLittleMemory(), ::testing::ExitedWithCode(0), "");
#endif
}

// A file or a line far beyond any title's is refused as damaged, naming the file (and the line), before the
// screens spend seconds on it.
TEST(ReadLines, AFileOrLineBeyondAnyTitlesIsRefused) {
    test::TempDir dir;
    const auto big = dir.path() / "386.dat";
    { std::ofstream(big, std::ios::binary); }
    std::filesystem::resize_file(big, kMaxLineFileBytes + 1);
    // The short first line makes the expected line number 2, so a number that is fixed or counted
    // from zero would be noticed.
    const auto longLine = dir.write("486.dat", "short\r\n" + std::string(kMaxLineBytes + 1, 'a') + "\r\n");
    // Exactly kMaxLineBytes long and without a line end: the limit itself is still accepted.
    const auto fine = dir.write("187.dat", std::string(kMaxLineBytes, 'a'));
    for (const auto& [path, what] : {std::pair{big, std::string("larger than any text file")},
                                     std::pair{longLine, std::string(", line 2: the line is longer")}}) {
        try {
            readLines(path);
            ADD_FAILURE() << "read " << path;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(what), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(readLines(fine).size(), 1u);
}

} // namespace
} // namespace content
