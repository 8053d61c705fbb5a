#pragma once
// Composes the text of each supplication from the phrase bank: an opening line, paragraphs of phrases on the
// supplication's theme (with vocatives and tails), and a closing line, to the planned number of text lines,
// with the English rendering of every paragraph. Deterministic: each supplication has its own seeded generator.

#include <random>
#include <string>
#include <vector>

#include "book/book_sources.h"
#include "book/line_breaker.h"

namespace zc::book {

// Where a phrase of the text comes from; frames (opening, closing, the introduction) have sub = core = -1.
struct PhraseUse {
    int sub = -1;
    int core = -1;
};

struct Paragraph {
    std::vector<TaggedWord> words;  // reading order; each word's tag is its phrase's index in `phrases`
    std::string english;
};

struct ComposedText {
    std::vector<Paragraph> paragraphs;
    std::vector<PhraseUse> phrases;
};

class Composer {
public:
    // The breaker counts the lines a paragraph takes, so that the text ends on its planned length.
    Composer(const BookSources& sources, const LineBreaker& breaker);

    ComposedText compose(int number) const;

private:
    struct Piece {
        std::vector<std::u32string> words;
        std::string english;
        PhraseUse use;
    };

    ComposedText introduction() const;
    Piece frame(const Frame& f) const;
    Piece phrase(std::mt19937& rng, int mainSub, bool longText, bool plain, const std::vector<int>& used) const;
    int lineCount(const std::vector<Piece>& pieces) const;
    static void addParagraph(ComposedText& text, const std::vector<Piece>& pieces);

    const BookSources& m_sources;
    const LineBreaker& m_breaker;
};

}  // namespace zc::book
