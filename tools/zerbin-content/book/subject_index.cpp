/*
 * Collects the places of each sub-subject and writes them out as parallel lists. addPlace() has to
 * be called for the phrases first; the sets drop repeats and keep the order, so files() only joins
 * them.
 */
#include "book/subject_index.h"

#include "book/arabic_words.h"

namespace zc::book {

SubjectIndex::SubjectIndex(const BookSources& sources) : m_sources(sources), m_places(sources.subs.size()) {}

// A frame's sub of -1 becomes a huge index and at() throws, so only bank phrases may be passed.
void SubjectIndex::addPlace(int sub, int doaa, int page) { m_places.at(static_cast<std::size_t>(sub)).insert({doaa, page}); }

SubjectIndex::Files SubjectIndex::files() const {
    Files f;
    for (const Subject& s : m_sources.subjects) {
        f.subjects.push_back(lineGlyphs(s.arabic));
        std::string links;
        for (int sub : s.subs) links += (links.empty() ? "" : "/") + std::to_string(sub + 1);
        f.links.push_back(links);
    }
    for (std::size_t i = 0; i < m_sources.subs.size(); ++i) {
        f.subNames.push_back(lineGlyphs(m_sources.subs[i].arabic));
        std::string hits;
        // Places (5,2) and (5,7) become "5/2-5/7". No places give an empty entry, which keeps
        // subHits in step with subNames.
        for (const auto& [doaa, page] : m_places[i])
            hits += (hits.empty() ? "" : "-") + std::to_string(doaa) + "/" + std::to_string(page);
        f.subHits.push_back(hits);
    }
    return f;
}

}  // namespace zc::book
