#pragma once
// English text laid out in rows (the book's translation pane, the sayings reader's English mode): each paragraph
// (a line of the file) broken at spaces into display lines no wider than the rows, as a word-wrapping box would; a
// word wider than the pane on its own is broken between characters; a run of spaces breaks once.
//
// `advance` gives the width of 8-bit text in the pane's font before rounding (QFontMetricsF::horizontalAdvance).
// A row is as wide as the advances of its words and of the spaces between them added up, rounded as the font's
// whole-pixel measure of the row rounds it (`pixelWidth`): the title's fonts kern and join no glyph across a
// space, so the sum is the row's own width, and each distinct word is shaped once however long the paragraph. A
// word wider than the row (only a damaged file has one) is cut by the sum of its characters' advances, each
// character measured once, so an endless word costs its length.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace readers {

using TextAdvance = std::function<double(std::string_view)>;

std::vector<std::string> wrapEnglish(const std::vector<std::string>& paragraphs, int maxWidth,
                                     const TextAdvance& advance);

// The whole pixels a text of that advance takes: the nearest, halves up (as QFontMetrics rounds a text's width).
int pixelWidth(double advance);

}  // namespace readers
