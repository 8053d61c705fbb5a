#pragma once
// English text laid out in rows (the book's translation pane, the sayings reader's English mode): each paragraph
// (a line of the file) broken at spaces into display lines no wider than the rows, as a word-wrapping box would; a word
// wider than the pane on its own is broken between characters; a run of spaces breaks once. `width` measures 8-bit text in the pane's font.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace readers {

std::vector<std::string> wrapEnglish(const std::vector<std::string>& paragraphs, int maxWidth,
                                     const std::function<int(std::string_view)>& width);

}  // namespace readers
