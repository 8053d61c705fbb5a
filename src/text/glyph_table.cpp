/*
 * Builds the glyph code tables and answers lookups between codes, keys and characters. Letter
 * codes are not written down but counted out at compile time from the order and joining class of
 * the letter rows. The first lookup fills three 256-entry pointer arrays over the constant tables,
 * where a null entry means no such letter or ligature. Marks and lam-alef codes are found by
 * arithmetic instead, so they depend on the order of their enum or key list.
 */
#include "text/glyph_table.h"

#include "text/convert3.h"

namespace text {
namespace {

struct LetterDef {
    char key;
    Joining joining;
    std::uint8_t cp1256;
    char32_t unicode;
};

// Alphabetical (code page 1256) order; the codes follow from the order and the joining class.
constexpr std::array<LetterDef, 35> kLetterDefs{{
    {'N', Joining::Right, 0xC2, U'\u0622'}, {'H', Joining::Right, 0xC3, U'\u0623'},
    {'c', Joining::Right, 0xC4, U'\u0624'}, {'Y', Joining::Right, 0xC5, U'\u0625'},
    {'z', Joining::Dual, 0xC6, U'\u0626'},  {'h', Joining::Right, 0xC7, U'\u0627'},
    {'f', Joining::Dual, 0xC8, U'\u0628'},  {'m', Joining::Right, 0xC9, U'\u0629'},
    {'j', Joining::Dual, 0xCA, U'\u062A'},  {'e', Joining::Dual, 0xCB, U'\u062B'},
    {'[', Joining::Dual, 0xCC, U'\u062C'},  {'p', Joining::Dual, 0xCD, U'\u062D'},
    {'o', Joining::Dual, 0xCE, U'\u062E'},  {']', Joining::Right, 0xCF, U'\u062F'},
    {'`', Joining::Right, 0xD0, U'\u0630'}, {'v', Joining::Right, 0xD1, U'\u0631'},
    {'.', Joining::Right, 0xD2, U'\u0632'}, {'s', Joining::Dual, 0xD3, U'\u0633'},
    {'a', Joining::Dual, 0xD4, U'\u0634'},  {'w', Joining::Dual, 0xD5, U'\u0635'},
    {'q', Joining::Dual, 0xD6, U'\u0636'},  {'\'', Joining::Dual, 0xD8, U'\u0637'},
    {'/', Joining::Dual, 0xD9, U'\u0638'},  {'u', Joining::Dual, 0xDA, U'\u0639'},
    {'y', Joining::Dual, 0xDB, U'\u063A'},  {'t', Joining::Dual, 0xDD, U'\u0641'},
    {'r', Joining::Dual, 0xDE, U'\u0642'},  {';', Joining::Dual, 0xDF, U'\u0643'},
    {'g', Joining::Dual, 0xE1, U'\u0644'},  {'l', Joining::Dual, 0xE3, U'\u0645'},
    {'k', Joining::Dual, 0xE4, U'\u0646'},  {'i', Joining::Dual, 0xE5, U'\u0647'},
    {',', Joining::Right, 0xE6, U'\u0648'}, {'n', Joining::Right, 0xEC, U'\u0649'},
    {'d', Joining::Dual, 0xED, U'\u064A'},
}};

// Hands out consecutive codes from 140, four to a dual-joining letter and two to a right-joining
// one. The first four rows take 140 to 147, z takes 148 to 151, h takes 152 and 153. Moving a row
// or changing its joining class gives other letters new codes, and glyph text stored earlier would
// then read differently.
constexpr std::array<LetterGroup, 35> buildGroups() {
    std::array<LetterGroup, 35> groups{};
    // An int, since it ends at 256, one more than a Byte holds.
    int next = code::letterFirst;
    for (std::size_t i = 0; i < kLetterDefs.size(); ++i) {
        const auto& d = kLetterDefs[i];
        groups[i] = {d.key, d.joining, static_cast<Byte>(next), d.cp1256, d.unicode};
        next += d.joining == Joining::Dual ? 4 : 2;
    }
    return groups;
}
constexpr auto kGroups = buildGroups();
// The last row, d, is dual-joining with iso 252, hence the 4. Twelve right-joining and 23
// dual-joining rows use 24 + 92 = 116 codes. Swapping two earlier rows keeps this sum, so it would
// still compile.
static_assert(kGroups.back().iso + 4 == 256, "the letter codes must end at the top of the byte range");

// Rows stand in the order of the Mark enum, since markInfo uses the enum value as the index. The
// six vowels come first because the shadda codes number them 0 to 5.
constexpr std::array<MarkInfo, 8> kMarks{{
    {Mark::Fatha, "fatha", 'Q', 0xF3, U'\u064E'},
    {Mark::Damma, "damma", 'E', 0xF5, U'\u064F'},
    {Mark::Kasra, "kasra", 'A', 0xF6, U'\u0650'},
    {Mark::Fathatan, "fathatan", 'W', 0xF0, U'\u064B'},
    {Mark::Dammatan, "dammatan", 'R', 0xF1, U'\u064C'},
    {Mark::Kasratan, "kasratan", 'S', 0xF2, U'\u064D'},
    {Mark::Sukun, "sukun", 'X', 0xFA, U'\u0652'},
    {Mark::Shadda, "shadda", '~', 0xF8, U'\u0651'},
}};

using F = Form;
// Codes of the ASCII range that TolvaneOthmani gives to ligatures: the Latin letters, the lowercase codes left
// free by the shared table, DEL, and the punctuation the book's text does not show. '$' and '#' stay plain:
// they mark the glossary terms in the book's lines.
constexpr std::array<OthmaniLigature, 52> kLigatures{{
    {'A', "gl", F::Initial, 0xFCCC},   {'B', "g[", F::Initial, 0xFCC9},   {'C', "gp", F::Initial, 0xFCCA},
    {'D', "go", F::Initial, 0xFCCB},   {'E', "fl", F::Initial, 0xFC9F},   {'F', "f[", F::Initial, 0xFC9C},
    {'G', "fp", F::Initial, 0xFC9D},   {'H', "fo", F::Initial, 0xFC9E},   {'I', "jl", F::Initial, 0xFCA4},
    {'J', "j[", F::Initial, 0xFCA1},   {'K', "jp", F::Initial, 0xFCA2},   {'L', "jo", F::Initial, 0xFCA3},
    {'M', "kl", F::Initial, 0xFCD5},   {'N', "k[", F::Initial, 0xFCD2},   {'O', "kp", F::Initial, 0xFCD3},
    {'P', "dl", F::Initial, 0xFCDD},   {'Q', "d[", F::Initial, 0xFCDA},   {'R', "dp", F::Initial, 0xFCDB},
    {'S', "ll", F::Initial, 0xFCD1},   {'T', "l[", F::Initial, 0xFCCE},   {'U', "lp", F::Initial, 0xFCCF},
    {'V', "lo", F::Initial, 0xFCD0},   {'W', "sl", F::Initial, 0xFCB0},   {'X', "il", F::Initial, 0xFCD8},
    {'Y', "tl", F::Initial, 0xFCC1},   {'Z', "rl", F::Initial, 0xFCC3},   {118, ";l", F::Initial, 0xFCC8},
    {119, ";g", F::Initial, 0xFCC7},   {120, "ul", F::Initial, 0xFCBB},   {121, "pl", F::Initial, 0xFCAA},
    {122, "[l", F::Initial, 0xFCA8},   {127, "ol", F::Initial, 0xFCAC},   {'!', "wl", F::Initial, 0xFCB3},
    {'"', "gl", F::Medial, 0xFCED},    {'%', "fl", F::Medial, 0xFCE1},    {'&', "jl", F::Medial, 0xFCE3},
    {'*', "kl", F::Medial, 0xFCEE},    {'+', "dl", F::Medial, 0xFCF0},    {';', "sl", F::Medial, 0xFCE7},
    {'<', "fv", F::Final, 0xFC6A},     {'=', "fk", F::Final, 0xFC6D},     {'>', "jv", F::Final, 0xFC70},
    {'?', "dk", F::Final, 0xFC94},     {'@', "gd", F::Final, 0xFC87},     {'\\', "gn", F::Final, 0xFC86},
    {'^', "gd", F::Isolated, 0xFC44},  {'_', "gn", F::Isolated, 0xFC43},  {'`', "glp", F::Initial, 0xFD88},
    {'{', "gpl", F::Initial, 0xFDB5},  {'|', "g[l", F::Initial, 0xFDBA},  {'}', "lpl", F::Initial, 0xFD8A},
    {'~', "jpl", F::Initial, 0xFD53},
}};

struct Lookups {
    std::array<const LetterGroup*, 256> byCode{};
    std::array<const LetterGroup*, 256> byKey{};
    std::array<const OthmaniLigature*, 256> ligature{};
    Lookups() {
        // Bound by reference: the stored pointers must point into the constant tables, which live
        // as long as the program, and not at a loop copy.
        for (const auto& g : kGroups) {
            byKey[static_cast<Byte>(g.key)] = &g;
            const int n = g.joining == Joining::Dual ? 4 : 2;
            for (int k = 0; k < n; ++k) byCode[g.iso + k] = &g;
        }
        for (const auto& l : kLigatures) ligature[l.code] = &l;
    }
};
// Built on the first call, so lookups made while other files initialise their statics already find
// it filled.
const Lookups& lookups() {
    static const Lookups l;
    return l;
}

}  // namespace

std::span<const LetterGroup> letterGroups() { return kGroups; }
const LetterGroup* groupOfCode(Byte b) { return lookups().byCode[b]; }
const LetterGroup* groupOfKey(char key) { return lookups().byKey[static_cast<Byte>(key)]; }

// Inverse of alefKeyOfLamAlef. Y is third in kAlefKeys, so its final form is 130 + 2 * 2 + 1 =
// 135. The 0 for other keys cannot be mistaken for a lam-alef code.
Byte lamAlefCode(char alefKey, bool final) {
    for (std::size_t i = 0; i < kAlefKeys.size(); ++i)
        if (kAlefKeys[i] == alefKey) return static_cast<Byte>(code::lamAlefFirst + 2 * i + (final ? 1 : 0));
    return 0;
}

char alefKeyOfLamAlef(Byte b, bool* final) {
    if (!isLamAlefCode(b)) return 0;
    const int k = b - code::lamAlefFirst;
    if (final) *final = (k % 2) == 1;
    return kAlefKeys[static_cast<std::size_t>(k / 2)];
}

std::span<const MarkInfo> marks() { return kMarks; }
const MarkInfo& markInfo(Mark m) { return kMarks[static_cast<std::size_t>(m)]; }
// b must be a mark code; other bytes give a value outside the enum, which markInfo would use as an
// index without a check. Code 99 and shadda code 107 both give kasra.
Mark markOfCode(Byte b) {
    if (isShaddaCode(b)) return static_cast<Mark>(b - code::shaddaFirst);
    return static_cast<Mark>(b - code::markFirst);
}

std::span<const OthmaniLigature> othmaniLigatures() { return kLigatures; }
// The font is not known here: A is a ligature in Othmani but a plain letter in Tahoma, so the
// caller has to tell them apart.
const OthmaniLigature* othmaniLigatureOf(Byte b) { return lookups().ligature[b]; }

Glyphs ligatureLetters(const OthmaniLigature& lig) {
    // Reading order first; the first letter joins the next, the last joins the one before unless the ligature
    // stands at the start of a joined run (initial / medial keep the last letter open to the left).
    const std::size_t n = lig.keys.size();
    Glyphs reading;
    for (std::size_t i = 0; i < n; ++i) {
        const char k = lig.keys[i];
        const bool first = i == 0, last = i + 1 == n;
        const bool joinsBefore = !first || lig.form == Form::Medial || lig.form == Form::Final;
        const bool joinsAfter = !last || lig.form == Form::Initial || lig.form == Form::Medial;
        Byte c;
        // For a right-joining letter medOf and iniOf would run into the next group's codes, so
        // such a letter may stand only last, in a final or isolated ligature.
        if (joinsBefore && joinsAfter) c = medOf(k);
        else if (joinsAfter) c = iniOf(k);
        else if (joinsBefore) c = finOf(k);
        else c = isoOf(k);
        reading.push_back(static_cast<char>(c));
    }
    // Turns reading order into display order: ^ is the isolated g+d, built as ini g 234, fin d
    // 253, and returned as 253, 234.
    return Glyphs(reading.rbegin(), reading.rend());
}

std::string ligatureCp1256(const OthmaniLigature& lig) {
    std::string out;
    for (char k : lig.keys) out.push_back(static_cast<char>(groupOfKey(k)->cp1256));
    return out;
}

Byte mirrorBracket(Byte b) {
    switch (b) {
    case '(': return ')';
    case ')': return '(';
    case '[': return ']';
    case ']': return '[';
    case '{': return '}';
    case '}': return '{';
    case '<': return '>';
    case '>': return '<';
    default: return b;
    }
}

const Glyphs& pageCaption() {
    // Typed in reading order with the keys of alef, lam, sad, feh, hah and teh marbuta. It is
    // converted once, and the returned reference stays valid.
    static const Glyphs caption = " " + Convert3("hgwtpm") + " ";
    return caption;
}

}  // namespace text
