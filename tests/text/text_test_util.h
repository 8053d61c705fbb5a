/*
 * Builds glyph strings from lists of numeric codes, one byte per code, and spells out bytes as two
 * lowercase hex digits and a space.
 */
#pragma once
// Small helpers for writing glyph strings in tests.
#include <initializer_list>
#include <string>

#include "text/glyph_table.h"

namespace text::test {

inline Glyphs g(std::initializer_list<int> codes) {
    Glyphs out;
    for (int c : codes) out.push_back(static_cast<char>(c));
    return out;
}

inline std::string hex(std::string_view bytes) {
    static const char* d = "0123456789abcdef";
    std::string out;
    for (char c : bytes) {
        // A plain char may be negative from 128 up, which would index outside the digits.
        const auto b = static_cast<unsigned char>(c);
        out += d[b >> 4];
        out += d[b & 15];
        out += ' ';
    }
    return out;
}

}  // namespace text::test
