#pragma once
// What the reader's save panel writes: the title's save banner, then one block per chosen supplication and
// ticked part (text, three commentaries, English), each a heading, two rules of 50 '-', and the part's lines
// joined back into paragraphs and turned into Windows Arabic text (the English lines as stored), followed
// by an empty line. Lines of code page 1256 bytes; readers::writeExportFile writes them (dropping the
// final empty line). Pure: files come through a reader callback, widths through measure callbacks.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/app_dir.h"
#include "readers/paragraph_reflow.h"

namespace book {

// The parts in saving order: text, commentary 1, 2, 3, English (SaveChecks[1..5]).
using PartChecks = std::array<bool, 5>;

// Width limits above which a stored line is full: the text in TolvaneOthmani 24 points, a commentary in
// TolvaneTahoma 12 points.
inline constexpr int kTextFullWidth = 578;
inline constexpr int kCommentaryFullWidth = 586;

struct SaveSource {
    // The lines of one book file, or nothing when it does not exist.
    std::function<std::optional<std::vector<std::string>>(content::BookFile, int)> read;
    std::vector<std::string> titles;  // the lines of the supplication titles file, number suffix included
    readers::LineMeasure textWidth;   // TolvaneOthmani 24 points
    readers::LineMeasure commentaryWidth;  // TolvaneTahoma 12 points
};

// The book's Arabic name (17 characters) and the commentary headings, code page 1256.
std::string bookArabicName();
std::string commentaryHeading(int which, const std::string& title);  // which 1..3
std::string englishHeading(int doaa);

// The supplications of a choice: this one, the selected numbers in increasing order, or all 84.
enum class DoaaChoice { This = 1, Some = 2, All = 3 };
std::vector<int> supplicationSet(DoaaChoice choice, int current, const std::vector<bool>& selected);

std::vector<std::string> bookSaveLines(const std::vector<int>& doaas, const PartChecks& parts, const SaveSource& src);

}  // namespace book
