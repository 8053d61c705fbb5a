// The code table's layout and the keyboard tables SetChars fills from it.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "text/glyph_table.h"
#include "text/keyboard.h"

namespace text {
namespace {

// A dual-joining group takes four codes and a right-joining one two, so 23 * 4 + 12 * 2 = 116.
// With the last group ending at 256, the first code has to be 140, which leaves the ASCII half to
// the other signs.
TEST(GlyphTable, LettersAre116ConsecutiveUpperCodesIn35Groups) {
    int dual = 0, right = 0;
    int next = code::letterFirst;
    for (const auto& grp : letterGroups()) {
        // Groups must stand in the table in code order, each starting where the one before it
        // ended; a gap, an overlap or a swapped pair fails here with the group's key.
        EXPECT_EQ(grp.iso, next) << grp.key;
        next += grp.joining == Joining::Dual ? 4 : 2;
        (grp.joining == Joining::Dual ? dual : right)++;
    }
    EXPECT_EQ(dual, 23);
    EXPECT_EQ(right, 12);
    EXPECT_EQ(next - code::letterFirst, 116);
    EXPECT_GE(code::letterFirst, 128);
    EXPECT_EQ(next, 256);
}

TEST(GlyphTable, EveryRoleHasItsOwnCodes) {
    std::set<int> used;
    // The insertion reports false for a code that is already in the set, so the order of the
    // claims only decides which of two clashing roles gets named.
    auto claim = [&](int c, const char* what) { EXPECT_TRUE(used.insert(c).second) << what << " code " << c << " reused"; };
    for (int c = code::letterFirst; c < 256; ++c) claim(c, "letter");
    for (int c = code::markFirst; c <= code::markLast; ++c) claim(c, "mark");
    for (int c = code::lamAlefFirst; c <= code::lamAlefLast; ++c) claim(c, "lam-alef");
    for (int c : {code::hamza, code::kashida, code::wordLigature, code::arabicComma, code::arabicSemicolon,
                  code::arabicQuestion, code::quoteOpen, code::quoteClose, code::ornament, code::divisionSign,
                  code::multiplicationSign})
        claim(c, "sign");
    // A string_view built from the literal leaves out the terminating zero, so code 0 is not
    // claimed.
    for (int c : std::string_view(" 0123456789")) claim(c, "space or digit");
    EXPECT_EQ(code::markLast - code::markFirst + 1, 14);
    EXPECT_EQ(code::lamAlefLast - code::lamAlefFirst + 1, 8);
    // The quotation marks and the ornament sit in the ASCII range, outside the bytes copied on export.
    for (int c : {code::quoteOpen, code::quoteClose, code::ornament}) EXPECT_TRUE(c >= 97 && c <= 122);
}

TEST(GlyphTable, OthmaniLigaturesUseFreeAsciiCodesAndRealLetters) {
    ASSERT_EQ(othmaniLigatures().size(), 52u);
    std::set<int> codes;
    for (const auto& lig : othmaniLigatures()) {
        EXPECT_TRUE(codes.insert(lig.code).second) << int(lig.code);
        EXPECT_TRUE(lig.code >= 33 && lig.code <= 127) << int(lig.code);
        EXPECT_FALSE(isMarkCode(lig.code) || (lig.code >= '0' && lig.code <= '9'));
        // These signs occur in running text as themselves, so a ligature on one of them would make
        // the same byte mean two things.
        EXPECT_EQ(std::string_view("#$'(),-./:[]").find(static_cast<char>(lig.code)), std::string_view::npos)
            << "the book's punctuation and the glossary marks stay what they are";
        const Glyphs letters = ligatureLetters(lig);
        ASSERT_EQ(letters.size(), lig.keys.size());
        for (std::size_t i = 0; i < letters.size(); ++i) {
            // Display order is the reverse of the keys' reading order.
            const LetterGroup* grp = groupOfCode(static_cast<Byte>(letters[i]));
            ASSERT_NE(grp, nullptr);
            // With three keys, letter 0 is checked against keys[2] and letter 2 against keys[0].
            EXPECT_EQ(grp->key, lig.keys[lig.keys.size() - 1 - i]);
        }
    }
    // An initial two-letter ligature: first letter initial (rightmost), second medial.
    const auto* lm = othmaniLigatureOf('A');
    ASSERT_NE(lm, nullptr);
    EXPECT_EQ(ligatureLetters(*lm), Glyphs({static_cast<char>(medOf('l')), static_cast<char>(iniOf('g'))}));
}

TEST(KeyboardTables, FollowTheKeyClasses) {
    const KeyboardTables& t = keyboardTables();
    for (const auto& grp : letterGroups()) {
        const auto k = static_cast<unsigned char>(grp.key);
        // The forms lie at fixed offsets from the isolated one: a dual group at 140 has its final
        // form at 141, initial at 142 and medial at 143. A right-joining letter has no initial or
        // medial form, and its entries there are 0.
        EXPECT_EQ(t.iso[k], grp.iso);
        EXPECT_EQ(t.fin[k], grp.iso + 1u);
        EXPECT_EQ(t.ini[k], grp.joining == Joining::Dual ? grp.iso + 2u : 0u);
        EXPECT_EQ(t.med[k], grp.joining == Joining::Dual ? grp.iso + 3u : 0u);
    }
    for (char c : std::string_view(" 0123456789\"!#$%&*+-:=@\\^_|")) EXPECT_EQ(t.iso[static_cast<unsigned char>(c)], static_cast<unsigned char>(c));
    // Unlike the signs above, which keep their own codes, each parenthesis key gives the opposite
    // one.
    EXPECT_EQ(t.iso['('], unsigned(')'));
    EXPECT_EQ(t.iso[')'], unsigned('('));
    EXPECT_EQ(t.iso['~'], markCode(Mark::Shadda));
    EXPECT_EQ(t.iso['J'], code::kashida);
    EXPECT_EQ(t.iso['x'], code::hamza);
    EXPECT_EQ(t.iso['K'], code::arabicComma);
    EXPECT_EQ(t.iso['P'], code::arabicSemicolon);
    EXPECT_EQ(t.iso['?'], code::arabicQuestion);
    // A zero entry means the key yields no isolated code. The keys in the next line must yield
    // some code, but which one is left open here.
    for (char c : std::string_view("BGTUb")) EXPECT_EQ(t.iso[static_cast<unsigned char>(c)], 0u) << c;
    for (char c : std::string_view("CDFILMOVZ{}<>")) EXPECT_NE(t.iso[static_cast<unsigned char>(c)], 0u) << c;
    // Every printable key belongs to exactly one class.
    for (int k = 32; k <= 126; ++k) EXPECT_NE(keyClass(static_cast<unsigned char>(k)), KeyClass::Boundary) << char(k);
}

TEST(GlyphTable, PageCaptionIsSpaceSixGlyphsSpace) {
    const Glyphs& c = pageCaption();
    // Fatal on a mismatch, because the lines below index up to position 6 and read both ends.
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c.front(), ' ');
    EXPECT_EQ(c.back(), ' ');
    for (std::size_t i = 1; i < 7; ++i) EXPECT_NE(groupOfCode(static_cast<Byte>(c[i])), nullptr);
}

}  // namespace
}  // namespace text
