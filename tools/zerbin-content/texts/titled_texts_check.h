#pragma once
// The record conventions of a titles file and its texts file (the sayings topics and the about-the-maker
// reader): one title per line; each title's text after its header line "- k $" up to a terminator "#".
//
// Besides what the reader needs to find each text, the check reports what would go wrong when all titles are
// saved or printed: headers out of order, lines outside every text, and a last line that saving would join to
// the terminator (and so drop).

#include <optional>
#include <string>
#include <string_view>

#include "texts/data_file_check.h"

namespace zc::texts {

class FontMeasure;

std::string titleHeader(int k);  // "- k $"
// The number of the first header "- k $" held anywhere in the line.
std::optional<int> headerIn(std::string_view line);

void checkTitledTexts(DataFileCheck& titles, DataFileCheck& texts, const FontMeasure* font);

}  // namespace zc::texts
