// The demo title's texts as built, and the checker on copies of them with one fault each.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "text/cp1256.h"
#include "text/glyph_table.h"
#include "text/unicode_text.h"
#include "texts/line_file.h"
#include "texts/text_files.h"
#include "texts/texts.h"
#include "texts/titled_texts_check.h"

namespace zc {
namespace {

namespace fs = std::filesystem;
using texts::Lines;

// Puts each problem on a line of its own, so that a failed check shows the whole list at once.
std::string describe(const Problems& problems) {
    std::string s;
    for (const Problem& p : problems)
        s += "\n  " + p.file + ":" + std::to_string(p.line) + ": " + p.message;
    return s;
}

// Builds the title once for a whole suite, because its tests read the same files. Tests must leave
// s_title as it is; those that need a damaged title work on a copy.
class TextsTitleTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_title = fs::temp_directory_path() / ("zerbin-texts-title-" + std::to_string(::getpid()));
        // Clears what an earlier run may have left under the same process id, so that old files
        // can't stand in for ones the build failed to write.
        fs::remove_all(s_title);
        fs::create_directories(s_title / "Data");
        fs::copy_file(fs::path(ZERBIN_FONTS_DIR) / "TolvaneT.ttf", s_title / "TolvaneT.ttf");
        BuildContext c;
        c.out = s_title;
        c.data = s_title / "Data";
        c.sources = ZERBIN_SOURCE_CONTENT;
        c.fonts = ZERBIN_FONTS_DIR;
        c.scratch = s_title / ".scratch";
        // The error is kept as text instead of being thrown out of the suite's set-up. SetUp then
        // reports it for each test.
        try {
            buildTexts(c);
        } catch (const std::exception& e) {
            s_error = e.what();
        }
    }
    static void TearDownTestSuite() { fs::remove_all(s_title); }

    // A fatal failure in SetUp keeps the test body from running, so no test reads the files of a
    // title that was built halfway.
    void SetUp() override { ASSERT_EQ(s_error, "") << "the texts did not build"; }

    static Lines lines(const fs::path& title, int n) {
        return texts::readLineFile(title / "Data" / (std::to_string(n) + ".dat")).value();
    }

    static fs::path s_title;
    static std::string s_error;
};

fs::path TextsTitleTest::s_title;
std::string TextsTitleTest::s_error;

// The fault tests rest on this one: they expect a single problem after a single change, which
// holds if the unchanged title has none.
TEST_F(TextsTitleTest, TheDemoTitleIsClean) {
    Problems problems;
    checkTexts(s_title, problems);
    EXPECT_TRUE(problems.empty()) << describe(problems);
}

// The two quiz files go together: 40 questions in 197 and three answers for each in 198 make 120
// lines. A line's number is what ties the answers to their question, so neither count can change
// alone.
TEST_F(TextsTitleTest, CountsOtherPartsRelyOn) {
    EXPECT_EQ(lines(s_title, 392).size(), 8u) << "the picture strip S142 holds one picture per about title";
    EXPECT_EQ(lines(s_title, 397).size(), 27u);
    EXPECT_EQ(lines(s_title, 197).size(), 40u);
    EXPECT_EQ(lines(s_title, 198).size(), 120u);
    EXPECT_FALSE(fs::exists(s_title / "Data" / "490.dat"))
        << "490 is the book's page index, not topic 7's English";
}

// Within a topic no sentence of the sayings is said twice (read back from the texts file, lines joined), the
// openers that introduce a quoted saying excepted.
TEST_F(TextsTitleTest, NoSentenceIsRepeatedInATopic) {
    for (int topic : texts::kTopics) {
        std::map<std::u32string, int> count;
        std::u32string all;
        for (const std::string& line : lines(s_title, texts::textsFile(topic))) {
            // Headers and terminators become full stops. Otherwise the end of one saying and the
            // start of the next could run together into one sentence. The rfind call with position
            // 0 tests whether the line starts with "- ".
            if (line == "#" || line.rfind("- ", 0) == 0) {
                all += U'.';
                continue;
            }
            std::u32string u = text::glyphsToUnicode(line);
            // U+0640 is the kashida that stretches a line to full width. The same sentence may be
            // stretched differently elsewhere, so the repeats would not compare equal with it left
            // in.
            std::erase(u, U'\u0640');
            // The space stands for the line break, which falls between words.
            all += u + U' ';
        }
        std::u32string sentence;
        for (char32_t c : all) {
            // Quotation marks end a sentence too, so a quoted saying is compared without the words
            // around it. Spaces at both ends are trimmed, as they depend on where the lines broke.
            // Pieces of 12 characters or fewer are not counted, and testing for exactly 2 reports
            // a sentence once however often it returns.
            if (c == U'.' || c == U'!' || c == U'\u061F' || c == U'\u00AB' || c == U'\u00BB' || c == U':') {
                while (!sentence.empty() && sentence.back() == U' ') sentence.pop_back();
                while (!sentence.empty() && sentence.front() == U' ') sentence.erase(sentence.begin());
                // What ends in a colon introduces a quoted saying ("It is said:"); those few come back.
                if (c != U':' && sentence.size() > 12 && ++count[sentence] == 2)
                    ADD_FAILURE() << "topic " << topic << " says twice: " << text::encodeUtf8(sentence);
                sentence.clear();
            } else {
                sentence.push_back(c);
            }
        }
        // Guards against an empty pass: if the file were read wrongly and gave few sentences,
        // there would be no repeats to find.
        EXPECT_GT(count.size(), 30u) << "topic " << topic;
    }
}

