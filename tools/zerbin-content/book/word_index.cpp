/*
 * Gathers the lines on which each word occurs and writes them as a numbered index. addLine()
 * groups spellings under one normalised key; files() sorts the words and numbers their places in
 * one running count, so a link's number is the position of its place in hitDoaa and hitLine.
 */
#include "book/word_index.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "book/arabic_words.h"
#include "text/cp1256.h"
#include "text/export.h"
#include "text/normalize.h"
#include "text/unicode_text.h"

namespace zc::book {

WordIndex::WordIndex(std::vector<std::u32string> stopwords) : m_stopwords(std::move(stopwords)) {}

void WordIndex::addLine(int doaa, int line, const std::vector<std::u32string>& words) {
    for (const auto& w : words) {
        const std::u32string core = wordCore(stripMarks(w));
        // Drops words of under three letters, and words that still hold a character letterCount()
        // does not count.
        if (letterCount(core) < 3 || letterCount(core) != static_cast<int>(core.size())) continue;
        if (std::find(m_stopwords.begin(), m_stopwords.end(), core) != m_stopwords.end()) continue;
        Entry& e = m_entries[text::normalizeForMatch(text::glyphsFromUnicode(core))];
        ++e.spellings[core];
        // Only the last place is compared, so a line's words must be added together for a repeated
        // word to count once.
        if (e.places.empty() || e.places.back() != std::make_pair(doaa, line)) e.places.emplace_back(doaa, line);
    }
}

WordIndex::Files WordIndex::files() const {
    std::vector<std::pair<std::string, const Entry*>> entries;
    // A word found on a single line is left out, however often it stands there.
    for (const auto& [key, e] : m_entries)
        if (e.places.size() >= 2) entries.emplace_back(text::TextMirror(key), &e);  // reading order sorts
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    Files f;
    long occurrence = 0;
    for (const auto& [key, e] : entries) {
        // On a tie max_element() keeps the first spelling in the container's order.
        const auto best = std::max_element(e->spellings.begin(), e->spellings.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        f.words.push_back(text::glyphsFromUnicode(best->first));
        std::string links;
        for (const auto& [doaa, line] : e->places) {
            if (occurrence > 99999) throw std::runtime_error("word index: more than 100000 occurrences");
            char field[24];  // room for any long; the check above keeps it at five digits
            // If the first word has two places, its links are "/00000/00001" and the next word
            // starts at "/00002".
            std::snprintf(field, sizeof field, "/%05ld", occurrence++);
            links += field;
            f.hitDoaa.push_back(std::to_string(doaa));
            f.hitLine.push_back(std::to_string(line));
        }
        f.links.push_back(std::move(links));
    }
    return f;
}

}  // namespace zc::book
