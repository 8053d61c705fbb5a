/*
 * Builds the text of one supplication by drawing phrases from the bank until the planned line
 * count is filled. compose() grows each paragraph phrase by phrase: phrase() proposes one,
 * lineCount() measures the paragraph with it, and addParagraph() stores the finished paragraph.
 * The `used` list carries what was said from one paragraph to the next. One generator, seeded by
 * the supplication's number, makes the random choices, so adding, removing or reordering a pick()
 * changes the rest of that text.
 */
#include "book/composer.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <numeric>

#include "book/arabic_words.h"
#include "text/cp1256.h"

namespace zc::book {
namespace {

constexpr char32_t kArabicComma = U'\u060C';

// A plain remainder gives the same choice with every standard library, which
// std::uniform_int_distribution does not promise. n must not be zero.
int pick(std::mt19937& rng, std::size_t n) { return static_cast<int>(rng() % n); }

std::string capitalised(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// The words of a paragraph: pieces joined by Arabic commas, a full stop at the end.
std::vector<TaggedWord> paragraphWords(const std::vector<std::vector<std::u32string>>& pieces,
                                       const std::vector<int>& tags) {
    std::vector<TaggedWord> words;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        // The comma becomes part of the last word, so it counts in that word's width and cannot
        // start a line.
        if (!words.empty()) words.back().text.push_back(kArabicComma);
        for (const auto& w : pieces[p]) words.push_back({w, tags[p]});
    }
    if (!words.empty() && words.back().text.back() != U'.') words.back().text.push_back(U'.');
    return words;
}

}  // namespace

Composer::Composer(const BookSources& sources, const LineBreaker& breaker) : m_sources(sources), m_breaker(breaker) {}

Composer::Piece Composer::frame(const Frame& f) const { return {splitWords(f.arabic), f.english, {}}; }

Composer::Piece Composer::phrase(std::mt19937& rng, int mainSub, bool longText, bool plain,
                                 const std::vector<int>& used) const {
    // Mostly the supplication's own theme, then its subject, then anything; long texts wander more, an
    // occasion's supplication less. Another occasion's phrases are never said: the supplication on going to
    // sleep does not say it has woken.
    auto mayUse = [&](int s) { return s == mainSub || !m_sources.subs[static_cast<std::size_t>(s)].occasion; };
    auto usable = [&](const std::vector<int>& subs) {
        std::vector<int> out;
        std::copy_if(subs.begin(), subs.end(), std::back_inserter(out), mayUse);
        return out;
    };
    std::vector<int> all(m_sources.subs.size());
    std::iota(all.begin(), all.end(), 0);
    // mainSub passes mayUse even when it is an occasion, so this list is never empty and pick()
    // can divide by its size.
    const std::vector<int> anywhere = usable(all);
    const bool occasion = m_sources.subs[static_cast<std::size_t>(mainSub)].occasion;
    const int roll = pick(rng, 100);
    // On a roll of 0 to 99 an ordinary short text takes its own theme below 55, the subject from
    // 55 to 79 and anything from 80; a long one splits at 30 and 60. For an occasion 80 + 25
    // passes 99, so the last case never comes up.
    const int mainShare = occasion ? 80 : longText ? 30 : 55, subjectShare = longText ? 30 : 25;
    int sub = mainSub;
    if (roll >= mainShare + subjectShare) {
        sub = anywhere[static_cast<std::size_t>(pick(rng, anywhere.size()))];
    } else if (roll >= mainShare) {
        const std::vector<int> siblings =
            usable(m_sources.subjects[static_cast<std::size_t>(m_sources.subs[mainSub].subject)].subs);
        sub = siblings[static_cast<std::size_t>(pick(rng, siblings.size()))];
    }
    // A phrase the supplication has not said yet: from the chosen sub-subject if it has one left, else from its
    // subject, else from any; a very long text that has said them all repeats none of its recent ones.
    std::vector<int> order{sub};
    for (int s : usable(m_sources.subjects[static_cast<std::size_t>(m_sources.subs[static_cast<std::size_t>(sub)].subject)].subs))
        order.push_back(s);
    // The walk over the whole bank starts at a random place; otherwise texts that run out would
    // all fall back on the same first sub-subjects.
    const int start = pick(rng, anywhere.size());
    for (std::size_t k = 0; k < anywhere.size(); ++k)
        order.push_back(anywhere[(static_cast<std::size_t>(start) + k) % anywhere.size()]);
    const std::size_t recent = std::min<std::size_t>(used.size(), 30);
    int core = -1;
    // The first pass wants a phrase that is not in `used` at all. The second, reached when every
    // usable phrase has been said, checks only the last 30 entries. If those cover the bank too,
    // core stays -1 and phrase 0 of the drawn sub-subject is taken.
    for (int pass = 0; pass < 2 && core < 0; ++pass) {
        for (int s : order) {
            const auto& cores = m_sources.subs[static_cast<std::size_t>(s)].cores;
            const int first = pick(rng, cores.size());
            for (std::size_t k = 0; k < cores.size() && core < 0; ++k) {
                const int c = static_cast<int>((static_cast<std::size_t>(first) + k) % cores.size());
                const auto from = pass == 0 ? used.begin() : used.end() - static_cast<long>(recent);
                // The key must be formed as in compose(): sub 3, core 7 gives 307. It is unique
                // while a sub-subject has at most 100 cores.
                if (std::find(from, used.end(), s * 100 + c) == used.end()) core = c;
            }
            if (core >= 0) {
                sub = s;
                break;
            }
        }
    }
    if (core < 0) core = 0;
    const auto& cores = m_sources.subs[static_cast<std::size_t>(sub)].cores;
    const Core& c = cores[static_cast<std::size_t>(core)];
    Piece piece;
    piece.use = {sub, core};
    std::string english = c.english;
    if (!plain && c.vocative && pick(rng, 100) < 45) {
        const Frame& v = m_sources.vocatives[static_cast<std::size_t>(pick(rng, m_sources.vocatives.size()))];
        piece.words = splitWords(v.arabic);
        english = v.english + ", " + english;
    }
    for (auto& w : splitWords(c.arabic)) piece.words.push_back(std::move(w));
    if (!plain && c.tail && pick(rng, 100) < 25) {
        const Frame& t = m_sources.tails[static_cast<std::size_t>(pick(rng, m_sources.tails.size()))];
        for (auto& w : splitWords(t.arabic)) piece.words.push_back(std::move(w));
        english += ", " + t.english;
    }
    piece.english = english;
    return piece;
}

// Counts without justifying, which moves no word to another line, so the count holds for the
// justified layout too. Tags play no part in breaking, hence -1.
int Composer::lineCount(const std::vector<Piece>& pieces) const {
    std::vector<std::vector<std::u32string>> words;
    std::vector<int> tags;
    for (const auto& p : pieces) {
        words.push_back(p.words);
        tags.push_back(-1);
    }
    return static_cast<int>(m_breaker.layout(paragraphWords(words, tags), false).size());
}

void Composer::addParagraph(ComposedText& text, const std::vector<Piece>& pieces) {
    std::vector<std::vector<std::u32string>> words;
    std::vector<int> tags;
    std::string english;
    for (const auto& p : pieces) {
        // The index is taken before the push, so tag and entry agree. Frames are pushed as well,
        // which keeps the numbering whole.
        tags.push_back(static_cast<int>(text.phrases.size()));
        text.phrases.push_back(p.use);
        words.push_back(p.words);
        if (!english.empty()) english += "; ";
        english += p.english;
    }
    if (!english.empty() && english.back() != '.') english += '.';
    text.paragraphs.push_back({paragraphWords(words, tags), capitalised(english)});
}

ComposedText Composer::introduction() const {
    ComposedText text;
    for (const Frame& f : m_sources.intro) addParagraph(text, {frame(f)});
    return text;
}

ComposedText Composer::compose(int number) const {
    if (number == 0) return introduction();
    const Title& title = m_sources.titles[static_cast<std::size_t>(number)];
    std::mt19937 rng(static_cast<std::mt19937::result_type>(7919 * number + 17));
    ComposedText text;
    addParagraph(text, {frame(m_sources.openings[static_cast<std::size_t>(pick(rng, m_sources.openings.size()))])});
    // One line each is set aside for the opening and the closing: a title of 20 lines leaves 18 to
    // fill.
    const int target = title.lines - 2;
    const bool longText = title.lines >= 60;
    std::vector<int> used;
    int lines = 0;
    while (lines < target) {
        std::vector<Piece> pieces;
        const int wanted = 2 + pick(rng, 4);
        for (int k = 0; k < wanted; ++k) {
            bool accepted = false;
            // Later attempts drop vocative and tail, so a short phrase can still fill the last lines.
            for (int attempt = 0; attempt < 12 && !accepted; ++attempt) {
                std::vector<Piece> candidate = pieces;
                candidate.push_back(phrase(rng, title.sub, longText, attempt >= 6, used));
                // The whole paragraph is measured again, since a new phrase may fit in the rest of
                // its last line. A rejected candidate leaves `pieces` and `used` as they were, but
                // the generator has moved on, so the next attempt can draw another phrase.
                if (lines + lineCount(candidate) <= target) {
                    used.push_back(candidate.back().use.sub * 100 + candidate.back().use.core);
                    pieces = std::move(candidate);
                    accepted = true;
                }
            }
            if (!accepted) break;
        }
        // Not even one phrase fitted in twelve attempts; the text then ends short of its target
        // rather than past it.
        if (pieces.empty()) break;
        lines += lineCount(pieces);
        addParagraph(text, pieces);
    }
    addParagraph(text, {frame(m_sources.closings[static_cast<std::size_t>(pick(rng, m_sources.closings.size()))])});
    return text;
}

}  // namespace zc::book
