/*
 * Breaks a paragraph into glyph lines by measuring ever longer runs of words, then widens each
 * line that has a successor. wrap chooses the words and passes the line to stretch, which takes
 * byte offsets from kashidaPlaces and measures each insertion before keeping it. Display lines are
 * held left to right, so the first word read is at the end of the string.
 */
#include "texts/paragraph_wrapper.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "text/cp1256.h"
#include "text/glyph_table.h"
#include "text/unicode_text.h"

namespace zc::texts {
namespace {

using text::Byte;

// Letter form by its offset in the group: 0 isolated, 1 final, 2 initial, 3 medial.
int formOf(Byte b) {
    const text::LetterGroup* g = text::groupOfCode(b);
    // Bytes outside the letter groups give -1, which matches no form and so joins nothing by this
    // test.
    return g ? b - g->iso : -1;
}

bool joinsLeft(Byte b) {
    const int f = formOf(b);
    return f == 2 || f == 3;
}

bool joinsRight(Byte b) {
    const int f = formOf(b);
    if (f == 1 || f == 3)
        return true;
    // A lam-alef code is asked for its own final flag, since its form is not taken from the group
    // offset.
    if (!text::isLamAlefCode(b))
        return false;
    bool final = false;
    text::alefKeyOfLamAlef(b, &final);
    return final;
}

std::vector<std::u32string> splitWords(std::u32string_view s) {
    std::vector<std::u32string> words;
    std::size_t i = 0;
    while (i < s.size()) {
        // Runs of spaces count as one break, and leading or trailing ones make no empty word.
        while (i < s.size() && s[i] == U' ')
            ++i;
        std::size_t j = i;
        while (j < s.size() && s[j] != U' ')
            ++j;
        if (j > i)
            words.emplace_back(s.substr(i, j - i));
        i = j;
    }
    return words;
}

std::u32string joinWords(const std::vector<std::u32string>& words, std::size_t from, std::size_t to) {
    std::u32string s;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from)
            s.push_back(U' ');
        s += words[i];
    }
    return s;
}

constexpr int kMaxKashidasPerPlace = 3;

}  // namespace

std::vector<std::vector<std::size_t>> kashidaPlaces(std::string_view line) {
    std::vector<std::vector<std::size_t>> words(1);
    for (std::size_t r = 0; r < line.size(); ++r) {
        const auto b = static_cast<Byte>(line[r]);
        if (b == ' ') {
            // A word without places leaves its empty list for the next word, so no list but the
            // last can be empty. stretch relies on this when it takes front() of each.
            if (!words.back().empty())
                words.emplace_back();
            continue;
        }
        if (!joinsLeft(b))
            continue;
        std::size_t q = r;
        // Marks stand before their letter in the line, so q steps left over them. With a joining
        // letter at 4, a mark at 5 and the base letter at 6, q is 5 and the kashida goes between 4
        // and the mark.
        while (q > 0 && text::isMarkCode(static_cast<Byte>(line[q - 1])))
            --q;
        if (q > 0 && joinsRight(static_cast<Byte>(line[q - 1])))
            words.back().push_back(q);
    }
    if (words.back().empty())
        words.pop_back();
    std::reverse(words.begin(), words.end());
    return words;
}

ParagraphWrapper::ParagraphWrapper(WidthOf width, WrapWidths widths)
    : m_width(std::move(width)), m_widths(widths) {}

bool ParagraphWrapper::stretch(std::string& line) const {
    const auto places = kashidaPlaces(line);
    // One place per word, the first of its list; more kashidas go to the same places in turn, up to a cap.
    // The words take their turns in a golden-ratio order, so that a few kashidas spread over the whole line
    // instead of crowding its first words.
    std::vector<std::size_t> order(places.size());
    std::iota(order.begin(), order.end(), 0);
    // Five words get 0, 0.618, 0.236, 0.854 and 0.472, so their turns run 0, 2, 4, 1, 3.
    auto spread = [](std::size_t i) { return std::fmod(static_cast<double>(i) * 0.6180339887498949, 1.0); };
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return spread(a) < spread(b); });
    std::vector<std::size_t> chosen;
    for (std::size_t w : order)
        chosen.push_back(places[w].front());
    std::vector<int> added(chosen.size(), 0);
    double width = m_width(line);
    bool progress = true;
    // A line already wide enough is left as it is. A round that adds nothing ends the loop,
    // because every place is then at its cap or would pass the maximum.
    while (width < m_widths.stretchTo && progress) {
        progress = false;
        for (std::size_t i = 0; i < chosen.size() && width < m_widths.stretchTo; ++i) {
            if (added[i] >= kMaxKashidasPerPlace)
                continue;
            // The insertion is tried on a copy, so a rejected one leaves the line and the offsets
            // untouched.
            std::string longer = line;
            longer.insert(chosen[i], 1, static_cast<char>(text::code::kashida));
            const double w = m_width(longer);
            if (w > m_widths.max)
                continue;
            line = std::move(longer);
            width = w;
            ++added[i];
            progress = true;
            // Places at or after the insertion point (to its right) move by one byte.
            for (std::size_t k = 0; k < chosen.size(); ++k)
                if (k != i && chosen[k] >= chosen[i])
                    ++chosen[k];
        }
    }
    // False can also mean that the next kashida would pass the maximum width.
    return width >= m_widths.stretchTo;
}

std::vector<std::string> ParagraphWrapper::wrap(std::u32string_view paragraph) const {
    const std::vector<std::u32string> words = splitWords(paragraph);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < words.size()) {
        // A line takes at least one word, so start moves on in every round; an empty paragraph
        // gives no lines.
        std::size_t end = start + 1;
        std::string line = text::glyphsFromUnicode(words[start]);
        if (m_width(line) > m_widths.max)
            throw WrapError("a word is wider than a line: " + text::encodeUtf8(words[start]));
        while (end < words.size()) {
            // The whole run is converted again from Unicode, because a later word belongs at the
            // left of the display line and can't just be appended.
            std::string longer = text::glyphsFromUnicode(joinWords(words, start, end + 1));
            if (m_width(longer) > m_widths.max)
                break;
            line = std::move(longer);
            ++end;
        }
        // Words left over mean this is not the last line. Stretching waits until the words are
        // settled, so kashidas never take room from a word that would fit.
        if (end < words.size() && !stretch(line))
            throw WrapError("too few joins to stretch the line: " +
                            text::encodeUtf8(joinWords(words, start, end)));
        lines.push_back(std::move(line));
        start = end;
    }
    return lines;
}

}  // namespace zc::texts