// A copy of the built title with one fault, and the one problem the checker must report for it.
struct Fault {
    const char* name;
    // This may differ from the file that was changed: dropping a title from 284 is reported in
    // 384, where its text is left over.
    int file;                                          // the file the problem is reported in
    // Lines count from 1 as they stand after the change, and 0 means the problem belongs to the
    // file as a whole.
    std::function<long(const fs::path& title)> spoil;  // makes the fault; returns the expected line
    const char* message;                               // a part of the expected message
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter. Without
// it a failure would show the raw bytes of the struct.
void PrintTo(const Fault& f, std::ostream* os) {
    *os << f.name;
}

// Inherits the set-up of the whole title, so the build runs for this suite as well.
// WithParamInterface adds the parameter to a fixture that already derives from Test.
class TextsFaultTest : public TextsTitleTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(TextsFaultTest, IsReportedWithFileAndLine) {
    const Fault& f = GetParam();
    // The copy lies beside the title, not inside it, as the recursive copy would otherwise have
    // its target within its source. The fault's name keeps the copies of different tests apart.
    const fs::path copy = s_title.string() + "-" + f.name;
    fs::remove_all(copy);
    fs::copy(s_title, copy, fs::copy_options::recursive);
    const long line = f.spoil(copy);
    Problems problems;
    checkTexts(copy, problems);
    // Removed before the checks, because a failed ASSERT returns at once and would leave the copy
    // behind.
    fs::remove_all(copy);
    // Exactly one problem is wanted: the fault must be noticed, and must not set off further
    // reports. The check also protects the access to problems[0].
    ASSERT_EQ(problems.size(), 1u) << describe(problems);
    EXPECT_EQ(problems[0].file, "Data/" + std::to_string(f.file) + ".dat");
    EXPECT_EQ(problems[0].line, line);
    EXPECT_NE(problems[0].message.find(f.message), std::string::npos) << problems[0].message;
}

// Returns an index from 0, so callers add 1 to get a line number. A missing line throws, which
// stops the test before it damages some other place.
long indexOf(const Lines& l, const std::string& s) {
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i] == s)
            return static_cast<long>(i);
    throw std::runtime_error("no line " + s);
}

// Changes the lines of file n of the title; returns what change returns.
std::function<long(const fs::path&)> edit(int n, std::function<long(Lines&)> change) {
    // Captures by value, since the function runs long after edit has returned and its arguments
    // are gone. The file is read from whatever title directory the test passes in.
    return [n, change](const fs::path& title) {
        const fs::path file = title / "Data" / (std::to_string(n) + ".dat");
        Lines l = texts::readLineFile(file).value();
        const long line = change(l);
        texts::writeLineFile(file, l);
        return line;
    };
}

