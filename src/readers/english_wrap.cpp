#include "readers/english_wrap.h"

namespace readers {

namespace {

void wrapParagraph(std::string_view p, int maxWidth, const std::function<int(std::string_view)>& width,
                   std::vector<std::string>& out) {
    std::string line;
    std::size_t i = 0;
    auto flush = [&] {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out.push_back(line);
        line.clear();
    };
    while (i < p.size()) {
        const std::size_t space = p.find(' ', i);
        const std::size_t end = space == std::string_view::npos ? p.size() : space;
        std::string_view word = p.substr(i, end - i);
        if (word.empty() && !line.empty()) {  // a run of spaces breaks once
            i = end + 1;
            continue;
        }
        const std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (width(candidate) <= maxWidth) {
            line = candidate;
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
        }
        i = end == p.size() ? end : end + 1;
    }
    flush();
}

}  // namespace

std::vector<std::string> wrapEnglish(const std::vector<std::string>& paragraphs, int maxWidth,
                                     const std::function<int(std::string_view)>& width) {
    std::vector<std::string> out;
    for (const std::string& p : paragraphs) {
        std::string_view s = p;
        while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.remove_suffix(1);
        wrapParagraph(s, maxWidth, width, out);
    }
    return out;
}

}  // namespace readers
