/*
 * Converts a stored glyph line, in display order, into code page 1256 text in reading order. The
 * line is mirrored and trimmed, then mapped byte by byte, where positional forms collapse to one
 * letter and ligatures are spelled out. Number runs are then turned back and tatweels dropped.
 * Recoding to UTF-8 is a separate, later step over finished lines.
 */
#include "text/export.h"

#include <algorithm>

#include "text/cp1256.h"
#include "text/glyph_table.h"
#include "text/normalize.h"

namespace text {
namespace {

bool inNumberRun(unsigned char b) {
    return b == ',' || b == '.' || b == '/' || b == ':' || (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z');
}

void appendAsciiRange(std::string& out, Byte b, GlyphFont font) {
    if (b < 32) return;
    // In the Othmani font < > { } are ligature codes, so mirroring them would pick a different
    // ligature: < holds f+v, > holds j+v.
    b = font == GlyphFont::Othmani && othmaniLigatureOf(b) ? b : mirrorBracket(b);
    if (font == GlyphFont::Tahoma) {
        if (b == code::quoteOpen) out.push_back('\xAB');
        else if (b == code::quoteClose) out.push_back('\xBB');
        else if (b == code::ornament) out.push_back('\xA9');
        else if (b <= 96 || (b >= 123 && b <= 126)) out.push_back(static_cast<char>(b));
        return;
    }
    if (const OthmaniLigature* lig = othmaniLigatureOf(b)) out += ligatureCp1256(*lig);
    else out.push_back(static_cast<char>(b));
}

}  // namespace

std::string TextMirror(std::string_view s) { return std::string(s.rbegin(), s.rend()); }

std::string NumberMirror(std::string_view s) {
    std::string out(s);
    std::size_t i = 0;
    while (i < out.size()) {
        if (!inNumberRun(static_cast<unsigned char>(out[i]))) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < out.size() && inNumberRun(static_cast<unsigned char>(out[j]))) ++j;
        // Mirroring the line also reversed its numbers: a drawn 5/12 arrives as 21/5 and leaves as
        // 5/12. A space ends the run, so separate numbers keep their mirrored order.
        std::reverse(out.begin() + static_cast<long>(i), out.begin() + static_cast<long>(j));
        i = j;
    }
    return out;
}

std::string DelKashidah(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (static_cast<unsigned char>(c) != 0xDC) out.push_back(c);
    return out;
}

std::string saveString(std::string_view line, GlyphFont font) {
    const std::string mirrored = TextMirror(line);
    const std::string_view t = Trim(mirrored);
    std::string out;
    out.reserve(t.size() + 8);
    for (char ch : t) {
        const auto b = static_cast<Byte>(ch);
        if (const LetterGroup* g = groupOfCode(b)) {
            out.push_back(static_cast<char>(g->cp1256));
        } else if (isShaddaCode(b)) {
            // The shadda codes lie inside the mark range, so they are tested before it. Code 107
            // gives the shadda byte, then kasra.
            out.push_back(static_cast<char>(markInfo(Mark::Shadda).cp1256));
            out.push_back(static_cast<char>(markInfo(markOfCode(b)).cp1256));
        } else if (isMarkCode(b)) {
            out.push_back(static_cast<char>(markInfo(markOfCode(b)).cp1256));
        } else if (b == code::hamza) {
            out.push_back('\xC1');
        } else if (b == code::kashida) {
            out.push_back('\xDC');
        } else if (isLamAlefCode(b)) {
            out.push_back('\xE1');
            out.push_back(static_cast<char>(groupOfKey(alefKeyOfLamAlef(b))->cp1256));
        } else if (b == code::wordLigature) {
            out += "\xE1\xE1\xE5";
        } else if (b == code::arabicComma) {
            out.push_back('\xA1');
        } else if (b == code::arabicSemicolon) {
            out.push_back('\xBA');
        } else if (b == code::arabicQuestion) {
            out.push_back('\xBF');
        } else if (b < 128) {
            appendAsciiRange(out, b, font);
        }
    }
    // Kashidas stay in until the numbers are turned back, so one between two digits still splits
    // the run.
    return DelKashidah(NumberMirror(out));
}

std::vector<std::string> encodeSavedLines(std::vector<std::string> lines, SaveEncoding encoding) {
    // Each byte is decoded as one character, so lines already in UTF-8 must not come through here
    // again.
    if (encoding == SaveEncoding::Utf8)
        for (std::string& line : lines) line = encodeUtf8(decodeCp1256(line));
    return lines;
}

}  // namespace text
