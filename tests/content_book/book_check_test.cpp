// Seeded faults in a copy of the built book: each is reported once, with the file and line it is in.
#include <fstream>
#include <functional>

#include "book/book.h"
#include "book_fixture.h"

namespace zc::book::test {
namespace {

namespace fs = std::filesystem;

// A seed edits only the files under the folder it is given. The message of the problem it returns
// stays empty, as the test compares just file and line.
struct Fault {
    const char* name;  // also the test's name
    std::function<Problem(const fs::path& data)> seed;  // damages the copy, returns the problem to expect
};

// GoogleTest finds this by argument lookup and prints the name; otherwise it would dump the
// struct's raw bytes.
void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

// Precondition: the numbered file exists, since the optional is dereferenced straight away.
std::vector<std::string> read(const fs::path& data, int n) { return *content::tryReadLines(data / (std::to_string(n) + ".dat")); }
void write(const fs::path& data, int n, const std::vector<std::string>& lines) {
    content::writeLines(data / (std::to_string(n) + ".dat"), lines);
}

const Fault kFaults[] = {
    {"WordLinkPastTheEndOfTheOccurrences",
     [](const fs::path& d) {
         auto links = read(d, 186);
         // Swaps the first six characters and keeps the rest of the line. Index 4 is the fifth
         // line, hence the 5 below.
         links[4].replace(0, 6, "/99999");
         write(d, 186, links);
         return Problem{"Data/186.dat", 5, ""};
     }},
    {"MarkerLineThatIsNotATime",
     [](const fs::path& d) {
         auto markers = read(d, 305);
         markers[1] = "00:0x:05.250";
         write(d, 305, markers);
         return Problem{"Data/305.dat", 2, ""};
     }},
    {"GlossaryNumberThatResolvesNowhere",
     [](const fs::path& d) {
         for (int n = 101; n < 184; ++n) {
             auto lines = read(d, n);
             for (std::size_t i = 0; i < lines.size(); ++i) {
                 const auto open = lines[i].find('$');
                 if (open == std::string::npos) continue;
                 // Replaces what stands between the two dollar signs: with them at 0 and 3, two
                 // characters from 1. 99 reads the same mirrored, so the stored digit order does
                 // not matter.
                 lines[i].replace(open + 1, lines[i].find('$', open + 1) - open - 1, "99");
                 write(d, n, lines);
                 return Problem{"Data/" + std::to_string(n) + ".dat", static_cast<long>(i) + 1, ""};
             }
         }
         // Fails the test when there is no term to damage, instead of checking an undamaged copy.
         throw std::runtime_error("no glossary term in the book");
     }},
    {"CommentaryIndexLineMissingItsLastPage",
     [](const fs::path& d) {
         auto index = read(d, 399);
         // Cuts the line from its last slash onward, so the fields before it stay as built.
         index[12].erase(index[12].rfind('/'));
         write(d, 399, index);
         return Problem{"Data/399.dat", 13, ""};
     }},
    {"SubjectPlaceOnAPageThatDoesNotExist",
     [](const fs::path& d) {
         auto hits = read(d, 193);
         // Appended after the places already there, so the new one is the only thing wrong on the
         // line.
         hits[0] += "-5/999";
         write(d, 193, hits);
         return Problem{"Data/193.dat", 1, ""};
     }},
};

class SeededFault : public ::testing::TestWithParam<Fault> {};

TEST_P(SeededFault, IsReportedAtItsFileAndLine) {
    const fs::path copy = BuiltBook::get().title.string() + "-fault";
    // Clears what an interrupted run may have left, which would otherwise get in the way of the
    // copy.
    fs::remove_all(copy);
    fs::create_directories(copy);
    fs::copy(BuiltBook::get().title / "Data", copy / "Data", fs::copy_options::recursive);
    const Problem expected = GetParam().seed(copy / "Data");
    Problems problems;
    checkBook(copy, problems);
    // Removed before the assertions, because a failing ASSERT leaves the function at once.
    fs::remove_all(copy);
    // Exactly one: a fault must not set off follow-up reports, and problems[0] below needs an
    // entry.
    ASSERT_EQ(problems.size(), 1u) << GetParam().name;
    EXPECT_EQ(problems[0].file, expected.file) << problems[0].message;
    EXPECT_EQ(problems[0].line, expected.line) << problems[0].message;
}

INSTANTIATE_TEST_SUITE_P(Book, SeededFault, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

TEST(BookChecker, ReportsEveryMissingFileOnce) {
    // The process id keeps test processes running side by side out of each other's folder.
    const fs::path empty = fs::temp_directory_path() / ("zerbin-book-empty-" + std::to_string(::getpid()));
    fs::create_directories(empty / "Data");
    Problems problems;
    checkBook(empty, problems);
    fs::remove_all(empty);
    // Titles, 84 texts, 83 marker files, 3 page indexes, 4 word and 4 subject index files, the glossary.
    EXPECT_EQ(problems.size(), 1u + 84 + 83 + 3 + 4 + 4 + 1);
    for (const auto& p : problems) EXPECT_EQ(p.line, 0) << p.file;
}

}  // namespace
}  // namespace zc::book::test
