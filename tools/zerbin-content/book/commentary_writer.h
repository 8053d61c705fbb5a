#pragma once
// Writes the three commentaries of a supplication page by page, from what each page of the text holds:
//   1  the meaning: quotes the phrases that start on the page and explains them;
//   2  the language: notes on the lexicon's words found on the page;
//   3  the lessons: one lesson of a theme the page touches.
// Each commentary speaks of a phrase, word or theme once per supplication, so later pages may have nothing to
// add; some pages are left without a commentary on purpose, and some supplications lack a commentary.

#include <string>
#include <vector>

#include "book/book_sources.h"
#include "book/composer.h"

namespace zc::book {

struct PageFacts {
    std::vector<PhraseUse> phrases;     // phrases that start on the page, in order
    std::vector<std::u32string> words;  // the page's words as written, reading order
};

using CommentaryParagraph = std::vector<std::u32string>;  // words, reading order
using CommentaryPage = std::vector<CommentaryParagraph>;

class CommentaryWriter {
public:
    explicit CommentaryWriter(const BookSources& sources);

    // Whether supplication `doaa` has commentary k (1..3) at all.
    static bool present(int k, int doaa);
    // Commentary k of a supplication, one entry per page (empty where the page has no commentary).
    std::vector<CommentaryPage> write(int k, int doaa, const std::vector<PageFacts>& pages) const;

private:
    CommentaryPage meaning(const PageFacts& page, std::vector<int>& said) const;
    CommentaryPage language(const PageFacts& page, std::vector<int>& said) const;
    CommentaryPage lessons(const PageFacts& page, int doaa, std::vector<int>& said) const;

    const BookSources& m_sources;
    std::vector<std::u32string> m_lexicon;  // the lexicon's words without marks
};

}  // namespace zc::book
