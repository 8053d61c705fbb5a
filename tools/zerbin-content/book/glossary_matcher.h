#pragma once
// Finds the glossary's terms in laid text lines: whole words, marks and kashidas ignored, the term's first word
// possibly with a leading wa or fa. Each term is marked once per page, at its first occurrence there.

#include <set>
#include <string>
#include <vector>

#include "book/book_sources.h"
#include "book/line_breaker.h"
#include "book/term_markup.h"

namespace zc::book {

class GlossaryMatcher {
public:
    explicit GlossaryMatcher(const std::vector<GlossaryEntry>& glossary);

    // Terms of the line not yet in `marked` (entries already marked on this page); adds the ones it marks.
    std::vector<TermSpan> find(const LaidLine& line, std::set<int>& marked) const;

private:
    bool matches(const LaidLine& line, std::size_t at, const std::vector<std::u32string>& term) const;

    struct Term {
        std::vector<std::u32string> words;
        int entry;
    };
    std::vector<Term> m_terms;  // longest first
};

}  // namespace zc::book
