#include "texts/paragraph_wrapper.h"

#include <gtest/gtest.h>

#include "text/cp1256.h"
#include "text/export.h"
#include "text/glyph_table.h"
#include "text/unicode_text.h"

namespace zc::texts {
namespace {

using text::code::kashida;

// A monospaced stand-in for the font: 4 px a glyph, marks without advance.
double fakeWidth(std::string_view g) {
    double w = 0;
    for (char c : g)
        if (!text::isMarkCode(static_cast<text::Byte>(c)))
            w += 4;
    return w;
}

std::string withoutKashidas(std::string s) {
    std::erase(s, static_cast<char>(kashida));
    return s;
}

struct WrapCase {
    const char* name;
    const char* paragraph;
    double max;
    double stretchTo;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, LinesFitAndAllButTheLastAreFull) {
    const WrapCase& c = GetParam();
    const ParagraphWrapper wrapper(fakeWidth, {c.max, c.stretchTo});
    const std::u32string paragraph = text::decodeUtf8(c.paragraph);
    const auto lines = wrapper.wrap(paragraph);
    ASSERT_FALSE(lines.empty());
    std::u32string words;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(fakeWidth(lines[i]), c.max) << "line " << i;
        if (i + 1 < lines.size())
            EXPECT_GE(fakeWidth(lines[i]), c.stretchTo) << "line " << i;
        else
            EXPECT_EQ(lines[i].find(static_cast<char>(kashida)), std::string::npos)
                << "the last line is not stretched";
        // Without its kashidas each line is exactly the converted words it holds.
        const std::u32string read = text::glyphsToUnicode(withoutKashidas(lines[i]));
        words += (words.empty() ? U"" : U" ") + read;
        EXPECT_EQ(text::glyphsFromUnicode(read), withoutKashidas(lines[i]));
    }
    EXPECT_EQ(words, paragraph) << "the words and their order survive the wrap";
}

INSTANTIATE_TEST_SUITE_P(
    Paragraphs, WrapTest,
    ::testing::Values(
        WrapCase{"OneShortLine", "العلم نور.", 200, 190},
        WrapCase{"SeveralLines",
                 "الكتاب جليسٌ لا يملّ، وصاحبٌ لا يخون، ومعلّمٌ لا يطلب أجرًا، وسراجٌ لا ينطفئ في ليلٍ طويل.", 120,
                 112},
        WrapCase{"NumbersAndQuotes",
                 "قال حكيم: «في 12 شهرًا يتعلم المرء ما لم يتعلمه في 345 يومًا من الكسل والتأجيل».", 100, 94}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WrapTest, AWordWiderThanALineIsAnError) {
    const ParagraphWrapper wrapper(fakeWidth, {16, 12});
    EXPECT_THROW(wrapper.wrap(U"مستشفيات كثيرة."), WrapError);
}

TEST(KashidaPlacesTest, GoBetweenJoinedLettersAndBeforeTheMarksOfTheRightOne) {
    using text::finOf, text::iniOf, text::medOf, text::isoOf;
    const char fatha = static_cast<char>(text::markCode(text::Mark::Fatha));
    struct Case {
        const char* name;
        std::string line;
        std::vector<std::vector<std::size_t>> places;
    };
    const std::vector<Case> cases{
        // keys f j f: fin(f) med(j) ini(f); two joins in one word, the word's end (left) first
        {"ThreeLetters", {char(finOf('f')), char(medOf('j')), char(iniOf('f'))}, {{1, 2}}},
        // keys f Q j: fin(j) fatha ini(f); the kashida goes left of the mark, which stays on its letter
        {"MarkBetween", {char(finOf('j')), fatha, char(iniOf('f'))}, {{1}}},
        // right-joining letters only: no join to stretch
        {"NoJoins", {char(isoOf('h')), char(isoOf('v'))}, {}},
        // two words: the right one (read first) comes first
        {"TwoWords",
         {char(finOf('f')), char(iniOf('f')), ' ', char(finOf('j')), char(iniOf('j'))},
         {{4}, {1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kashidaPlaces(c.line), c.places) << c.name;
}

TEST(KashidaPlacesTest, AStretchedLineReadsAsTheSameText) {
    const std::string line = text::glyphsFromUnicode(U"يزكو العلم بالعمل كما تزكو الأرض بالمطر.");
    const ParagraphWrapper wrapper(fakeWidth, {fakeWidth(line) + 40, fakeWidth(line) + 30});
    std::string stretched = line;
    ASSERT_TRUE(wrapper.stretch(stretched));
    EXPECT_GT(stretched.size(), line.size());
    EXPECT_EQ(withoutKashidas(stretched), line);
    EXPECT_EQ(text::SaveTahomaString(stretched), text::SaveTahomaString(line))
        << "kashidas never reach a saved file";
}

}  // namespace
}  // namespace zc::texts
