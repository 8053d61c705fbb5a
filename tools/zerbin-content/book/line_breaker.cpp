/*
 * Fills lines greedily, then widens all but the last with kashidas. layout() turns words into
 * glyphs through makeWord() and measures the whole line after each one; justify() rebuilds single
 * words of a finished line, aiming at a width above fullAbove but not over maxWidth. A word's
 * index in the paragraph ties the two steps together: it decides the ligature, so justify() must
 * pass the same one.
 */
#include "book/line_breaker.h"

#include <algorithm>

#include "book/arabic_words.h"

namespace zc::book {

LineBreaker::LineBreaker(LineStyle style) : m_style(std::move(style)) {}

LaidWord LineBreaker::makeWord(const std::u32string& text, int tag, std::size_t index) const {
    // A ligature in every other word at most: only unvowelled letter pairs have one, so this gives a few a page.
    const bool ligature = m_style.ligatures && index % 2 == 1;
    return {text, wordGlyphs(text, ligature), tag};
}

text::Glyphs LineBreaker::glyphs(const LaidLine& line) {
    text::Glyphs out;
    for (auto it = line.words.rbegin(); it != line.words.rend(); ++it) {
        if (!out.empty()) out.push_back(' ');
        out += it->glyphs;
    }
    return out;
}

std::vector<LaidLine> LineBreaker::layout(const std::vector<TaggedWord>& words, bool justifyLines) const {
    std::vector<LaidLine> lines;
    std::vector<std::size_t> firsts;
    LaidLine line;
    for (std::size_t i = 0; i < words.size(); ++i) {
        LaidWord w = makeWord(words[i].text, words[i].tag, i);
        line.words.push_back(w);
        // The first word of a line is not tested, so a word that is too wide on its own still gets
        // a line.
        if (line.words.size() > 1 && width(line) > m_style.maxWidth) {
            line.words.pop_back();
            lines.push_back(std::move(line));
            line = LaidLine{};
            line.words.push_back(std::move(w));
            firsts.push_back(i);
        } else if (line.words.size() == 1) {
            firsts.push_back(i);
        }
    }
    if (!line.words.empty()) lines.push_back(std::move(line));
    if (!lines.empty()) lines.back().last = true;
    if (justifyLines)
        for (std::size_t k = 0; k + 1 < lines.size(); ++k) justify(lines[k], firsts[k]);
    return lines;
}

void LineBreaker::justify(LaidLine& line, std::size_t firstIndex) const {
    if (width(line) > m_style.fullAbove) return;
    // Stretch the words with most joins first, one kashida per word and round, as a scribe spreads them over
    // a line.
    std::vector<std::size_t> order(line.words.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::vector<std::size_t> places(line.words.size());
    for (std::size_t i = 0; i < line.words.size(); ++i) places[i] = kashidaSlots(line.words[i].text).size();
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return places[a] > places[b]; });
    std::vector<std::u32string> plain(line.words.size());
    for (std::size_t i = 0; i < line.words.size(); ++i) plain[i] = line.words[i].text;
    for (int round = 1; round <= m_style.maxKashidasPerWord; ++round) {
        for (std::size_t i : order) {
            if (places[i] == 0) continue;
            const LaidWord before = line.words[i];
            // Stretched from the plain text with the round's count; starting from the already
            // stretched word would add the rounds up.
            line.words[i] = makeWord(stretch(plain[i], round), before.tag, firstIndex + i);
            const int w = width(line);
            // The word returns to its form of the round before and the loop goes on, as a change
            // to another word may still fit.
            if (w > m_style.maxWidth) {
                line.words[i] = before;
                continue;
            }
            if (w > m_style.fullAbove) return;
        }
    }
}

}  // namespace zc::book
