#pragma once
// Find-next in an index list: the entries after the last hit are cut into words (in reading order), and the
// first entry with a word that contains the query, both compared after normalisation, is the next hit.

#include <string>
#include <string_view>
#include <vector>

#include "text/normalize.h"

namespace book {

// The index of the next entry after `position` that holds the query, or -1 when there is none (also when
// `position` is already at the last entry). `prefix` characters of every entry are skipped (the 4-digit
// number of a sub-subject).
int findNextEntry(const std::vector<std::string>& entries, int position, std::string_view query,
                  text::AlefMatching alef, std::size_t prefix = 0);

// Whether one entry holds the query in one of its words.
bool entryHolds(std::string_view entry, std::string_view normalisedQuery, text::AlefMatching alef);

}  // namespace book
