#pragma once
// A paragraph of Unicode Arabic turned into display lines of glyph text that fit the text rows.
//
// Lines are filled greedily word by word. Every line but the last is then stretched with kashidas until it is
// wider than the full-line width, because saving joins a line with the next one only when it is that wide:
// so a saved paragraph comes out whole. Kashidas never reach a saved file and searches ignore them.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zc::texts {

using WidthOf = std::function<double(std::string_view glyphs)>;

struct WrapWidths {
    double max;        // no line is wider
    double stretchTo;  // non-final lines are stretched to at least this (just over the full-line width)
};

struct WrapError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ParagraphWrapper {
  public:
    ParagraphWrapper(WidthOf width, WrapWidths widths);

    // Throws WrapError when a single word is wider than a line or a line cannot be stretched enough.
    std::vector<std::string> wrap(std::u32string_view paragraph) const;
    // Kashidas inserted into one display line until it is at least stretchTo wide (never wider than max).
    // Returns false, with the line as far as it could go, when there are too few joins to stretch it.
    bool stretch(std::string& line) const;

  private:
    WidthOf m_width;
    WrapWidths m_widths;
};

// The places in a display line where a kashida can go: before the marks of a letter that joins the letter
// to its left (initial or medial form) when that letter joins it back (final or medial, or a final lam-alef).
// Ordered word by word from the right (reading order), within a word from the left (the end of the word).
std::vector<std::vector<std::size_t>> kashidaPlaces(std::string_view line);

}  // namespace zc::texts
