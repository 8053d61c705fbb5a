// Export: stored glyph lines to code page 1256 in reading order, and the string routines on the way.
#include <gtest/gtest.h>

#include "text/convert3.h"
#include "text/cp1256.h"
#include "text/export.h"
#include "text/glyph_table.h"
#include "text/unicode_text.h"
#include "text_test_util.h"

namespace text {
namespace {

using test::g;

TEST(Export, MirrorAndNumberMirror) {
    EXPECT_EQ(TextMirror(""), "");
    EXPECT_EQ(TextMirror(TextMirror("ab c\x90")), "ab c\x90");
    EXPECT_EQ(TextMirror("abc"), "cba");
    // A colon joins two groups into one run; a space makes two runs.
    EXPECT_EQ(NumberMirror("54:3"), "3:45");
    EXPECT_EQ(NumberMirror("21 43"), "12 34");
    EXPECT_EQ(NumberMirror("x21yCBA"), "x12yABC");
    EXPECT_EQ(DelKashidah("a\xDC" "b\xDC"), "ab");
}

TEST(Export, OnlySpacesGiveNothing) {
    EXPECT_EQ(SaveTahomaString("    "), "");
    EXPECT_EQ(SaveOthmaniString(" \t "), "");
}

TEST(Export, LettersMarksAndLigatures) {
    // Display order: fin(j) fatha ini(f) -> reading order ba, fatha, ta.
    EXPECT_EQ(SaveTahomaString(g({finOf('j'), markCode(Mark::Fatha), iniOf('f')})), "\xC8\xF3\xCA");
    EXPECT_EQ(SaveTahomaString(g({shaddaCode(Mark::Kasra), isoOf('f')})), "\xC8\xF8\xF6");
    EXPECT_EQ(SaveTahomaString(g({lamAlefCode('Y', true), iniOf('f')})), "\xC8\xE1\xC5");
    EXPECT_EQ(SaveTahomaString(g({code::wordLigature, isoOf('h')})), "\xC7\xE1\xE1\xE5");
    EXPECT_EQ(SaveTahomaString(g({finOf('f'), code::kashida, iniOf('f')})), "\xC8\xC8") << "kashida never reaches the file";
    EXPECT_EQ(SaveTahomaString(g({code::arabicQuestion, code::arabicSemicolon, code::arabicComma, code::hamza})),
              "\xC1\xA1\xBA\xBF");
}

TEST(Export, NumbersReadLeftToRight) {
    EXPECT_EQ(SaveTahomaString(Convert3("f 12:30")), "\xC8 12:30");
    EXPECT_EQ(SaveTahomaString(Convert3("12 34")), "12 34");
}

TEST(Export, AsciiRangePerFont) {
    EXPECT_EQ(SaveTahomaString(g({code::quoteClose, isoOf('f'), code::quoteOpen})), "\xAB\xC8\xBB");
    EXPECT_EQ(SaveTahomaString(g({code::ornament})), "\xA9");
    // Tahoma copies 32..96 and 123..126, drops other codes below the letters and every control byte.
    EXPECT_EQ(SaveTahomaString(g({'{', '~', 'v', 127, 1, '!'})), "!~}") << "brackets are turned for reading order";
    // Othmani spells out its ligatures in reading order and copies the rest.
    EXPECT_EQ(SaveOthmaniString(g({finOf('i'), 'A'})), "\xE1\xE3\xE5");
    EXPECT_EQ(SaveOthmaniString(g({'`'})), "\xE1\xE3\xCD");
    EXPECT_EQ(SaveOthmaniString(g({'(', 1, ')'})), "()");
    // The same code is a ligature in one font and punctuation in the other.
    EXPECT_EQ(SaveTahomaString(g({'!'})), "!");
    EXPECT_EQ(SaveOthmaniString(g({'!'})), "\xD5\xE3");
}

// Real sentences: Unicode -> keys -> Convert3 -> SaveTahomaString gives the sentence back in code page 1256.
TEST(Export, RoundTripOfRealSentences) {
    const char* sentences[] = {
        "بِسْمِ اللهِ الرَّحْمنِ الرَّحِيمِ",
        "الْحَمْدُ لِلّهِ رَبِّ الْعَالَمِينَ",
        "لا إِلهَ إِلّا اللهُ، وَاللهُ أَكْبَرُ؛ أَلَيْسَ كَذلِكَ؟",
        "ثَخُذْ ضَظَغٌ شَصٌّ ئِؤُ ءٍ ةً ىً آمَنَ",
        "في سنة 1420 وفي الساعة 10:45 من الليل",
        "جاء 3 رجال و 12 امرأة (معا)",
        "طَيِّبٌ عَفْوٌ فَتًى قَوِيٌّ كَرِيمٌ",
    };
    // Written in the order in which it is typed and saved: shadda first (Unicode's canonical order puts the
    // vowel first), a lam's marks after its alef; both are the same text.
    for (const char* raw : sentences) {
        const std::u32string u = typedOrder(decodeUtf8(raw));
        const std::string s = encodeUtf8(u);
        const std::string glyphs = Convert3(unicodeToKeys(u));
        bool lossless = false;
        const std::string expected = encodeCp1256(u, &lossless);
        ASSERT_TRUE(lossless) << s;
        EXPECT_EQ(test::hex(SaveTahomaString(glyphs)), test::hex(expected)) << s;
        EXPECT_EQ(glyphs, Convert3(unicodeToKeys(decodeUtf8(raw)))) << "either mark order types the same";
        EXPECT_EQ(encodeUtf8(glyphsToUnicode(glyphs)), s);
    }
}

TEST(Export, QuotesAndOrnamentComeBackFromUnicode) {
    const std::u32string u = decodeUtf8("قال «نعم» ۞");
    const std::string glyphs = glyphsFromUnicode(u);
    EXPECT_EQ(encodeUtf8(glyphsToUnicode(glyphs)), "قال «نعم» ۞");
    EXPECT_EQ(SaveTahomaString(glyphs), "\xDE\xC7\xE1 \xAB\xE4\xDA\xE3\xBB \xA9");
}

// A UTF-8 save holds the same characters as the code-page save, line for line: every byte of the code page,
// the Arabic letters, marks and punctuation among them, and the English text as stored.
TEST(Export, Utf8SaveCarriesTheCodePageText) {
    std::string every;
    for (int b = 1; b < 256; ++b) every.push_back(static_cast<char>(b));
    const std::vector<std::string> lines{SaveTahomaString(glyphsFromUnicode(U"الحَمْدُ لِلَّهِ، 1420 «قالَ»")),
                                         every, "", "Praise be to God -- 2:15", ""};
    const auto utf8 = encodeSavedLines(lines, SaveEncoding::Utf8);
    ASSERT_EQ(utf8.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(decodeUtf8(utf8[i]), decodeCp1256(lines[i])) << i;
    EXPECT_EQ(decodeUtf8(utf8[0]).substr(0, 3), U"الح");
    EXPECT_EQ(utf8[3], lines[3]);
    EXPECT_EQ(encodeSavedLines(lines, SaveEncoding::Cp1256), lines);
}

TEST(UnicodeText, VowelBeforeShaddaIsTypedShaddaFirst) {
    // U+0628 U+064E U+0651 (normalised order) types as f ~ Q and gives the combined glyph.
    EXPECT_EQ(unicodeToKeys(decodeUtf8("\u0628\u064E\u0651")), "f~Q");
    EXPECT_EQ(unicodeToKeys(decodeUtf8("\u0628\u0651\u064E")), "f~Q");
    EXPECT_EQ(unicodeToKeys(decodeUtf8("\u0628\u0652\u0651")), "fX~") << "sukun does not combine";
}

// Authored text types a lam's marks after the alef, so the pair ligates; typed keys keep Convert3's rule.
TEST(UnicodeText, LamMarksAlefIsTypedLamAlefMarks) {
    EXPECT_EQ(unicodeToKeys(decodeUtf8("\u0644\u064E\u0627")), "ghQ");
    EXPECT_EQ(unicodeToKeys(decodeUtf8("\u0625\u0650\u0644\u0651\u064E\u0627")), "YAgh~Q") << "shadda and vowel";
    EXPECT_EQ(unicodeToKeys(decodeUtf8("\u0644\u0650\u0623\u064E\u0646")), "gHAQk") << "alef's own mark after";
    EXPECT_EQ(unicodeToKeys(decodeUtf8("\u0644\u064E\u0628")), "gQf") << "no alef: unchanged";
    EXPECT_EQ(unicodeToKeys(decodeUtf8("\u0644\u0640\u0627")), "gJh") << "a kashida keeps them apart";
    EXPECT_EQ(glyphsFromUnicode(decodeUtf8("\u0641\u064E\u0644\u064E\u0627")),
              g({markCode(Mark::Fatha), lamAlefCode('h', true), markCode(Mark::Fatha), iniOf('t')}));
    EXPECT_EQ(Convert3("gQh"), g({finOf('h'), markCode(Mark::Fatha), iniOf('g')}));
}

TEST(UnicodeText, UnmappedCharacterIsReported) {
    EXPECT_THROW(unicodeToKeys(decodeUtf8("abc")), UnmappedCharacter);
    try {
        unicodeToKeys(decodeUtf8("بپ"));
        FAIL();
    } catch (const UnmappedCharacter& e) {
        EXPECT_EQ(e.position, 1u);
        EXPECT_EQ(e.character, U'\u067E');
    }
}

}  // namespace
}  // namespace text

namespace text {
namespace {

TEST(Utf8, MalformedSequencesBecomeReplacementCharacters) {
    struct Case {
        const char* bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"a\xC3\xA9", U"a\u00E9"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},           // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}, // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xE2\x82", U"\uFFFD\uFFFD"},           // cut short
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
    };
    for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.expected) << c.bytes;
}

}  // namespace
}  // namespace text
