/*
 * Checks how source files are split and loaded and how sayings are put together from phrases and
 * nouns. The loader tests write a well-formed file to a temporary directory, show that it loads,
 * then change one place and look for the file name, line and reason in the error. The composer
 * tests use small phrase banks held in memory, whose possible sentences can be counted by hand.
 */
#include <gtest/gtest.h>

#include <set>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "text/cp1256.h"
#include "texts/line_file.h"
#include "texts/saying_composer.h"
#include "texts/text_sources.h"

namespace zc::texts {
namespace {

namespace fs = std::filesystem;

// CR LF, a lone CR and a lone LF each end a line, and an end at the very end of the text adds no
// empty line after it. So "a\rb\r\n\nc" gives a, b, an empty line and c. The bytes of a line come
// through unchanged, including those above 127.
TEST(LineFileTest, SplitsAsTheTitleReadsLines) {
    struct Case {
        std::string bytes;
        Lines lines;
    };
    const std::vector<Case> cases{
        {"", {}},
        {"\r\n", {""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r\n\nc", {"a", "b", "", "c"}},
        {std::string("\xF0\x20\x81\r\n", 5), {std::string("\xF0\x20\x81", 3)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitLines(c.bytes), c.lines) << c.bytes;
}

// The directory is made before each test and removed with its contents afterwards. The process id
// in its name keeps test processes that run at the same time apart.
class SourceTest : public ::testing::Test {
  protected:
    fs::path write(const std::string& name, const std::string& content) {
        const fs::path p = m_dir / name;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a loader opens the path. Binary mode keeps the line ends as given.
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("zerbin-texts-sources-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // The message of the SourceError a loader throws, or "" when it throws none.
    template <typename F> static std::string errorOf(F load) {
        // An exception of another type is not caught here and fails the test that called the
        // loader.
        try {
            load();
        } catch (const SourceError& e) {
            return e.what();
        }
        return "";
    }

    fs::path m_dir;
};

std::string quiz(int questions, const std::string& extraAnswers = "") {
    std::string s;
    for (int q = 0; q < questions; ++q)
        s += "question سؤال؟\nanswer *نعم\nanswer لا\nanswer ربما\n";
    return s + extraAnswers;
}

TEST_F(SourceTest, QuizErrorsNameTheLine) {
    EXPECT_EQ(errorOf([&] { loadQuiz(write("ok.txt", quiz(40))); }), "");
    // A second right answer on line 164 (after 40 well-formed questions of four lines each, a fifth answer
    // line).
    std::string twoRight = quiz(40);
    const std::string wrong = "answer لا";
    twoRight.replace(twoRight.rfind(wrong), wrong.size(), "answer *لا");
    EXPECT_NE(
        errorOf([&] { loadQuiz(write("two.txt", twoRight)); }).find("two.txt:159: a second right answer"),
        std::string::npos);
    EXPECT_NE(errorOf([&] { loadQuiz(write("short.txt", quiz(39))); }).find("40 questions"),
              std::string::npos);
}

TEST_F(SourceTest, AudioEntriesMustBeTheRecordingsOfTheirRows) {
    std::string lists;
    // The first recording of lists 3 to 6; the other five rows count up from it. List 3 runs from
    // 684 to 689 and list 4 starts at 689 again, so a recording may stand in two lists.
    const int first[] = {684, 689, 695, 784};
    for (int k = 0; k < 4; ++k) {
        lists += "list " + std::to_string(k + 3) + "\n";
        for (int r = 0; r < 6; ++r)
            lists +=
                "entry " + std::to_string(first[k] + r) + " تسجيل " + std::to_string(first[k] + r) + "\n";
    }
    EXPECT_EQ(errorOf([&] { loadAudioLists(write("ok.txt", lists)); }), "");
    std::string wrongRow = lists;
    wrongRow.replace(wrongRow.find("entry 686"), 9, "entry 687");
    EXPECT_NE(errorOf([&] {
                  loadAudioLists(write("row.txt", wrongRow));
              }).find("row.txt:4: row 3 of list 3 plays recording 686"),
              std::string::npos);
    std::string seventh = lists;
    seventh.insert(seventh.find("list 4"), "entry 690 سابع\n");
    EXPECT_NE(errorOf([&] {
                  loadAudioLists(write("seven.txt", seventh));
              }).find("seven.txt:8: a list shows six entries at most"),
              std::string::npos);
}

TEST(SayingComposerTest, SameSeedSameSayingsAndEveryFrameFilledIn) {
    PhraseBank bank;
    bank.frames = {{U"{X} زينة.", "{X} adorns."},
                   {U"اطلب {X} دائمًا.", "Seek {x} always."},
                   {U"في {X} خير.", "In {x} is good."}};
    bank.openers = {{U"قيل:", "It is said:"}};
    const std::vector<Bilingual> nouns{{U"العلم", "knowledge"}, {U"الحلم", "forbearance"}};
    // The first two share a seed and must agree paragraph by paragraph. The third has another seed
    // and need differ just once in 20 rounds, since single paragraphs may coincide by chance.
    SayingComposer a(bank, nouns, 7), b(bank, nouns, 7), c(bank, nouns, 8);
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        const Bilingual pa = a.paragraph(), pb = b.paragraph(), pc = c.paragraph();
        EXPECT_EQ(pa.arabic, pb.arabic);
        EXPECT_EQ(pa.english, pb.english);
        differs = differs || pa.arabic != pc.arabic;
        // A brace left in the text would mean a placeholder that no noun was put into.
        EXPECT_EQ(pa.arabic.find(U'{'), std::u32string::npos) << text::encodeUtf8(pa.arabic);
        EXPECT_EQ(pa.english.find('{'), std::string::npos) << pa.english;
        EXPECT_EQ(pa.arabic.back(), U'.') << "a paragraph ends a sentence: " << text::encodeUtf8(pa.arabic);
    }
    EXPECT_TRUE(differs) << "another seed gives other sayings";
}

TEST(SayingComposerTest, NoSentenceComesBackBeforeAllAreSaid) {
    PhraseBank bank;
    bank.frames = {{U"{X} زينة.", "{X} adorns."}, {U"اطلب {X}.", "Seek {x}."}, {U"في {X} خير.", "In {x} is good."}};
    const std::vector<Bilingual> nouns{{U"العلم", "knowledge"}, {U"الحلم", "forbearance"}};
    SayingComposer composer(bank, nouns, 3);
    std::set<std::string> said;
    int sentences = 0;
    // Three frames and two nouns make six different sentences, so the first repeat may come after
    // the sixth.
    while (sentences < 6) {
        const std::string p = composer.paragraph().english;
        // Cuts the paragraph at its full stops; end + 2 skips the stop and the space after it. In
        // "Knowledge adorns. Seek..." the stop is at 16 and the next sentence starts at 18. After
        // the last stop the start lies beyond the text, where find returns npos and ends the loop.
        for (std::size_t at = 0, end; (end = p.find('.', at)) != std::string::npos; at = end + 2) {
            EXPECT_TRUE(said.insert(p.substr(at, end - at)).second) << "repeated: " << p.substr(at, end - at);
            ++sentences;
        }
    }
}

TEST(SayingComposerTest, TheNounStartingASentenceIsCapitalised) {
    PhraseBank bank;
    // One frame and one noun leave a single possible sentence, so it must come back in every
    // paragraph. The noun is given in lower case and {X} has to raise its first letter.
    bank.frames = {{U"{X} زينة.", "{X} adorns."}};
    SayingComposer composer(bank, {{U"العلم", "knowledge"}}, 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(composer.paragraph().english, "Knowledge adorns.");
}

}  // namespace
}  // namespace zc::texts
