/*
 * Writes glossary markup into stored lines and takes it out again. markedLine() builds the marked
 * form. Mostalahat() and termTokens() mirror a line into reading order, where a term runs from its
 * '$' to the next space, and clean each such token with DelMos(), the one to get the plain line,
 * the other to list the terms.
 */
#include "book/term_markup.h"

#include "text/export.h"
#include "text/normalize.h"

namespace zc::book {

text::Glyphs markedLine(const LaidLine& line, const std::vector<TermSpan>& terms) {
    auto spanOf = [&](std::size_t i) -> const TermSpan* {
        for (const auto& t : terms)
            if (i >= t.first && i < t.first + t.count) return &t;
        return nullptr;
    };
    text::Glyphs out;
    for (std::size_t k = line.words.size(); k-- > 0;) {
        out += line.words[k].glyphs;
        const TermSpan* span = spanOf(k);
        // Words A B C with entry 12 on B C give "C#B$12$ A": the number follows the term's first
        // word, which this backward walk meets last.
        if (span && k == span->first) out += "$" + std::to_string(span->entry) + "$";
        if (k > 0) out.push_back(span && span == spanOf(k - 1) ? '#' : ' ');
    }
    return out;
}

std::string DelMos(std::string_view token) {
    std::string s(token);
    for (char& c : s)
        if (c == '#') c = ' ';
    for (std::size_t open = s.find('$'); open != std::string::npos; open = s.find('$')) {
        const std::size_t close = s.find('$', open + 1);
        // Each round removes at least one '$', so the loop ends.
        s.erase(open, close == std::string::npos ? 1 : close - open + 1);
    }
    return s;
}

std::string Mostalahat(std::string_view line) {
    if (line.find('$') == std::string_view::npos) return std::string(line);
    // The added space closes a term at the end of the line; pop_back() below takes it off again.
    std::string data = text::TextMirror(line) + " ";
    for (std::size_t f = data.find('$'); f != std::string::npos; f = data.find('$')) {
        const std::size_t space = data.find(' ', f);
        const std::size_t end = space == std::string::npos ? data.size() : space + 1;
        data.replace(f, end - f, DelMos(std::string_view(data).substr(f, end - f)));
    }
    data.pop_back();
    return text::TextMirror(data);
}

std::vector<TermToken> termTokens(std::string_view line) {
    std::vector<TermToken> tokens;
    std::string data = text::TextMirror(line) + " ";
    for (std::size_t f = data.find('$'); f != std::string::npos; f = data.find('$')) {
        const std::size_t space = data.find(' ', f);
        const std::size_t end = space == std::string::npos ? data.size() : space + 1;
        const std::string token = data.substr(f, end - f);
        TermToken t;
        const std::size_t close = token.find('$', 1);
        t.closed = close != std::string::npos;
        // Mirroring the line turned the digits round, so the number is mirrored back. Without a
        // second '$' it stays empty and the digits remain in the term.
        if (t.closed) t.number = text::TextMirror(token.substr(1, close - 1));
        t.term = std::string(text::Trim(text::TextMirror(DelMos(token))));
        tokens.push_back(std::move(t));
        data.replace(f, end - f, DelMos(token));
    }
    return tokens;
}

}  // namespace zc::book
