#pragma once
// Unicode Arabic text <-> the title's keys and glyph text: used to author content and by tools and tests.
//
// Authoring goes the way a user types: Unicode (reading order) -> the keys that type it on the Arabic (101)
// layout -> Convert3. The quotation marks and the ornament have no key; they split the text into runs that are
// converted one by one and joined in display order.

#include <stdexcept>
#include <string>
#include <string_view>

#include "text/export.h"

namespace text {

struct UnmappedCharacter : std::runtime_error {
    UnmappedCharacter(char32_t c, std::size_t at);
    char32_t character;
    std::size_t position;
};

// The text with its marks in the order in which they are typed so that what can join does: shadda before
// its vowel, and the marks of a lam after the alef that follows it (lam, alef, marks forms the lam-alef).
std::u32string typedOrder(std::u32string_view text);
// The key string that types the text (reading order) in typedOrder. Throws UnmappedCharacter for a character
// without a key.
std::string unicodeToKeys(std::u32string_view text);
// Glyph text in display order for a Unicode line; « » and the ornament (U+06DE) become their codes.
std::string glyphsFromUnicode(std::u32string_view text);
// Glyph text (display order) read back as Unicode in reading order; numbers keep their digit order.
std::u32string glyphsToUnicode(std::string_view glyphs, GlyphFont font = GlyphFont::Tahoma);

}  // namespace text