// Each entry changes as little as it can, so that one check responds. The name becomes part of the
// test's name and of a directory, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Faults, TextsFaultTest,
                         ::testing::Values(Fault{"TwoStars", 198,
                                                 edit(198,
                                                      [](Lines& l) {
                                                          // Question 5: answer lines 13 to 15; mark a second
                                                          // one right. The problem is at the later star.
                                                          long i = 12;
                                                          while (l[i].front() == '*')
                                                              ++i;
                                                          l[i].insert(0, "*");
                                                          long last = 0;
                                                          for (long a = 12; a < 15; ++a)
                                                              if (l[a].front() == '*')
                                                                  last = a + 1;
                                                          return last;
                                                      }),
                                                 "question 5 has 2 answers marked right"},
                                           Fault{"MissingTerminator", 395,
                                                 edit(395,
                                                      [](Lines& l) {
                                                          // The last line of the file is the terminator of
                                                          // title 10. With it gone, the problem is reported at
                                                          // the title's header, not at the end of the file.
                                                          l.pop_back();
                                                          return indexOf(l, texts::titleHeader(10)) + 1;
                                                      }),
                                                 "title 10 has no terminator"},
                                           Fault{"SevenAudioEntries", 199,
                                                 edit(199,
                                                      [](Lines& l) {
                                                          l.push_back(l.front());
                                                          return 7L;
                                                      }),
                                                 "six entries"},
                                           // The names the menus' and the map's pictures show come from
                                           // the same table; a caption that names another thing than the
                                           // box opens, or a renamed topic, is reported.
                                           Fault{"BoxNamesAnotherTopic", 397,
                                                 edit(397,
                                                      [](Lines& l) {
                                                          l[8] = l[7]; // box 9 (Justice) says Work
                                                          return 9L;
                                                      }),
                                                 "does not name topic 8"},
                                           Fault{"BoxNamesAnotherList", 397,
                                                 edit(397,
                                                      [](Lines& l) {
                                                          l[19] = l[18]; // box 20 (melodies) says sayings
                                                          return 20L;
                                                      }),
                                                 "does not name audio list 5"},
                                           Fault{"TopicRenamed", 398,
                                                 edit(398,
                                                      [](Lines& l) {
                                                          // Here too the index is the topic's number, 12, and
                                                          // the line is one more. The name is changed in the
                                                          // table of topics itself, so the problem is reported
                                                          // in 398 and not at a caption.
                                                          l[12] = l[10]; // Gratitude named Truthfulness
                                                          return 13L;
                                                      }),
                                                 "topic 12 is named"},
                                           Fault{"TwentySixCaptions", 397,
                                                 edit(397,
                                                      [](Lines& l) {
                                                          l.pop_back();
                                                          // A wrong count has no single line at fault, hence
                                                          // 0.
                                                          return 0L;
                                                      }),
                                                 "holds 26 captions"},
                                           Fault{"LineTooWide", 384,
                                                 edit(384,
                                                      [](Lines& l) {
                                                          l[1] += " " + l[2];
                                                          l.erase(l.begin() + 2);
                                                          return 2L;
                                                      }),
                                                 "wider than its row"},
                                           Fault{"LastLineJoinsTerminator", 386,
                                                 edit(386,
                                                      [](Lines& l) {
                                                          // A stretched line (full width) that ends no
                                                          // sentence becomes the last line of its title.
                                                          const char kashida =
                                                              static_cast<char>(text::code::kashida);
                                                          // Kashidas mark a line that was stretched to full
                                                          // width. The glyphs are stored from left to right,
                                                          // so the first byte of a line is the end of its
                                                          // Arabic text, and that is where a closing mark
                                                          // would stand. The loop goes on until it finds a
                                                          // stretched line without one.
                                                          long i = 0;
                                                          while (l[i].find(kashida) == std::string::npos ||
                                                                 std::string_view(".!:\x8b").find(l[i][0]) !=
                                                                     std::string_view::npos)
                                                              ++i;
                                                          // Starts at the chosen line and runs to the
                                                          // terminator of the same title.
                                                          long t = i;
                                                          while (l[t] != "#")
                                                              ++t;
                                                          l.erase(l.begin() + i + 1, l.begin() + t);
                                                          return i + 1;
                                                      }),
                                                 "join the terminator"},
                                           Fault{"HeadersOutOfOrder", 387,
                                                 edit(387,
                                                      [](Lines& l) {
                                                          // Both places are looked up before the swap, while
                                                          // the headers still stand where they belong. The
                                                          // swap moves the headers alone, so the header of
                                                          // title 2 ends up at h1, and that is the line
                                                          // reported.
                                                          const long h1 = indexOf(l, texts::titleHeader(1)),
                                                                     h2 = indexOf(l, texts::titleHeader(2));
                                                          std::swap(l[h1], l[h2]);
                                                          return h1 + 1;
                                                      }),
                                                 "comes before that of title 1"},
                                           Fault{"LineOutsideTitles", 388,
                                                 edit(388,
                                                      [](Lines& l) {
                                                          const long t = indexOf(l, "#");
                                                          // The first terminator is at index t, so the copied
                                                          // line lands at t + 1, which is line t + 2, before
                                                          // the next header. The inserted value is an element
                                                          // of the same vector, which insert allows for a
                                                          // single element.
                                                          l.insert(l.begin() + t + 1, l[1]);
                                                          return t + 2;
                                                      }),
                                                 "outside every title"},
                                           Fault{"TextWithoutTitle", 384,
                                                 [](const fs::path& title) {
                                                     // Drops the last entry from file 284, so that the
                                                     // text for title 10 in 384 no longer has a title.
                                                     // The value returned here is not used, because the
                                                     // problem is reported in the other file.
                                                     edit(284, [](Lines& l) {
                                                         l.pop_back();
                                                         return 0L;
                                                     })(title);
                                                     // Changes nothing in 384 and writes the same lines
                                                     // back; edit serves here to find the line of the
                                                     // header.
                                                     return edit(384, [](Lines& l) {
                                                         return indexOf(l, texts::titleHeader(10)) + 1;
                                                     })(title);
                                                 },
                                                 "a text for title 10"},
                                           Fault{"DuplicateTitle", 392,
                                                 edit(392,
                                                      [](Lines& l) {
                                                          // Overwrites the second title instead of adding one,
                                                          // so the file keeps its eight lines. The later of
                                                          // the two equal lines is the one reported.
                                                          l[1] = l[0];
                                                          return 2L;
                                                      }),
                                                 "the same title as line 1"},
                                           Fault{"MissingEnglish", 485,
                                                 [](const fs::path& title) {
                                                     // Removes the whole file, so there is no line to
                                                     // name and 0 is returned.
                                                     fs::remove(title / "Data" / "485.dat");
                                                     return 0L;
                                                 },
                                                 "missing"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zc
