#include "texts/saying_composer.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace zc::texts {
namespace {

void replaceAll(std::u32string& s, std::u32string_view what, std::u32string_view with) {
    for (std::size_t at = 0; (at = s.find(what, at)) != std::u32string::npos; at += with.size())
        s.replace(at, what.size(), with);
}

void replaceAll(std::string& s, std::string_view what, std::string_view with) {
    for (std::size_t at = 0; (at = s.find(what, at)) != std::string::npos; at += with.size())
        s.replace(at, what.size(), with);
}

template <typename S> S withoutFinalStop(S s) {
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

}  // namespace

SayingComposer::SayingComposer(const PhraseBank& bank, const std::vector<Bilingual>& nouns,
                               std::uint64_t seed)
    : m_bank(bank), m_nouns(nouns), m_state(seed) {
    m_deck.resize(bank.frames.size());
    std::iota(m_deck.begin(), m_deck.end(), 0);
    m_dealt = m_deck.size();  // shuffled at the first deal
}

// SplitMix64: small, fast and the same everywhere.
std::uint64_t SayingComposer::next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int SayingComposer::below(int n) {
    return static_cast<int>(next() % static_cast<std::uint64_t>(n));
}

int SayingComposer::deal() {
    if (m_dealt == m_deck.size()) {
        for (std::size_t i = m_deck.size(); i > 1; --i)
            std::swap(m_deck[i - 1], m_deck[below(static_cast<int>(i))]);
        m_dealt = 0;
    }
    return m_deck[m_dealt++];
}

Bilingual SayingComposer::frame(int index, const Bilingual& noun) const {
    Bilingual f = m_bank.frames[static_cast<std::size_t>(index)];
    replaceAll(f.arabic, U"{X}", noun.arabic);
    std::string capital = noun.english;
    if (!capital.empty())
        capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
    replaceAll(f.english, "{X}", capital);
    replaceAll(f.english, "{x}", noun.english);
    return f;
}

// The next noun, in turn, that has not yet been said in frame f; -1 when every noun has.
int SayingComposer::unsaidNoun(int f) const {
    for (std::size_t k = 0; k < m_nouns.size(); ++k) {
        const std::size_t n = (m_noun + k) % m_nouns.size();
        if (!m_said.count({f, static_cast<int>(n)}))
            return static_cast<int>(n);
    }
    return -1;
}

Bilingual SayingComposer::paragraph() {
    const int count = 1 + below(3);
    std::vector<int> used;
    Bilingual p;
    for (int i = 0; i < count; ++i) {
        // Every sentence (a frame with a noun) is said once before any is said again.
        if (m_said.size() == m_bank.frames.size() * m_nouns.size())
            m_said.clear();
        int f = -1, n = -1;
        for (std::size_t tries = 0; tries < m_deck.size() && n < 0; ++tries) {
            f = deal();
            if (std::find(used.begin(), used.end(), f) == used.end())
                n = unsaidNoun(f);
        }
        if (n < 0)
            continue;
        used.push_back(f);
        m_said.insert({f, n});
        m_noun = static_cast<std::size_t>(n) + 1;
        const Bilingual& noun = m_nouns[static_cast<std::size_t>(n)];
        const Bilingual s = frame(f, noun);
        if (!p.arabic.empty())
            p.arabic += U' ';
        if (!p.english.empty())
            p.english += ' ';
        p.arabic += s.arabic;
        p.english += s.english;
    }
    // Every other paragraph or so is quoted after an opener; the stop goes after the quote, where a sentence
    // ends, so that a saved paragraph still ends where it should.
    if (!m_bank.openers.empty() && below(2) == 0) {
        const Bilingual& o =
            m_bank.openers[static_cast<std::size_t>(below(static_cast<int>(m_bank.openers.size())))];
        p.arabic = o.arabic + U" \u00AB" + withoutFinalStop(p.arabic) + U"\u00BB.";
        p.english = o.english + " \"" + p.english + "\"";
    }
    return p;
}

}  // namespace zc::texts
