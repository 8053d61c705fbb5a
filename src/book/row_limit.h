#pragma once
// The longest stored line a text row of the book is given. A row holds some hundred glyphs; a line from a
// damaged or foreign file can be any length (a whole file without a line end), and laying out, measuring and
// marking its terms would then cost seconds at every page turn for text no one can see. Such a line is cut,
// keeping its start in reading order (the end of the display-order bytes), and the cut is told.

#include <cstddef>
#include <string_view>

#include "content/line_file.h"

namespace book {

inline constexpr std::size_t kMaxRowBytes = content::kMaxShownLineBytes;

// The part of a stored (display-order) line a row is given: the whole line, or its last kMaxRowBytes bytes.
inline std::string_view rowPart(std::string_view stored) { return content::shownPart(stored); }

}  // namespace book
