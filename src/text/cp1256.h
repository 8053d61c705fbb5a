#pragma once
// Code page 1256 (Windows Arabic) <-> Unicode, and UTF-8 encoding.

#include <string>
#include <string_view>

namespace text {

char32_t cp1256ToUnicode(unsigned char b);
// The code page 1256 byte of a character, or -1 when the code page has none.
int unicodeToCp1256(char32_t c);

std::u32string decodeCp1256(std::string_view bytes);
// Characters without a byte in the code page become '?'; *lossless tells whether any did.
std::string encodeCp1256(std::u32string_view text, bool* lossless = nullptr);

// UTF-8; malformed sequences decode to U+FFFD.
std::u32string decodeUtf8(std::string_view bytes);
std::string encodeUtf8(std::u32string_view text);

}  // namespace text
