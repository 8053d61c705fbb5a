/*
 * Marks glossary terms in one laid line by trying, at each word, the terms from longest to
 * shortest. The constructor prepares the stripped terms once; find() walks the line, and the
 * caller's `marked` set carries over what earlier lines have used.
 */
#include "book/glossary_matcher.h"

#include <algorithm>

#include "book/arabic_words.h"

namespace zc::book {

GlossaryMatcher::GlossaryMatcher(const std::vector<GlossaryEntry>& glossary) {
    for (std::size_t i = 0; i < glossary.size(); ++i) {
        Term t{{}, static_cast<int>(i) + 1};
        for (const auto& w : splitWords(glossary[i].term)) t.words.push_back(stripMarks(w));
        m_terms.push_back(std::move(t));
    }
    // Longer terms must come first, or a one-word term would take the start of a longer one.
    std::stable_sort(m_terms.begin(), m_terms.end(),
                     [](const Term& a, const Term& b) { return a.words.size() > b.words.size(); });
}

bool GlossaryMatcher::matches(const LaidLine& line, std::size_t at, const std::vector<std::u32string>& term) const {
    // A term that runs past the line's end is no match, so one broken across two lines is not
    // marked.
    if (at + term.size() > line.words.size()) return false;
    for (std::size_t j = 0; j < term.size(); ++j) {
        const std::u32string w = wordCore(stripMarks(line.words[at + j].text));
        if (w == term[j]) continue;
        const bool prefixed = j == 0 && w.size() == term[j].size() + 1 && (w[0] == U'\u0648' || w[0] == U'\u0641') &&
                              w.compare(1, std::u32string::npos, term[j]) == 0;
        if (!prefixed) return false;
    }
    return true;
}

std::vector<TermSpan> GlossaryMatcher::find(const LaidLine& line, std::set<int>& marked) const {
    std::vector<TermSpan> spans;
    for (std::size_t i = 0; i < line.words.size();) {
        const Term* hit = nullptr;
        for (const Term& t : m_terms)
            if (!marked.count(t.entry) && matches(line, i, t.words)) {
                hit = &t;
                break;
            }
        if (!hit) {
            ++i;
            continue;
        }
        spans.push_back({i, hit->words.size(), hit->entry});
        marked.insert(hit->entry);
        // Skipping the term's words keeps the spans apart; markedLine() gives each word the first
        // span that holds it.
        i += hit->words.size();
    }
    return spans;
}

}  // namespace zc::book
