/*
 * Turns Unicode Arabic into glyph codes in display order, and such codes back into Unicode. On the
 * way in, glyphsFromUnicode cuts the line at characters that have no key; for the runs between
 * them typedOrder arranges the marks, unicodeToKeys picks the keys and Convert3 makes the glyphs.
 * On the way back, glyphsToUnicode restores reading order first and then expands the codes into
 * letters, marks and signs. Both directions take letters and marks from the glyph table, while the
 * signs are listed here, separately for each direction.
 */
#include "text/unicode_text.h"

#include <algorithm>
#include <array>

#include "text/convert3.h"
#include "text/glyph_table.h"
#include "text/keyboard.h"

namespace text {
namespace {

// Characters of the Arabic layout that are not letters or marks, with the key that types them.
struct CharKey {
    char32_t ch;
    char key;
};
// A sign outside ASCII that is added here also needs its case in the switch of glyphsToUnicode.
// Key and character differ even within ASCII: '<' is typed with '{', and '{' with 'V'.
constexpr std::array<CharKey, 18> kSignKeys{{
    {U'\u0621', 'x'}, {U'\u0640', 'J'}, {U'\u060C', 'K'}, {U'\u061B', 'P'}, {U'\u061F', '?'},
    {U'\u00F7', 'I'}, {U'\u00D7', 'O'}, {U']', 'D'},      {U'[', 'F'},      {U'}', 'C'},
    {U'{', 'V'},      {U'<', '{'},      {U'>', '}'},      {U'/', 'L'},      {U'\'', 'M'},
    {U'~', 'Z'},      {U',', '<'},      {U'.', '>'},
}};

constexpr char32_t kOrnament = U'\u06DE';

std::string_view ownKeys() { return " 0123456789\"!#$%&*+-:=@\\^_|()"; }

void appendLetters(std::u32string& out, std::string_view keys) {
    for (char k : keys) out.push_back(groupOfKey(k)->unicode);
}

}  // namespace

UnmappedCharacter::UnmappedCharacter(char32_t c, std::size_t at)
    : std::runtime_error("character U+" + [c] {
          static const char* hex = "0123456789ABCDEF";
          std::string s;
          for (int shift = 12; shift >= 0; shift -= 4) s.push_back(hex[(c >> shift) & 0xF]);
          return s;
      }() + " has no key on the Arabic layout"),
      character(c), position(at) {}

// Both passes only exchange places, so the length stays the same. The shadda pass runs first; the
// lam pass then moves the marks as a block and keeps the order they were given.
std::u32string typedOrder(std::u32string_view source) {
    constexpr char32_t kShadda = U'\u0651', kSukun = U'\u0652', kLam = U'\u0644';
    auto isMark = [](char32_t c) { return c >= U'\u064B' && c <= kSukun; };
    auto isAlef = [](char32_t c) { return c == U'\u0622' || c == U'\u0623' || c == U'\u0625' || c == U'\u0627'; };
    std::u32string text(source);
    // Unicode normalisation puts a vowel before the shadda; typed, the shadda comes first and the two combine
    // into one glyph.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (isMark(text[i]) && text[i] != kShadda && text[i] != kSukun && text[i + 1] == kShadda)
            std::swap(text[i], text[i + 1]);
    // Marks between a lam and its alef keep the two apart (Convert3 joins them only when nothing stands
    // between); typed after the alef, the pair becomes its ligature and the marks sit on it.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != kLam) continue;
        std::size_t j = i + 1;
        while (j < text.size() && isMark(text[j])) ++j;
        if (j == i + 1 || j == text.size() || !isAlef(text[j])) continue;
        // The rotation brings the alef to the place right after the lam and shifts the marks one
        // to the right: lam, fatha, alef has i = 0 and j = 2 and becomes lam, alef, fatha.
        std::rotate(text.begin() + static_cast<long>(i) + 1, text.begin() + static_cast<long>(j),
                    text.begin() + static_cast<long>(j) + 1);
        i = j;
    }
    return text;
}

