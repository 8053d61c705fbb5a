#pragma once
// Breaks a paragraph of words into the stored lines of a pane: as many words per line as fit, and every line but
// the paragraph's last stretched with kashidas until it is "full", wider than the limit by which the reader's
// save re-flow tells a continued line from a paragraph's end. Lines whose words cannot be stretched that far
// stay as they are (the save then starts a new paragraph there, which loses nothing).

#include <functional>
#include <string>
#include <vector>

#include "text/glyph_table.h"

namespace zc::book {

struct LineStyle {
    std::function<int(std::string_view)> width;  // width of glyph text in the pane's font
    int maxWidth = 0;                            // a line never gets wider than this
    int fullAbove = 0;                           // a stretched line ends wider than this
    bool ligatures = false;                      // Othmani ligatures in some words
    int maxKashidasPerWord = 3;
};

struct LaidWord {
    std::u32string text;  // reading order, kashidas included
    text::Glyphs glyphs;  // display order
    int tag = -1;         // the caller's tag of the word (its phrase)
};

struct LaidLine {
    std::vector<LaidWord> words;  // reading order
    bool last = false;            // the paragraph's last line
};

struct TaggedWord {
    std::u32string text;
    int tag = -1;
};

class LineBreaker {
public:
    explicit LineBreaker(LineStyle style);

    // With justify false only the line breaks are made (enough to count lines).
    std::vector<LaidLine> layout(const std::vector<TaggedWord>& words, bool justify = true) const;
    // The line in display order: words right to left, one space between them.
    static text::Glyphs glyphs(const LaidLine& line);
    int width(const LaidLine& line) const { return m_style.width(glyphs(line)); }
    const LineStyle& style() const { return m_style; }

private:
    LaidWord makeWord(const std::u32string& text, int tag, std::size_t index) const;
    void justify(LaidLine& line, std::size_t firstIndex) const;

    LineStyle m_style;
};

}  // namespace zc::book
