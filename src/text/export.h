#pragma once
// Export conversion: stored glyph lines turned into Windows Arabic text (code page 1256) in reading order,
// one converter per glyph font, and the small string routines used on the way.

#include <string>
#include <string_view>
#include <vector>

namespace text {

// The bytes in reverse order (display order <-> reading order).
std::string TextMirror(std::string_view s);
// Every maximal run of , . / 0-9 : A-Z reversed in place.
std::string NumberMirror(std::string_view s);
// Without any byte 0xDC (the tatweel of code page 1256).
std::string DelKashidah(std::string_view s);

enum class GlyphFont { Tahoma, Othmani };
std::string saveString(std::string_view line, GlyphFont font);
inline std::string SaveTahomaString(std::string_view line) { return saveString(line, GlyphFont::Tahoma); }
inline std::string SaveOthmaniString(std::string_view line) { return saveString(line, GlyphFont::Othmani); }

// The encoding a saved file is written in. The lines are made in code page 1256; a UTF-8 file carries the
// same characters (the same lines, banners and line ends), for editors that do not read the code page.
enum class SaveEncoding { Cp1256, Utf8 };
std::vector<std::string> encodeSavedLines(std::vector<std::string> cp1256Lines, SaveEncoding encoding);

}  // namespace text
