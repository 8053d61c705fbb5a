/*
 * Takes apart, stretches and converts Arabic words held as UTF-32 in reading order. The letter
 * table of the text library decides what counts as a letter and which letters join. stretch takes
 * its insert positions from kashidaSlots and depends on their running from the end of the word.
 * Both ways to glyph text, wordGlyphs and lineGlyphs, go through orderShadda first, and only
 * wordGlyphs can put in a ligature. The functions share no changing state, so they can be called
 * in any order.
 */
#include "book/arabic_words.h"

#include <algorithm>

#include "text/cp1256.h"
#include "text/unicode_text.h"

namespace zc::book {
namespace {

constexpr char32_t kShadda = U'\u0651';

const text::LetterGroup* groupOf(char32_t c) {
    for (const auto& g : text::letterGroups())
        if (g.unicode == c) return &g;
    return nullptr;
}

bool isPunctuation(char32_t c) {
    switch (c) {
    case U'\u060C': case U'\u061B': case U'\u061F': case U'\u00AB': case U'\u00BB':
    case U'.': case U'!': case U':': case U',': case U'(': case U')': case U'-':
        return true;
    default:
        return false;
    }
}

}  // namespace

bool isArabicMark(char32_t c) { return c >= U'\u064B' && c <= U'\u0652'; }

// Hamza is accepted by its code, without asking the letter table.
bool isArabicLetter(char32_t c) { return c == U'\u0621' || groupOf(c) != nullptr; }

std::u32string orderShadda(std::u32string_view word) {
    std::u32string out(word);
    // Writing the bound as i + 1 < size keeps an empty word out of the loop, where size() - 1
    // would wrap around. Beh, fatha, shadda becomes beh, shadda, fatha; a sukun before a shadda
    // stays where it is.
    for (std::size_t i = 0; i + 1 < out.size(); ++i)
        if (isArabicMark(out[i]) && out[i] != kShadda && out[i] != U'\u0652' && out[i + 1] == kShadda)
            std::swap(out[i], out[i + 1]);
    return out;
}

std::u32string stripMarks(std::u32string_view word) {
    std::u32string out;
    for (char32_t c : word)
        if (!isArabicMark(c) && c != kKashida) out.push_back(c);
    return out;
}

// Punctuation inside the word stays. A word made only of punctuation gives an empty string, as the
// first loop then runs to the end.
std::u32string wordCore(std::u32string_view word) {
    std::size_t b = 0, e = word.size();
    while (b < e && isPunctuation(word[b])) ++b;
    while (e > b && isPunctuation(word[e - 1])) --e;
    return std::u32string(word.substr(b, e - b));
}

int letterCount(std::u32string_view word) {
    return static_cast<int>(std::count_if(word.begin(), word.end(), [](char32_t c) { return isArabicLetter(c); }));
}

// For beh, fatha, yeh, teh the slots are 2 (past the fatha) and 3, returned as {3, 2}. The last
// letter has nothing to join, so it gives no slot.
std::vector<std::size_t> kashidaSlots(std::u32string_view word) {
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const text::LetterGroup* g = groupOf(word[i]);
        if (!g || g->joining != text::Joining::Dual || word[i] == U'\u0644') continue;
        std::size_t j = i + 1;
        while (j < word.size() && (isArabicMark(word[j]) || word[j] == kKashida)) ++j;
        if (j < word.size() && groupOf(word[j])) places.push_back(j);
    }
    std::reverse(places.begin(), places.end());
    return places;
}

std::u32string stretch(std::u32string_view word, int count) {
    const std::vector<std::size_t> places = kashidaSlots(word);
    std::u32string out(word);
    if (places.empty() || count <= 0) return out;
    // One kashida per slot, last slot first; more than that lengthen the same joins again in that order.
    std::vector<int> per(places.size(), 0);
    // With two slots and a count of 5 this gives {3, 2}: the odd kashida goes to the slot nearest
    // the word's end.
    for (int k = 0; k < count; ++k) ++per[static_cast<std::size_t>(k) % places.size()];
    for (std::size_t i = 0; i < places.size(); ++i)  // places run from the end, so inserting keeps the others valid
        out.insert(places[i], static_cast<std::size_t>(per[i]), kKashida);
    return out;
}

bool isUsableLigature(const text::OthmaniLigature& lig) { return lig.code != '#' && lig.code != '$'; }

// The order of the ligature table decides which one is used, not the position in the text, and the
// search stops after one replacement.
bool substituteLigature(text::Glyphs& glyphs) {
    for (const auto& lig : text::othmaniLigatures()) {
        if (!isUsableLigature(lig)) continue;
        const text::Glyphs letters = text::ligatureLetters(lig);
        const std::size_t at = glyphs.find(letters);
        if (at == text::Glyphs::npos) continue;
        glyphs.replace(at, letters.size(), 1, static_cast<char>(lig.code));
        return true;
    }
    return false;
}

text::Glyphs wordGlyphs(std::u32string_view word, bool ligature) {
    text::Glyphs g = text::glyphsFromUnicode(orderShadda(word));
    if (ligature) substituteLigature(g);
    return g;
}

std::vector<std::u32string> splitWords(std::string_view utf8) {
    std::vector<std::u32string> words;
    std::u32string w;
    for (char32_t c : text::decodeUtf8(utf8)) {
        if (c == U' ' || c == U'\t') {
            if (!w.empty()) words.push_back(std::move(w));
            // A moved-from string has unspecified contents, so it is cleared before the next word.
            // Runs of spaces add no empty words.
            w.clear();
        } else {
            w.push_back(c);
        }
    }
    // The last word has no space after it to push it.
    if (!w.empty()) words.push_back(std::move(w));
    return words;
}

}  // namespace zc::book

namespace zc::book {
text::Glyphs lineGlyphs(std::string_view utf8) { return text::glyphsFromUnicode(orderShadda(text::decodeUtf8(utf8))); }
}  // namespace zc::book
