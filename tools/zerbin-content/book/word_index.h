#pragma once
// The word index (Data/185.dat to 188.dat), computed from the text lines: every word of three letters or more
// that is not a particle and occurs on at least two lines, with each line it occurs on.
//
// Words are grouped as the reader compares them (normalised: marks, kashida, letter forms and alef variants
// set aside); an entry shows its most frequent spelling without marks. Entries are in alphabetical order,
// occurrences in book order. Occurrence numbers count from 0 (the line index of 187 and 188); lines from 1.

#include <map>
#include <string>
#include <vector>

namespace zc::book {

class WordIndex {
public:
    explicit WordIndex(std::vector<std::u32string> stopwords);

    // The words (reading order, as written) of line `line` (from 1) of supplication `doaa`.
    void addLine(int doaa, int line, const std::vector<std::u32string>& words);

    struct Files {
        std::vector<std::string> words, links, hitDoaa, hitLine;
    };
    Files files() const;

private:
    struct Entry {
        std::map<std::u32string, int> spellings;
        std::vector<std::pair<int, int>> places;  // (doaa, line)
    };
    std::vector<std::u32string> m_stopwords;
    std::map<std::string, Entry> m_entries;  // by normalised glyph key
};

}  // namespace zc::book
