#include "readers/english_wrap.h"

#include <unordered_map>

namespace readers {

namespace {

// Widths of the words of a wrap, each measured once (the words of a text repeat).
class WordWidths {
public:
    explicit WordWidths(const std::function<int(std::string_view)>& width) : m_width(width) {}
    int operator()(std::string_view word) {
        const auto it = m_known.find(word);
        if (it != m_known.end()) return it->second;
        const int w = m_width(word);
        m_known.emplace(std::string(word), w);
        return w;
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    const std::function<int(std::string_view)>& m_width;
    std::unordered_map<std::string, int, Hash, std::equal_to<>> m_known;
};

void wrapParagraph(std::string_view p, int maxWidth, const std::function<int(std::string_view)>& width,
                   WordWidths& words, std::vector<std::string>& out) {
    std::string line;
    // The line's width: measured whole, or that plus the words added since, each measured alone (`added`
    // pieces, each off by under a pixel of rounding). A word is taken or left on that sum when it clears the
    // row by more than the pieces could be off; only near the row's end is the whole line measured, so each
    // row costs about its own length (measuring the line again for every word cost the row's length per word).
    int lineWidth = 0, added = 0;
    const int space = width(" ");
    std::size_t i = 0;
    auto flush = [&] {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out.push_back(line);
        line.clear();
        lineWidth = 0, added = 0;
    };
    while (i < p.size()) {
        const std::size_t space_at = p.find(' ', i);
        const std::size_t end = space_at == std::string_view::npos ? p.size() : space_at;
        std::string_view word = p.substr(i, end - i);
        if (word.empty() && !line.empty()) {  // a run of spaces breaks once
            i = end + 1;
            continue;
        }
        const std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        bool fits;
        int candidateWidth = 0;
        if (line.empty()) {
            candidateWidth = words(word);
            fits = candidateWidth <= maxWidth;
        } else {
            const int estimate = lineWidth + space + words(word);
            const int slack = added + 2;
            if (estimate + slack <= maxWidth) {
                fits = true, candidateWidth = estimate, ++added;
            } else if (estimate - slack > maxWidth) {
                fits = false;
            } else {
                candidateWidth = width(candidate);
                fits = candidateWidth <= maxWidth;
                if (fits) added = 0;
            }
        }
        if (fits) {
            line = candidate;
            lineWidth = candidateWidth;
        } else {
            if (!line.empty()) flush();
            // A word that does not fit a line of its own is cut where the line is full. Only prefixes up to one
            // character past the row are measured: a damaged file's endless word must not cost its length squared.
            while (!word.empty()) {
                std::size_t n = 1;
                while (n < word.size() && width(word.substr(0, n + 1)) <= maxWidth) ++n;
                if (n == word.size() && (n > 1 || width(word) <= maxWidth)) break;
                out.emplace_back(word.substr(0, n));
                word.remove_prefix(n);
            }
            line = std::string(word);
            lineWidth = line.empty() ? 0 : words(line);
            added = 0;
        }
        i = end == p.size() ? end : end + 1;
    }
    flush();
}

}  // namespace

std::vector<std::string> wrapEnglish(const std::vector<std::string>& paragraphs, int maxWidth,
                                     const std::function<int(std::string_view)>& width) {
    std::vector<std::string> out;
    WordWidths words(width);
    for (const std::string& p : paragraphs) {
        std::string_view s = p;
        while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.remove_suffix(1);
        wrapParagraph(s, maxWidth, width, words, out);
    }
    return out;
}

}  // namespace readers
