#include "book/glossary_terms.h"

#include <cmath>

#include "book/book_index.h"
#include "text/export.h"
#include "text/normalize.h"

namespace book {

std::string DelMos(std::string_view token) {
    std::string s(token);
    for (char& c : s)
        if (c == '#') c = ' ';
    for (std::size_t at = s.find('$'); at != std::string::npos; at = s.find('$', at)) {
        const std::size_t close = s.find('$', at + 1);
        s.erase(at, close == std::string::npos ? 1 : close - at + 1);
    }
    return s;
}

namespace {

// The token that starts at `at` runs up to and including the next space (the reading-order text always ends
// in one, appended by the callers).
std::size_t tokenEnd(const std::string& data, std::size_t at) {
    const std::size_t space = data.find(' ', at);
    return space == std::string::npos ? data.size() : space + 1;
}

}  // namespace

std::string Mostalahat(std::string_view line) {
    if (line.find('$') == std::string_view::npos) return std::string(line);
    // One pass: the text between tokens as it is, each token cleaned (linear in the line, however many terms).
    const std::string data = text::TextMirror(line) + " ";
    std::string cleaned;
    cleaned.reserve(data.size());
    std::size_t from = 0;
    for (std::size_t at = data.find('$'); at != std::string::npos; at = data.find('$', from)) {
        const std::size_t end = tokenEnd(data, at);
        cleaned.append(data, from, at - from);
        cleaned += DelMos(std::string_view(data).substr(at, end - at));
        from = end;
    }
    cleaned.append(data, from, std::string::npos);
    cleaned.pop_back();
    return text::TextMirror(cleaned);
}

std::string GetNumMos(std::string_view token) {
    const std::string_view t = text::Trim(token);
    const std::size_t first = t.find('$');
    if (first == std::string_view::npos) return {};
    const std::size_t second = t.find('$', first + 1);
    const std::string_view digits =
        t.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
    return text::TextMirror(digits);
}

std::optional<std::string> MosHint(std::string_view token, const std::vector<std::string>& mosTexts) {
    const auto n = parseNumber(GetNumMos(token));
    if (!n || *n < 1 || static_cast<std::size_t>(*n) > mosTexts.size()) return std::nullopt;
    return mosTexts[static_cast<std::size_t>(*n - 1)];
}

std::vector<TermOverlay> placeTerms(std::string_view storedLine, int right, const TextWidth& width) {
    std::vector<TermOverlay> out;
    if (storedLine.find('$') == std::string_view::npos) return out;
    const double space = width(" ");
    // One pass over the line in reading order (with a closing space). The text right of a term on the row is
    // the cleaned text before it; its width is kept as a running sum, each piece measured once, so the layout
    // costs time in proportion to the line and not to the line times its terms. Glyph advances add up (one
    // glyph per byte, no kerning), so the sum is the width of the whole prefix.
    const std::string data = text::TextMirror(storedLine) + " ";
    double before = 0;  // the cleaned text before `from`
    std::size_t from = 0;
    for (std::size_t at = data.find('$'); at != std::string::npos; at = data.find('$', from)) {
        before += width(text::TextMirror(std::string_view(data).substr(from, at - from)));
        const std::size_t end = tokenEnd(data, at);
        const std::string token = data.substr(at, end - at);
        const std::string cleaned = DelMos(token);
        const std::string term = text::TextMirror(text::Trim(cleaned));
        const int w = static_cast<int>(std::lround(width(term)));
        // What stands right of the term on the row: the label's leading space and the cleaned text before it.
        const int s = static_cast<int>(std::lround(space));
        const int offset = s + static_cast<int>(std::lround(before));
        TermOverlay o;
        o.left = right - offset - w - s;
        o.width = w + 2 * s;
        if (o.width < w + 10) o.width = w + 10;
        o.caption = " " + term + " ";
        o.token = token;
        out.push_back(std::move(o));
        before += width(text::TextMirror(cleaned));
        from = end;
    }
    return out;
}

}  // namespace book
