#pragma once
// Composed sayings: paragraphs made from the phrase bank's frames around a topic's nouns, in both languages.
//
// Deterministic for a seed on every platform (its own generator, no std distributions). The frames are dealt
// from a shuffled deck, so a topic uses each frame once before any comes back, a paragraph never repeats a
// frame, and no sentence (a frame with a noun) comes back before every other one has been said.

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "texts/text_sources.h"

namespace zc::texts {

class SayingComposer {
  public:
    SayingComposer(const PhraseBank& bank, const std::vector<Bilingual>& nouns, std::uint64_t seed);

    // One paragraph: one to three frames, sometimes quoted after an opener.
    Bilingual paragraph();
    // A number from 0 to n - 1.
    int below(int n);

  private:
    std::uint64_t next();
    Bilingual frame(int index, const Bilingual& noun) const;
    int deal();
    int unsaidNoun(int f) const;

    const PhraseBank& m_bank;
    std::vector<Bilingual> m_nouns;
    std::uint64_t m_state;
    std::vector<int> m_deck;
    std::size_t m_dealt = 0;
    std::size_t m_noun = 0;
    std::set<std::pair<int, int>> m_said;  // (frame, noun) of the sentences said so far
};

}  // namespace zc::texts
