#pragma once
// The English translation laid out for the commentary pane: each paragraph (a line of the file) broken at
// spaces into display lines no wider than the pane, as a word-wrapping text box of that width would; a word
// wider than the pane on its own is broken between characters. `width` measures 8-bit text in the pane's font.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace book {

std::vector<std::string> wrapEnglish(const std::vector<std::string>& paragraphs, int maxWidth,
                                     const std::function<int(std::string_view)>& width);

}  // namespace book
