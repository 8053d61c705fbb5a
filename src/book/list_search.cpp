/*
 * Tests the entries one by one from just after the last hit, word by word, so a query matches
 * inside a single word. Query and words go through the same normalisation.
 */
#include "book/list_search.h"

#include <algorithm>

#include "text/export.h"

namespace book {

bool entryHolds(std::string_view entry, std::string_view normalisedQuery, text::AlefMatching alef) {
    // The added space closes the last word, which the loop would otherwise skip.
    const std::string reading = text::TextMirror(entry) + " ";
    std::size_t start = 0;
    for (std::size_t space = reading.find(' '); space != std::string::npos; space = reading.find(' ', start)) {
        const std::string word = text::TextMirror(std::string_view(reading).substr(start, space - start));
        start = space + 1;
        if (text::normalizeForMatch(word, alef).find(normalisedQuery) != std::string::npos) return true;
    }
    return false;
}

int findNextEntry(const std::vector<std::string>& entries, int position, std::string_view query,
                  text::AlefMatching alef, std::size_t prefix) {
    const int count = static_cast<int>(entries.size());
    if (position >= count - 1) return -1;
    const std::string q = text::normalizeForMatch(query, alef);
    for (int i = std::max(0, position + 1); i < count; ++i) {
        std::string_view e = entries[static_cast<std::size_t>(i)];
        // remove_prefix past the end is undefined, so an entry shorter than the prefix becomes
        // empty.
        e.remove_prefix(std::min(prefix, e.size()));
        if (entryHolds(e, q, alef)) return i;
    }
    return -1;
}

}  // namespace book
