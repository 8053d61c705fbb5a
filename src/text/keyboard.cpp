/*
 * Sorts the typed Latin keys into classes and maps them to glyph codes. The class strings fill a
 * 256-entry array on first use; SetChars fills the four form tables from the glyph code table and
 * a few fixed rows. The strings do not follow the code table by themselves: a letter's joining
 * class changed there has to be changed in kDual and kRight too.
 */
#include "text/keyboard.h"

#include <string_view>

#include "text/glyph_table.h"

namespace text {
namespace {

constexpr std::string_view kDual = "'/;[adefgijklopqrstuwyz";
constexpr std::string_view kRight = ",.HNY]`chmnv";
constexpr std::string_view kNonJoining = "?IKOPx";
// J types the kashida and has no row in the mark table, yet it is classed with the marks.
constexpr std::string_view kMarks = "AEJQRSWX~";
constexpr std::string_view kSymbols = " \"!#$%&()*+-:<=>@CDFLMVZ\\^_{}|";
constexpr std::string_view kIgnored = "BGTUb";

struct Classes {
    // Zero is Boundary, which bytes in none of the strings keep. No key stands in two strings, so
    // the order of the calls below does not matter.
    std::array<KeyClass, 256> of{};
    Classes() {
        auto set = [this](std::string_view keys, KeyClass c) {
            for (char k : keys) of[static_cast<unsigned char>(k)] = c;
        };
        set(kDual, KeyClass::DualLetter);
        set(kRight, KeyClass::RightLetter);
        set(kNonJoining, KeyClass::NonJoining);
        set(kMarks, KeyClass::Mark);
        set("0123456789", KeyClass::Digit);
        set(kSymbols, KeyClass::Symbol);
        set(kIgnored, KeyClass::Ignored);
    }
};
const Classes& classes() {
    static const Classes c;
    return c;
}

// The glyph of the Arabic-layout character of each remaining key, mirrored where the character has a mirror
// image (the glyph is drawn in left-to-right display order).
struct KeyGlyph {
    char key;
    Byte glyph;
};
// Key C types }, stored as {, and mirrorBracket turns it back in a Tahoma export. The keys / ' , .
// and ~ type letters or shadda themselves, so these characters come from L, M, <, > and Z.
constexpr std::array<KeyGlyph, 13> kLayoutGlyphs{{
    {'C', '{'},  // }
    {'D', '['},  // ]
    {'F', ']'},  // [
    {'V', '}'},  // {
    {'{', '>'},  // <
    {'}', '<'},  // >
    {'L', '/'},
    {'M', '\''},
    {'Z', '~'},
    {'<', ','},
    {'>', '.'},
    {'I', code::divisionSign},
    {'O', code::multiplicationSign},
}};

}  // namespace

KeyClass keyClass(unsigned char key) { return classes().of[key]; }
bool isAlefKey(unsigned char k) { return k == 'H' || k == 'N' || k == 'Y' || k == 'h'; }
bool isShaddaCombinable(unsigned char k) { return std::string_view("AEQRSW").find(static_cast<char>(k)) != std::string_view::npos; }
bool isNumberSeparator(unsigned char k) { return k == ':' || k == '<' || k == '>' || k == 'L'; }

void SetChars(KeyboardTables& t) {
    // Cleared first, so refilling is harmless and 0 means no glyph: ignored keys stay 0 in all
    // four tables, right-joining letters in ini and med.
    t = KeyboardTables{};
    for (const auto& g : letterGroups()) {
        const auto k = static_cast<unsigned char>(g.key);
        t.iso[k] = g.iso;
        t.fin[k] = g.iso + 1u;
        if (g.joining == Joining::Dual) {
            t.ini[k] = g.iso + 2u;
            t.med[k] = g.iso + 3u;
        }
    }
    for (char c : std::string_view(" 0123456789\"!#$%&*+-:=@\\^_|")) t.iso[static_cast<unsigned char>(c)] = static_cast<unsigned char>(c);
    t.iso['('] = ')';
    t.iso[')'] = '(';
    for (const auto& m : marks()) t.iso[static_cast<unsigned char>(m.key)] = markCode(m.mark);
    t.iso['J'] = code::kashida;
    t.iso['x'] = code::hamza;
    t.iso['K'] = code::arabicComma;
    t.iso['P'] = code::arabicSemicolon;
    t.iso['?'] = code::arabicQuestion;
    for (const auto& kg : kLayoutGlyphs) t.iso[static_cast<unsigned char>(kg.key)] = kg.glyph;
}

const KeyboardTables& keyboardTables() {
    static const KeyboardTables tables = [] {
        KeyboardTables t;
        SetChars(t);
        return t;
    }();
    return tables;
}

}  // namespace text
