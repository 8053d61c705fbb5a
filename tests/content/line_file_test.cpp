#include "content/line_file.h"

#include <gtest/gtest.h>

#include "content/content_error.h"
#include "content_test_util.h"

namespace content {
namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitLinesTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, GivesTheLines) {
    EXPECT_EQ(splitLines(GetParam().bytes), GetParam().lines);
}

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
    const auto p = dir.write("1.dat", std::string("\xc8\xd1\r\nEnglish\xe9\r\n", 14));
    EXPECT_EQ(readLines(p), (Lines{"\xc8\xd1", "English\xe9"}));
}

TEST(ReadLines, MissingFileAndDirectoryAreContentErrorsNamingThePath) {
    test::TempDir dir;
    for (const auto& p : {dir.path() / "404.dat", dir.path()}) {
        try {
            readLines(p);
            ADD_FAILURE() << "no error for " << p;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(p.string()), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace content
