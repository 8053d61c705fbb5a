/*
 * Writes the glyph code table as two JSON texts. tableJson lists the keyboard tables and the codes
 * of letters, marks, signs and ligatures; fontMapJson tells, for each of the two fonts, which
 * Unicode text and positional form belongs at a code. Both take their codes from the shared
 * tables, so a change there reaches the output. Lists put the comma before an element, except the
 * first, since JSON allows none at the end.
 */
#include "text/table_json.h"

#include <sstream>
#include <vector>

#include "text/glyph_table.h"
#include "text/keyboard.h"

namespace text {
namespace {

// Escapes the quote and the backslash and nothing else. That is enough for the strings passed in
// here, which are keys, names and fixed words in printable ASCII; a raw control character would
// make the JSON invalid.
std::string jsonString(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    return out + "\"";
}

template <class Range> std::string intList(const Range& r) {
    std::string out = "[";
    bool first = true;
    for (auto v : r) {
        if (!first) out += ", ";
        out += std::to_string(static_cast<long>(v));
        first = false;
    }
    return out + "]";
}

// Glyph bytes go above 127, and where char is signed they would print as negative numbers, 253 as
// -3. The cast through unsigned char keeps them in 0 to 255.
std::vector<int> bytesOf(std::string_view s) {
    std::vector<int> v;
    for (char c : s) v.push_back(static_cast<unsigned char>(c));
    return v;
}

const char* formName(Form f) {
    switch (f) {
    case Form::Isolated: return "isolated";
    case Form::Initial: return "initial";
    case Form::Medial: return "medial";
    case Form::Final: return "final";
    }
    return "";
}

}  // namespace

std::string tableJson() {
    const KeyboardTables& t = keyboardTables();
    std::ostringstream o;
    o << "{\n";
    o << "  \"iso\": " << intList(t.iso) << ",\n";
    o << "  \"fin\": " << intList(t.fin) << ",\n";
    o << "  \"ini\": " << intList(t.ini) << ",\n";
    o << "  \"med\": " << intList(t.med) << ",\n";
    o << "  \"letter_groups\": [";
    bool first = true;
    for (const auto& g : letterGroups()) {
        std::vector<int> codes{g.iso, g.iso + 1};
        // A right-joining letter lists two codes, because its iso + 2 already belongs to the next
        // group.
        if (g.joining == Joining::Dual) codes.insert(codes.end(), {g.iso + 2, g.iso + 3});
        o << (first ? "\n" : ",\n") << "    {\"key\": " << jsonString(std::string(1, g.key))
          << ", \"codes\": " << intList(codes) << "}";
        first = false;
    }
    o << "\n  ],\n";
    o << "  \"marks\": {";
    first = true;
    for (const auto& m : marks()) {
        // Without the int cast the stream would write the byte as a character, 97 as the letter a.
        o << (first ? "" : ", ") << jsonString(m.name) << ": " << int(markCode(m.mark));
        first = false;
    }
    o << "},\n  \"shadda_marks\": {";
    first = true;
    for (const auto& m : marks()) {
        // Shadda combines with the six vowels only. shaddaCode(Mark::Sukun) would be 105 + 6 =
        // 111, which is the Arabic comma.
        if (m.mark == Mark::Sukun || m.mark == Mark::Shadda) continue;
        o << (first ? "" : ", ") << jsonString(m.name) << ": " << int(shaddaCode(m.mark));
        first = false;
    }
    o << "},\n";
    o << "  \"hamza\": " << int(code::hamza) << ",\n";
    o << "  \"kashida\": " << int(code::kashida) << ",\n";
    o << "  \"lam_alef\": {";
    first = true;
    for (char k : kAlefKeys) {
        // The isolated code comes first, then the final one: N gives 130 and 131, h gives 136 and
        // 137.
        o << (first ? "" : ", ") << jsonString(std::string(1, k)) << ": ["
          << int(lamAlefCode(k, false)) << ", " << int(lamAlefCode(k, true)) << "]";
        first = false;
    }
    o << "},\n";
    o << "  \"word_ligature\": " << int(code::wordLigature) << ",\n";
    o << "  \"arabic_comma\": " << int(code::arabicComma) << ",\n";
    o << "  \"arabic_semicolon\": " << int(code::arabicSemicolon) << ",\n";
    o << "  \"arabic_question\": " << int(code::arabicQuestion) << ",\n";
    o << "  \"quote_open\": " << int(code::quoteOpen) << ",\n";
    o << "  \"quote_close\": " << int(code::quoteClose) << ",\n";
    o << "  \"ornament\": " << int(code::ornament) << ",\n";
    o << "  \"othmani_ligatures\": [";
    first = true;
    for (const auto& l : othmaniLigatures()) {
        // The two spellings run in opposite directions, letters in display order and cp1256 in
        // reading order. For ^ (isolated g+d) they are 253, 234 and 225, 237.
        o << (first ? "\n" : ",\n") << "    {\"code\": " << int(l.code)
          << ", \"letters\": " << intList(bytesOf(ligatureLetters(l)))
          << ", \"cp1256\": " << intList(bytesOf(ligatureCp1256(l))) << "}";
        first = false;
    }
    o << "\n  ],\n";
    o << "  \"page_caption\": " << intList(bytesOf(pageCaption())) << "\n";
    o << "}\n";
    return o.str();
}

std::string fontMapJson() {
    // One entry per code: the Unicode text whose shape the font draws there, and the positional form the
    // shape takes ("none" for signs that do not join). "kind" tells the builder how to place it.
    struct Entry {
        int code;
        std::vector<int> text;
        std::string form;
        std::string kind;  // letter, mark, sign, ascii, word_ligature, ligature
    };
    std::vector<Entry> shared;
    // In the order of the codes within a group, so that k fits both g.iso + k and forms[k].
    static const char* forms[] = {"isolated", "final", "initial", "medial"};
    for (const auto& g : letterGroups()) {
        const int n = g.joining == Joining::Dual ? 4 : 2;
        for (int k = 0; k < n; ++k) shared.push_back({g.iso + k, {int(g.unicode)}, forms[k], "letter"});
    }
    for (const auto& m : marks()) shared.push_back({markCode(m.mark), {int(m.unicode)}, "none", "mark"});
    for (const auto& m : marks()) {
        if (m.mark == Mark::Sukun || m.mark == Mark::Shadda) continue;
        // One glyph for two characters: code 105 carries shadda and fatha as 1617, 1614.
        shared.push_back({shaddaCode(m.mark), {int(markInfo(Mark::Shadda).unicode), int(m.unicode)}, "none", "mark"});
    }
    for (char k : kAlefKeys) {
        const int alef = int(groupOfKey(k)->unicode), lam = int(groupOfKey('g')->unicode);
        shared.push_back({lamAlefCode(k, false), {lam, alef}, "isolated", "letter"});
        shared.push_back({lamAlefCode(k, true), {lam, alef}, "final", "letter"});
    }
    shared.push_back({code::hamza, {0x0621}, "isolated", "letter"});
    shared.push_back({code::kashida, {0x0640}, "none", "sign"});
    shared.push_back({code::wordLigature, {0x0644, 0x0644, 0x0647}, "final", "word_ligature"});
    shared.push_back({code::arabicComma, {0x060C}, "none", "sign"});
    shared.push_back({code::arabicSemicolon, {0x061B}, "none", "sign"});
    shared.push_back({code::arabicQuestion, {0x061F}, "none", "sign"});
    // Quotation marks in display order: the opening mark stands at the right of the quote, so it points right.
    shared.push_back({code::quoteOpen, {0x00BB}, "none", "sign"});
    // The Tahoma export pairs them the other way round, with 0xAB for the opening mark. Its text
    // is in reading order and a bidirectional display mirrors the sign, while the font holds the
    // shape as drawn.
    shared.push_back({code::quoteClose, {0x00AB}, "none", "sign"});
    shared.push_back({code::ornament, {0x06DE}, "none", "sign"});
    shared.push_back({code::divisionSign, {0x00F7}, "none", "sign"});
    shared.push_back({code::multiplicationSign, {0x00D7}, "none", "sign"});

    auto isShared = [&](int c) {
        for (const auto& e : shared)
            if (e.code == c) return true;
        return false;
    };
    std::vector<Entry> tahoma = shared, othmani = shared;
    // The shared codes 97 to 117 are skipped. Tahoma gets the plain character at the remaining
    // codes up to 126, Othmani only where no ligature takes the code. 127 is DEL, not a printable
    // character, and enters Othmani below as a ligature. No code appears twice in one font's list.
    for (int c = 32; c < 127; ++c) {
        if (isShared(c)) continue;
        tahoma.push_back({c, {c}, "none", "ascii"});
        if (!othmaniLigatureOf(static_cast<Byte>(c))) othmani.push_back({c, {c}, "none", "ascii"});
    }
    for (const auto& l : othmaniLigatures()) {
        // The plain letters are written, not the presentation form kept in the table: A gives
        // 1604, 1605 with the form initial.
        std::vector<int> letters;
        for (char k : l.keys) letters.push_back(int(groupOfKey(k)->unicode));
        othmani.push_back({l.code, letters, formName(l.form), "ligature"});
    }
    auto list = [](const std::vector<Entry>& es) {
        std::string out = "[";
        bool first = true;
        for (const auto& e : es) {
            out += (first ? "\n" : ",\n");
            out += "    {\"code\": " + std::to_string(e.code) + ", \"text\": " + intList(e.text) +
                   ", \"form\": " + jsonString(e.form) + ", \"kind\": " + jsonString(e.kind) + "}";
            first = false;
        }
        return out + "\n  ]";
    };
    return "{\n  \"TolvaneTahoma\": " + list(tahoma) + ",\n  \"TolvaneOthmani\": " + list(othmani) + "\n}\n";
}

}  // namespace text
