#pragma once
// The glossary markup of the book's text lines, both ways.
//
// In reading order a marked term is one space-free token: '$', the entry number, '$', then the term's words
// joined by '#'. Stored lines are in display order, so a term's markup follows its words on their right, and
// the entry's digits read left to right (as every number of a glyph line does).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "book/line_breaker.h"
#include "text/glyph_table.h"

namespace zc::book {

// Words [first, first + count) of a line (reading order) form the term of glossary entry `entry` (from 1).
struct TermSpan {
    std::size_t first = 0;
    std::size_t count = 0;
    int entry = 0;
};

// The stored form of a laid line: display order with the terms' markup.
text::Glyphs markedLine(const LaidLine& line, const std::vector<TermSpan>& terms);

// Every '#' to a space, then each '$'..'$' pair removed with what it encloses (a lone '$' goes alone).
std::string DelMos(std::string_view token);
// The stored line with all markup removed, still in display order.
std::string Mostalahat(std::string_view line);

// One marked term of a stored line, as the reader finds it.
struct TermToken {
    std::string number;  // the characters between the '$' signs, in reading order as the reader reads them
    bool closed = true;  // a second '$' follows the first one within the token
    std::string term;    // the token without its markup, trimmed (display order)
};
std::vector<TermToken> termTokens(std::string_view line);

}  // namespace zc::book
