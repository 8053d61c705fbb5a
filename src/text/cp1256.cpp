/*
 * Converts text between Windows-1256 bytes, Unicode code points and UTF-8. Bytes below 128 equal
 * their code points, while the upper half uses one table, indexed in one direction and searched in
 * the other. Malformed UTF-8 becomes U+FFFD and decoding goes on; characters that Windows-1256
 * lacks become question marks, with a flag to tell the caller.
 */
#include "text/cp1256.h"

#include <array>

namespace text {
namespace {

// Entry i belongs to byte 128 + i, so the order is the mapping itself: byte 199 reads entry 71,
// which is U+0627.
constexpr std::array<char16_t, 128> kUpper{
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0679, 0x2039, 0x0152,
    0x0686, 0x0698, 0x0688, 0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x06A9, 0x2122,
    0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA, 0x00A0, 0x060C, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x061B, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x061F, 0x06C1,
    0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627, 0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D,
    0x062E, 0x062F, 0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x00D7, 0x0637, 0x0638, 0x0639,
    0x063A, 0x0640, 0x0641, 0x0642, 0x0643, 0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0649, 0x064A, 0x00EE, 0x00EF, 0x064B, 0x064C, 0x064D, 0x064E, 0x00F4,
    0x064F, 0x0650, 0x00F7, 0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2,
};

}  // namespace

char32_t cp1256ToUnicode(unsigned char b) { return b < 128 ? char32_t(b) : char32_t(kUpper[b - 128]); }

// Returns -1 when no byte stands for the character.
int unicodeToCp1256(char32_t c) {
    if (c < 128) return static_cast<int>(c);
    for (std::size_t i = 0; i < kUpper.size(); ++i)
        if (kUpper[i] == c) return static_cast<int>(128 + i);
    return -1;
}

std::u32string decodeCp1256(std::string_view bytes) {
    std::u32string out;
    out.reserve(bytes.size());
    for (char b : bytes) out.push_back(cp1256ToUnicode(static_cast<unsigned char>(b)));
    return out;
}

// Writes one byte for each character. The flag tells a replaced character from a question mark
// that was in the text; pass null when that does not matter.
std::string encodeCp1256(std::u32string_view text, bool* lossless) {
    std::string out;
    bool ok = true;
    for (char32_t c : text) {
        const int b = unicodeToCp1256(c);
        if (b < 0) ok = false;
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    if (lossless) *lossless = ok;
    return out;
}

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length; 0 means a continuation byte or an impossible
        // lead.
        int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Keeps the lead's payload bits, and each further byte adds six. For D8 A7 that is 0x18,
        // then 0x18 * 64 + 0x27 = 0x627.
        char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
        bool good = true;
        for (int k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((b >> 6) != 2) good = false;
            c = (c << 6) | (b & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (good && (c < kSmallest[len] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)) good = false;
        if (!good) {
            out.push_back(U'\uFFFD');
            // Skips only the lead byte, so what follows is read afresh: C3 41 gives U+FFFD and
            // then A.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// The size of the value alone picks the length, from one byte to four. U+0627 becomes D8 A7 and
// U+20AC becomes E2 82 AC.
std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace text
