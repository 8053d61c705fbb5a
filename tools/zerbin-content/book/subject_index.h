#pragma once
// The subject index (Data/190.dat to 193.dat): the bank's subjects, their sub-subjects, and for each
// sub-subject the pages (d/p, page from 1) on which one of its phrases starts, in book order.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "book/book_sources.h"

namespace zc::book {

class SubjectIndex {
public:
    explicit SubjectIndex(const BookSources& sources);

    void addPlace(int sub, int doaa, int page);

    struct Files {
        std::vector<std::string> subjects, links, subNames, subHits;
    };
    Files files() const;

private:
    const BookSources& m_sources;
    std::vector<std::set<std::pair<int, int>>> m_places;  // per sub-subject
};

}  // namespace zc::book