// All lookups run for each character and a later match replaces an earlier one, so kSignKeys has
// the last word. A key of 0 means that no lookup matched.
std::string unicodeToKeys(std::u32string_view source) {
    const std::u32string text = typedOrder(source);
    std::string keys;
    keys.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        char key = 0;
        // The test against 128 must come before the cast: U+0130 cut down to a char would be 0x30
        // and pass for the digit 0.
        if (c < 128 && ownKeys().find(static_cast<char>(c)) != std::string_view::npos) key = static_cast<char>(c);
        if (c >= U'\u0660' && c <= U'\u0669') key = static_cast<char>('0' + (c - U'\u0660'));
        if (c >= U'\u06F0' && c <= U'\u06F9') key = static_cast<char>('0' + (c - U'\u06F0'));
        for (const auto& g : letterGroups())
            if (g.unicode == c) key = g.key;
        for (const auto& m : marks())
            if (m.unicode == c) key = m.key;
        for (const auto& s : kSignKeys)
            if (s.ch == c) key = s.key;
        if (!key) throw UnmappedCharacter(c, i);  // typedOrder moves only marks and alefs: i is in the source too
        keys.push_back(key);
    }
    return keys;
}

// The loop goes one step past the last character so that the run after the last separator is
// converted too. For A « B the display grows from «A to B«A.
std::string glyphsFromUnicode(std::u32string_view text) {
    std::string display;
    std::size_t start = 0;
    auto runGlyph = [](char32_t c) -> int {
        if (c == U'\u00AB') return code::quoteOpen;
        if (c == U'\u00BB') return code::quoteClose;
        if (c == kOrnament) return code::ornament;
        return -1;
    };
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const int sep = i < text.size() ? runGlyph(text[i]) : -1;
        if (i < text.size() && sep < 0) continue;
        // Each run goes to the left of what came before it.
        std::string run = Convert3(unicodeToKeys(text.substr(start, i - start)));
        if (sep >= 0) run.insert(run.begin(), static_cast<char>(sep));
        display.insert(0, run);
        start = i + 1;
    }
    return display;
}

std::u32string glyphsToUnicode(std::string_view glyphs, GlyphFont font) {
    // Reading order, with numbers (and in TolvaneTahoma Latin capitals) turned back to left to right.
    std::string reading = TextMirror(glyphs);
    if (font == GlyphFont::Tahoma) {
        reading = NumberMirror(reading);
    } else {
        // Each stretch of digits and colons is reversed in place, so 43:21 becomes 12:34. When no
        // such character stands at i, j equals i and the step of one keeps the loop moving.
        for (std::size_t i = 0; i < reading.size();) {
            auto digitRun = [](char c) { return (c >= '0' && c <= '9') || c == ':'; };
            std::size_t j = i;
            while (j < reading.size() && digitRun(reading[j])) ++j;
            std::reverse(reading.begin() + static_cast<long>(i), reading.begin() + static_cast<long>(j));
            i = j == i ? i + 1 : j;
        }
    }
    std::u32string out;
    for (char ch : reading) {
        const auto b = static_cast<Byte>(ch);
        if (const LetterGroup* g = groupOfCode(b)) {
            out.push_back(g->unicode);
        } else if (isShaddaCode(b)) {
            // One glyph gives two characters here, shadda first as in typedOrder, so the order can
            // differ from that of normalised Unicode.
            out.push_back(markInfo(Mark::Shadda).unicode);
            out.push_back(markInfo(markOfCode(b)).unicode);
        } else if (isMarkCode(b)) {
            out.push_back(markInfo(markOfCode(b)).unicode);
        } else if (isLamAlefCode(b)) {
            out.push_back(groupOfKey('g')->unicode);
            out.push_back(groupOfKey(alefKeyOfLamAlef(b))->unicode);
        } else if (b == code::wordLigature) {
            appendLetters(out, "ggi");
        } else if (font == GlyphFont::Othmani && othmaniLigatureOf(b)) {
            appendLetters(out, othmaniLigatureOf(b)->keys);
        } else {
            switch (b) {
            case code::hamza: out.push_back(U'\u0621'); break;
            case code::kashida: out.push_back(U'\u0640'); break;
            case code::arabicComma: out.push_back(U'\u060C'); break;
            case code::arabicSemicolon: out.push_back(U'\u061B'); break;
            case code::arabicQuestion: out.push_back(U'\u061F'); break;
            case code::quoteOpen: out.push_back(U'\u00AB'); break;
            case code::quoteClose: out.push_back(U'\u00BB'); break;
            case code::ornament: out.push_back(kOrnament); break;
            case code::divisionSign: out.push_back(U'\u00F7'); break;
            case code::multiplicationSign: out.push_back(U'\u00D7'); break;
            default:
                // A code that no test or case above claims gives a character only when it is
                // printable ASCII; others are left out without an error.
                if (b >= 32 && b < 127) out.push_back(mirrorBracket(b));
            }
        }
    }
    return out;
}

}  // namespace text
