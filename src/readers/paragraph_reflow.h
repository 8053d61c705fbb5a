#pragma once
// Joining stored screen lines back into paragraphs for saving. The lines were broken by width for the screen
// and are in display order, so a continuation stands to the left: a joined paragraph is the later line, one
// space, then the text so far.
//
// Rule, line by line: a line is full when its measured width is greater than the limit. A full line keeps its
// paragraph open unless its first stored character after trimming (the sentence's last character in reading
// order) is '!', '.', ':' or the Arabic question mark glyph. Any other line closes the paragraph after joining
// it. A paragraph still open after the last line is kept.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace readers {

// Width of a stored line in the part's font, in pixels.
using LineMeasure = std::function<int(std::string_view)>;

// Whether the trimmed line begins (in display order) with a sentence mark.
bool endsSentence(std::string_view storedLine);

std::vector<std::string> reflowParagraphs(const std::vector<std::string>& lines, int limit,
                                          const LineMeasure& measure);

}  // namespace readers
