#pragma once
// The title's glyph code table: which byte is which glyph of the two glyph fonts.
//
// Glyph text is a byte string in display order (drawn left to right), each byte one glyph already in its
// positional form. This header is the one definition of the codes; the keyboard tables, Convert3, the
// normalisation and export routines, the fonts (built from `zerbin-text table`) and the content tools are all
// derived from it.
//
// Layout (decimal):
//   32..127   ASCII range: space, digits, ASCII punctuation. Shared codes placed here:
//             97..110 the mark block (8 marks, then shadda + each of the 6 vowels), 111 Arabic comma,
//             112 Arabic semicolon, 113/114 quotation marks (opening, closing), 115 ornament,
//             116 division sign, 117 multiplication sign.
//             In TolvaneOthmani 52 further codes of this range are two- and three-letter ligatures.
//   128       hamza on the line          129      kashida
//   130..137  lam-alef ligatures, isolated and final, for alef with madda, hamza above, hamza below, bare alef
//   138       the word ligature (lam, lam, ha)   139  Arabic question mark
//   140..255  the 116 letter codes in 35 groups (iso, fin, ini, med for dual-joining letters; iso, fin for
//             right-joining ones), in alphabetical order.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace text {

using Glyphs = std::string;  // glyph bytes in display order
using Byte = std::uint8_t;

enum class Joining : std::uint8_t { Dual, Right };

struct LetterGroup {
    char key;             // the Latin key that types this letter
    Joining joining;
    Byte iso;             // first code of the group; fin = iso+1, ini = iso+2, med = iso+3 (dual only)
    std::uint8_t cp1256;  // the letter in code page 1256
    char32_t unicode;     // the letter in Unicode
};

enum class Mark : std::uint8_t { Fatha, Damma, Kasra, Fathatan, Dammatan, Kasratan, Sukun, Shadda };

namespace code {
inline constexpr Byte markFirst = 97;
inline constexpr Byte markCount = 14;
inline constexpr Byte markLast = markFirst + markCount - 1;
inline constexpr Byte shaddaFirst = markFirst + 8;  // shadda + fatha .. shadda + kasratan
inline constexpr Byte arabicComma = 111;
inline constexpr Byte arabicSemicolon = 112;
inline constexpr Byte quoteOpen = 113;
inline constexpr Byte quoteClose = 114;
inline constexpr Byte ornament = 115;
inline constexpr Byte divisionSign = 116;
inline constexpr Byte multiplicationSign = 117;
inline constexpr Byte hamza = 128;
inline constexpr Byte kashida = 129;
inline constexpr Byte lamAlefFirst = 130;  // iso/fin pairs in the order of kAlefKeys
inline constexpr Byte lamAlefLast = 137;
inline constexpr Byte wordLigature = 138;
inline constexpr Byte arabicQuestion = 139;
inline constexpr Byte letterFirst = 140;
inline constexpr int letterCount = 116;
}  // namespace code

inline constexpr Byte markCode(Mark m) { return code::markFirst + static_cast<Byte>(m); }
// The combined shadda code of a vowel (Fatha .. Kasratan).
inline constexpr Byte shaddaCode(Mark vowel) { return code::shaddaFirst + static_cast<Byte>(vowel); }

inline constexpr bool isMarkCode(Byte b) { return b >= code::markFirst && b <= code::markLast; }
inline constexpr bool isShaddaCode(Byte b) { return b >= code::shaddaFirst && b <= code::markLast; }
inline constexpr bool isLetterCode(Byte b) { return b >= code::letterFirst; }
inline constexpr bool isLamAlefCode(Byte b) { return b >= code::lamAlefFirst && b <= code::lamAlefLast; }

// The 35 letter groups in code order.
std::span<const LetterGroup> letterGroups();
// The group of a letter code, or nullptr when b is not a letter code.
const LetterGroup* groupOfCode(Byte b);
// The group of a letter key, or nullptr when the key is not a letter.
const LetterGroup* groupOfKey(char key);

inline Byte isoOf(char key) { return groupOfKey(key)->iso; }
inline Byte finOf(char key) { return groupOfKey(key)->iso + 1; }
inline Byte iniOf(char key) { return groupOfKey(key)->iso + 2; }
inline Byte medOf(char key) { return groupOfKey(key)->iso + 3; }

// The four alef keys in the order of the lam-alef codes: madda, hamza above, hamza below, bare.
inline constexpr std::array<char, 4> kAlefKeys{'N', 'H', 'Y', 'h'};
// Lam-alef code of an alef key (isolated or final form); 0 for other keys.
Byte lamAlefCode(char alefKey, bool final);
// The alef key of a lam-alef code, and whether the code is the final form.
char alefKeyOfLamAlef(Byte b, bool* final = nullptr);

struct MarkInfo {
    Mark mark;
    const char* name;      // "fatha", …
    char key;              // Q, E, A, W, R, S, X, ~
    std::uint8_t cp1256;
    char32_t unicode;
};
std::span<const MarkInfo> marks();  // in Mark order
const MarkInfo& markInfo(Mark m);
// The mark a code of the mark block stands for; a combined shadda code gives its vowel.
Mark markOfCode(Byte b);

// Two- and three-letter ligatures of TolvaneOthmani in the ASCII range.
enum class Form : std::uint8_t { Isolated, Initial, Medial, Final };
struct OthmaniLigature {
    Byte code;
    std::string_view keys;  // the letters in reading order, as their keys
    Form form;
    char32_t unicode;       // the presentation form the font draws it from
};
std::span<const OthmaniLigature> othmaniLigatures();
const OthmaniLigature* othmaniLigatureOf(Byte b);
// The letter codes of a ligature in their positional forms, left to right as displayed.
Glyphs ligatureLetters(const OthmaniLigature& lig);
// The code page 1256 letters of a ligature in reading order.
std::string ligatureCp1256(const OthmaniLigature& lig);

// Brackets are stored as drawn in right-to-left text, mirrored; this gives the one read in reading order.
Byte mirrorBracket(Byte b);

// Fixed glyph captions.
// A space, the six-glyph word "الصفحة", a space: named after a page number in index lists.
const Glyphs& pageCaption();

}  // namespace text
