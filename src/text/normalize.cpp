/*
 * Brings glyph text into one spelling, so that a search can match a word across ligatures, marks
 * and letter shapes. normalizeForMatch trims, then DelHarakat drops marks and spells out
 * ligatures, then Horof1 levels the positional forms. Horof1 goes last because the spelled-out
 * letters still carry their forms.
 */
#include "text/normalize.h"

#include "text/glyph_table.h"
#include "text/keyboard.h"

namespace text {

// The result is a view into s, so it must not outlive the string behind it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
    return s;
}

std::string DelHarakat(std::string_view in, AlefMatching alef) {
    // The six steps each apply to the whole string; none of them produces a code a later step would undo,
    // except that spelled-out ligatures yield alef codes for step 5, so those are expanded first.
    const Byte bareIso = isoOf('h'), bareFin = finOf('h');
    std::string out;
    out.reserve(in.size() + 8);
    auto foldAlef = [&](Byte b) -> Byte {
        if (alef == AlefMatching::Exact) return b;
        const LetterGroup* g = groupOfCode(b);
        // The alefs are right-joining, so a code of theirs that is not iso must be fin.
        if (g && isAlefKey(static_cast<unsigned char>(g->key))) return b == g->iso ? bareIso : bareFin;
        return b;
    };
    for (char ch : in) {
        const auto b = static_cast<Byte>(ch);
        if (b == code::kashida || isMarkCode(b)) continue;
        if (isLamAlefCode(b)) {
            bool final = false;
            const char alefKey = alefKeyOfLamAlef(b, &final);
            // Display order puts the alef first, at the left. Code 135 (Y, final) becomes 153, 235
            // when folding and 147, 235 when exact.
            out.push_back(static_cast<char>(foldAlef(finOf(alefKey))));
            out.push_back(static_cast<char>(final ? medOf('g') : iniOf('g')));
        } else if (b == code::wordLigature) {
            out.push_back(static_cast<char>(finOf('i')));
            out.push_back(static_cast<char>(medOf('g')));
            out.push_back(static_cast<char>(iniOf('g')));
        } else if (const OthmaniLigature* lig = othmaniLigatureOf(b)) {
            // No ligature in the table contains one of the four alefs, so nothing here needs
            // folding.
            out += ligatureLetters(*lig);
        } else {
            out.push_back(static_cast<char>(foldAlef(b)));
        }
    }
    return out;
}

std::string Horof1(std::string_view in) {
    std::string out(in);
    for (char& ch : out) {
        if (const LetterGroup* g = groupOfCode(static_cast<Byte>(ch))) ch = static_cast<char>(g->iso);
    }
    return out;
}

std::string normalizeForMatch(std::string_view glyphs, AlefMatching alef) {
    return Horof1(DelHarakat(Trim(glyphs), alef));
}

}  // namespace text
