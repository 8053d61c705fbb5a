/*
 * Walks the typed keys once and puts each glyph in front of the earlier ones, so the first key
 * ends up rightmost. Keys answers what lies around a position, Front holds the growing output, and
 * Convert3 picks a letter's form from its nearest neighbours that are not marks. When a key
 * completes a combination, the glyphs already put are dropped and a single one replaces them.
 * Digits go through digit, which rewrites their run to read left to right.
 */
#include "text/convert3.h"

#include <algorithm>

#include "text/glyph_table.h"

namespace text {
namespace {

// The key string with 1-based positions; everything outside 1..n is a boundary (byte 0, class Boundary).
class Keys {
public:
    // Keeps only a view, so the key string must outlive this object.
    explicit Keys(std::string_view s) : m_s(s) {}
    long size() const { return static_cast<long>(m_s.size()); }
    unsigned char operator[](long k) const {
        return (k >= 1 && k <= size()) ? static_cast<unsigned char>(m_s[static_cast<std::size_t>(k - 1)]) : 0;
    }
    KeyClass cls(long k) const { return keyClass((*this)[k]); }
    bool isDigit(long k) const { return cls(k) == KeyClass::Digit; }
    bool isSymbol(long k) const { return cls(k) == KeyClass::Symbol; }
    bool isDigitOrSymbol(long k) const { return isDigit(k) || isSymbol(k); }
    bool isSeparator(long k) const { return isNumberSeparator((*this)[k]); }
    // The nearest position before (step -1) or after (step +1) k whose key is not a mark.
    long nearestNonMark(long k, long step) const {
        long p = k + step;
        while (p >= 1 && p <= size() && cls(p) == KeyClass::Mark) p += step;
        // May be 0 or size() + 1, which the accessors read as a boundary.
        return p;
    }

private:
    std::string_view m_s;
};

// The output is built from the front; kept reversed so that "put in front" is a push_back.
class Front {
public:
    void put(std::uint32_t glyph) { m_rev.push_back(static_cast<char>(glyph)); }
    // Removes the n glyphs put last, the leftmost on display. A larger n just empties the output.
    void drop(long n) { m_rev.resize(m_rev.size() - static_cast<std::size_t>(std::min<long>(n, static_cast<long>(m_rev.size())))); }
    std::string result() const { return std::string(m_rev.rbegin(), m_rev.rend()); }

private:
    std::string m_rev;
};

// Writes the digit at i with its run: B counts the run's keys before i, F those scanned after its
// start. Take 12+34 at the last key, + being a symbol but no separator. B starts at 4, the scan
// meets + at F = 1 and notes P3 = 1 and P4 = 1, then B becomes 1. One glyph is dropped and 34 is
// put, which leaves 34+12.
void digit(const Keys& s, long i, Front& out, const KeyboardTables& t) {
    long B = 0;
    while (s.isDigitOrSymbol(i - B - 1)) ++B;
    while (!s.isDigit(i - B)) --B;
    long F = 0, P3 = 0, P4 = 0;
    for (;;) {
        const long c = i - B + 1 + F;
        if (s.isDigit(c)) {
            ++F;
        } else if (s.isSymbol(c)) {
            if (s.isSeparator(c) && s.isDigit(i - B + 2 + F) && s.isDigit(i - B + F)) {
                ++F;
            } else if (F + 1 >= B || B == 0) {
                break;
            } else {
                // P3 is what B would be if the run began just after this symbol, and P4 locates
                // the symbol. A later break overwrites both, so the last one before i counts.
                P3 = B - F - 2;
                P4 = F;
                ++F;
            }
        } else {
            if (F + 1 < B) B = B - F - 1;
            break;
        }
    }
    if (F > 0) {
        const long c1 = i - B + 1 + P4;
        if (s.isSymbol(c1) && !s.isSeparator(c1)) B = P3;
        else if (s.isSeparator(c1) && s.isSeparator(i - B + P4)) B = P3;
    }
    if (s.isDigitOrSymbol(i - 1)) {
        // Each earlier key of the run has left exactly one glyph, so dropping B removes just
        // those.
        out.drop(B);
        // The run is shown as typed: its first key leftmost.
        for (long k = i; k >= i - B; --k) out.put(s[k]);
    } else {
        out.put(t.iso[s[i]]);
    }
}

}  // namespace

std::string Convert3(std::string_view keyString, const KeyboardTables& t) {
    const Keys s(keyString);
    Front out;
    for (long i = 1; i <= s.size(); ++i) {
        const unsigned char key = s[i];
        if (key < 32 || key > 126) continue;
        switch (s.cls(i)) {
        case KeyClass::Boundary:
        case KeyClass::Ignored:
            break;
        case KeyClass::Symbol:
        case KeyClass::NonJoining:
            out.put(t.iso[key]);
            break;
        case KeyClass::Mark:
            out.put(t.iso[key]);
            if (isShaddaCombinable(key) && s[i - 1] == '~') {
                out.drop(2);
                out.put(shaddaCode(markOfCode(static_cast<Byte>(t.iso[key]))));
            }
            break;
        case KeyClass::RightLetter: {
            const bool joinsBefore = s.cls(s.nearestNonMark(i, -1)) == KeyClass::DualLetter;
            out.put(joinsBefore ? t.fin[key] : t.iso[key]);
            // The lam and alef glyphs give way to one ligature, whose form depends on what stands
            // before the lam. A mark between the two keys prevents it.
            if (isAlefKey(key) && s[i - 1] == 'g') {
                const bool lamJoinsBefore = s.cls(s.nearestNonMark(i - 1, -1)) == KeyClass::DualLetter;
                out.drop(2);
                out.put(lamAlefCode(static_cast<char>(key), lamJoinsBefore));
            }
            break;
        }
        case KeyClass::DualLetter: {
            const bool joinsBefore = s.cls(s.nearestNonMark(i, -1)) == KeyClass::DualLetter;
            const long n = s.nearestNonMark(i, +1);
            const bool joinsAfter = isLetterKey(s[n]);
            if (joinsBefore && joinsAfter) out.put(t.med[key]);
            else if (joinsAfter) out.put(t.ini[key]);
            else if (joinsBefore) out.put(t.fin[key]);
            else out.put(t.iso[key]);
            // Only a word standing alone qualifies. A letter typed after it makes joinsAfter true,
            // and the next full conversion shows separate letters again.
            if (key == 'i' && !joinsAfter && s[i - 1] == 'g' && s[i - 2] == 'g' &&
                s.cls(i - 3) != KeyClass::DualLetter && s.cls(i - 3) != KeyClass::Mark) {
                out.drop(3);
                out.put(code::wordLigature);
            }
            break;
        }
        case KeyClass::Digit:
            digit(s, i, out, t);
            break;
        }
    }
    return out.result();
}

std::string Convert3(std::string_view keys) { return Convert3(keys, keyboardTables()); }

}  // namespace text
