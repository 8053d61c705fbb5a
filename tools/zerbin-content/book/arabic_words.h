#pragma once
// Unicode Arabic words as the book builder handles them: marks, punctuation around a word, the places where a
// kashida may stretch a word, and the word's glyph form in either glyph font.
//
// Words are in reading order, as authored. Glyph text comes from text::glyphsFromUnicode; the Othmani form may
// carry one of the font's two- and three-letter ligatures in place of its letters.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/glyph_table.h"

namespace zc::book {

inline constexpr char32_t kKashida = U'\u0640';

bool isArabicMark(char32_t c);
bool isArabicLetter(char32_t c);

// A vowel written before its shadda is moved after it, so that the pair becomes one combined glyph.
std::u32string orderShadda(std::u32string_view word);
// The word without vowel marks and kashida.
std::u32string stripMarks(std::u32string_view word);
// The word without the punctuation and quotation marks around it.
std::u32string wordCore(std::u32string_view word);
// Number of letters (marks, kashida and punctuation not counted).
int letterCount(std::u32string_view word);

// Indices before which a kashida may go: after a letter that joins the next one (and after that letter's
// marks). Lam is never stretched, so lam-alef and the divine name keep their ligatures. Last slot first.
std::vector<std::size_t> kashidaSlots(std::u32string_view word);
// The word with `count` kashidas: one at each slot of kashidaSlots in turn, then again from the first slot.
std::u32string stretch(std::u32string_view word, int count);

// TolvaneOthmani ligature codes that may replace letters in the book's text: all but '#' and '$', which the
// text lines use as glossary markup.
bool isUsableLigature(const text::OthmaniLigature& lig);
// Replaces the first run of glyphs that one usable ligature stands for; returns whether it replaced one.
bool substituteLigature(text::Glyphs& glyphs);

// Glyph text (display order) of one word; with `ligature` set, one Othmani ligature replaces its letters
// where the word has one.
text::Glyphs wordGlyphs(std::u32string_view word, bool ligature);

// Splits UTF-8 text at spaces into words.
std::vector<std::u32string> splitWords(std::string_view utf8);

}  // namespace zc::book

namespace zc::book {
// A UTF-8 line (reading order) as glyph text without ligatures: titles, index entries, explanations.
text::Glyphs lineGlyphs(std::string_view utf8);
}  // namespace zc::book
