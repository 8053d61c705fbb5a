// Matching: stored glyph text and typed queries compared after Horof1(DelHarakat(Trim(x))).
#include <gtest/gtest.h>

#include "text/convert3.h"
#include "text/glyph_table.h"
#include "text/normalize.h"
#include "text_test_util.h"

namespace text {
namespace {

using test::g;

bool matches(const Glyphs& stored, std::string_view typedKeys, AlefMatching alef = AlefMatching::Fold) {
    return normalizeForMatch(stored, alef) == normalizeForMatch(Convert3(typedKeys), alef);
}

TEST(Normalize, MarksAndKashidaDoNotCount) {
    // "kataba" stored with its vowels and a kashida matches the bare query.
    const Glyphs stored = Convert3(";QjQJfQ");
    EXPECT_TRUE(matches(stored, ";jf"));
    EXPECT_EQ(DelHarakat(g({code::kashida, markCode(Mark::Sukun), shaddaCode(Mark::Kasra)})), "");
}

TEST(Normalize, LamAlefMatchesLamThenAlef) {
    const Glyphs stored = g({lamAlefCode('h', true), iniOf('f')});  // "bla" with the final ligature
    EXPECT_TRUE(matches(stored, "fgh"));
    EXPECT_EQ(DelHarakat(g({lamAlefCode('N', false)}), AlefMatching::Exact), g({finOf('N'), iniOf('g')}));
    EXPECT_EQ(DelHarakat(g({lamAlefCode('N', true)}), AlefMatching::Exact), g({finOf('N'), medOf('g')}));
}

TEST(Normalize, DivineNameMatchesItsLetters) {
    const Glyphs stored = g({code::wordLigature, isoOf('h')});
    EXPECT_TRUE(matches(stored, "hggi"));
    EXPECT_EQ(DelHarakat(g({code::wordLigature})), g({finOf('i'), medOf('g'), iniOf('g')}));
}

TEST(Normalize, AlefVariantsFoldUnlessExact) {
    const Glyphs withHamza = Convert3("Hl]");  // ahmad with alef-hamza
    EXPECT_TRUE(matches(withHamza, "hl]"));
    EXPECT_FALSE(matches(withHamza, "hl]", AlefMatching::Exact));
    EXPECT_TRUE(matches(Convert3("hl]"), "Hl]"));
    EXPECT_TRUE(matches(withHamza, "Hl]", AlefMatching::Exact));
    // Waw and ya with hamza are letters of their own.
    EXPECT_FALSE(matches(Convert3("c"), ","));
    EXPECT_FALSE(matches(Convert3("z"), "d"));
}

TEST(Normalize, FragmentWithInitialFormIsFoundInsideAWord) {
    const std::string word = normalizeForMatch(Convert3("hgls,grdk"));
    const std::string fragment = normalizeForMatch(Convert3("ls,"));
    EXPECT_NE(word.find(fragment), std::string::npos);
}

TEST(Normalize, OthmaniLigaturesAreSpelledOut) {
    // Stored Othmani "lam-meem" ligature (initial) followed by an isolated ha matches the typed "lmh".
    const OthmaniLigature* lig = othmaniLigatureOf('A');
    ASSERT_NE(lig, nullptr);
    const Glyphs stored = g({finOf('i'), 'A'});
    EXPECT_TRUE(matches(stored, "gli"));
}

TEST(Normalize, EmptyAndLetterlessText) {
    EXPECT_EQ(DelHarakat(""), "");
    EXPECT_EQ(Horof1(""), "");
    EXPECT_EQ(Horof1("12 :!"), "12 :!");
    EXPECT_EQ(normalizeForMatch("  \t "), "");
    const Glyphs forms = g({isoOf('f'), finOf('f'), iniOf('f'), medOf('f')});
    EXPECT_EQ(Horof1(forms), g({isoOf('f'), isoOf('f'), isoOf('f'), isoOf('f')}));
}

}  // namespace
}  // namespace text
