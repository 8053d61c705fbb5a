#pragma once
// Glossary terms in the book's text lines. A stored line is in display order; read in reading order a marked
// term is one space-free token: '$', the entry number, '$', then the term's words joined by '#'. The markup
// never reaches the screen: every reader of the text takes Mostalahat of a line, and the screen draws each
// term again over its own glyphs (placeTerms) in the glossary colour, with its explanation as a hint.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace book {

// Every '#' to a space, then each '$'..'$' pair removed with what it encloses (a lone '$' goes alone).
std::string DelMos(std::string_view token);
// The stored line without any term markup, still in display order; a line without '$' comes back unchanged.
std::string Mostalahat(std::string_view line);
// The entry number of a token (reading order): the characters between its first two '$', mirrored back.
std::string GetNumMos(std::string_view token);
// The explanation of a token's entry (line number - 1 of the glossary); nothing for an entry the glossary does
// not hold or a number that does not read.
std::optional<std::string> MosHint(std::string_view token, const std::vector<std::string>& mosTexts);

// One term overlay of a text row, in the row label's coordinates system of the screen.
struct TermOverlay {
    int left = 0;
    int width = 0;
    std::string caption;  // one space, the term in display order, one space
    std::string token;    // the term's token in reading order, for its hint
};
// The advance of display-order glyph text in the overlay's font, unrounded (QFontMetricsF), so the widths of
// the pieces of a row add up to the width of the row.
using TextWidth = std::function<double(std::string_view)>;
// The overlays of one stored line shown right-aligned as " " + Mostalahat(line) + " " in a label whose right
// edge is at `right`. Each overlay is placed so that the term inside its caption (after the caption's leading
// space) lies on the term's glyphs of the row. Linear in the length of the line: each byte is measured once.
std::vector<TermOverlay> placeTerms(std::string_view storedLine, int right, const TextWidth& width);

}  // namespace book
