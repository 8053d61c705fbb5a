// Convert3: joining forms, shadda with vowels, lam-alef, the word ligature and numbers, as typed.
#include <gtest/gtest.h>

#include "text/convert3.h"
#include "text/glyph_table.h"
#include "text_test_util.h"

namespace text {
namespace {

using test::g;

// The keys are in typing order and the expected glyphs in display order, so the two mostly run
// opposite ways.
struct Case {
    const char* keys;
    Glyphs expected;
    const char* why;
};

class Convert3Cases : public ::testing::TestWithParam<Case> {};

// Both sides are compared as hex, so a failure shows glyph codes and not unprintable bytes.
TEST_P(Convert3Cases, GivesTheGlyphsInDisplayOrder) {
    const Case& c = GetParam();
    EXPECT_EQ(test::hex(Convert3(c.keys)), test::hex(c.expected)) << c.why << " (keys \"" << c.keys << "\")";
}

// The letter typed first stands last: "fjf" gives the final, the medial and then the initial form.
// A mark typed after its letter therefore comes before it, as in "fQ~", which gives shadda, fatha,
// letter. Digits keep their typed order within a number while the numbers change places, so "12
// 34" becomes "34 12".
const Case kCases[] = {
    {"fjf", g({finOf('f'), medOf('j'), iniOf('f')}), "three joined letters"},
    {"f", g({isoOf('f')}), "a letter alone"},
    {"hggi", g({code::wordLigature, isoOf('h')}), "the divine name"},
    {"bggi", g({code::wordLigature}), "an ignored key counts as a boundary before the lams"},
    {"fggi", g({finOf('i'), medOf('g'), medOf('g'), iniOf('f')}), "no word ligature after a joining letter"},
    {"gh", g({lamAlefCode('h', false)}), "isolated lam-alef"},
    {"fgh", g({lamAlefCode('h', true), iniOf('f')}), "final lam-alef"},
    {"gQh", g({finOf('h'), markCode(Mark::Fatha), iniOf('g')}), "a mark between lam and alef: no ligature"},
    {"f~Q", g({shaddaCode(Mark::Fatha), isoOf('f')}), "shadda then fatha combine"},
    {"fQ~", g({markCode(Mark::Shadda), markCode(Mark::Fatha), isoOf('f')}), "fatha then shadda stay apart"},
    {"fQj", g({finOf('j'), markCode(Mark::Fatha), iniOf('f')}), "a mark does not break joining"},
    {"12", "12", "digits stay left to right"},
    {"f12", g({'1', '2', isoOf('f')}), "a number after a word"},
    {"12 34", "34 12", "two numbers are ordered right to left"},
    {"3:45", "3:45", "a separator between digits stays inside the number"},
    {"1.2", g({'2', isoOf('.'), '1'}), "the full-stop key is a letter, not a separator"},
    {"(12)", "(12)", "a number in parentheses"},
    {"", "", "empty"},
    {"gH", g({lamAlefCode('H', false)}), "lam with alef-hamza"},
    {"k~Ah", g({finOf('h'), shaddaCode(Mark::Kasra), iniOf('k')}), "a right-joining letter after marks joins"},
    {"x", g({code::hamza}), "hamza on the line"},
    {"f\x01j\x7f", g({isoOf('j'), isoOf('f')}), "control bytes give nothing and break joining"},
    {"K P ?", g({code::arabicQuestion, ' ', code::arabicSemicolon, ' ', code::arabicComma}), "Arabic punctuation"},
    {"fJf", g({finOf('f'), code::kashida, iniOf('f')}), "kashida is a mark for joining"},
};

// Each row runs as a test of its own, so a new case needs only a row in the table.
INSTANTIATE_TEST_SUITE_P(Keys, Convert3Cases, ::testing::ValuesIn(kCases));

TEST(Convert3, OneGlyphPerKeyExceptTheCombinations) {
    // Each typed key adds one glyph unless it is ignored or completes a shadda, lam-alef or the word ligature.
    EXPECT_EQ(Convert3("fjfkd").size(), 5u);
    // Five ignored keys leave nothing at all, not even a blank.
    EXPECT_EQ(Convert3("BGTUb").size(), 0u);
    // Five keys give three glyphs: the letter, shadda with fatha as one, and lam with alef as one.
    EXPECT_EQ(Convert3("f~Qgh").size(), 3u);
}

}  // namespace
}  // namespace text
