#pragma once
// The code table as JSON, for tools outside the program: `zerbin-text table` (the fixed contract checked
// from outside) and `zerbin-text font-map` (what the font builder draws at each code of each font).

#include <string>

namespace text {

std::string tableJson();
std::string fontMapJson();

}  // namespace text
