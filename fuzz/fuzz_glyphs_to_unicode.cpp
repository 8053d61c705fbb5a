// Glyph text read back as Unicode, any bytes, both fonts: every result is a valid Unicode scalar value.
#include "fuzz_util.h"
#include "text/unicode_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto glyphs = fuzz::bytes(data, size);
    for (const auto font : {text::GlyphFont::Tahoma, text::GlyphFont::Othmani})
        for (const char32_t c : text::glyphsToUnicode(glyphs, font))
            fuzz::check(c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF), "not a Unicode scalar value");
    return 0;
}
