#include "book/glossary_terms.h"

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
    std::string data = text::TextMirror(line) + " ";
    for (std::size_t at = data.find('$'); at != std::string::npos; at = data.find('$')) {
        const std::size_t end = tokenEnd(data, at);
        data.replace(at, end - at, DelMos(std::string_view(data).substr(at, end - at)));
    }
    data.pop_back();
    return text::TextMirror(data);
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

std::vector<TermOverlay> placeTerms(std::string_view storedLine, int right,
                                    const std::function<int(std::string_view)>& width) {
    std::vector<TermOverlay> out;
    if (storedLine.find('$') == std::string_view::npos) return out;
    const int space = width(" ");
    // Reading order with a closing space; terms already placed are cleaned, so later widths are measured on
    // the text as shown.
    std::string data = text::TextMirror(storedLine) + " ";
    for (std::size_t at = data.find('$'); at != std::string::npos; at = data.find('$')) {
        const std::size_t end = tokenEnd(data, at);
        const std::string token = data.substr(at, end - at);
        const std::string term = text::TextMirror(text::Trim(DelMos(token)));
        // What stands right of the term on the row: the label's leading space and the cleaned text before it.
        const int before = space + width(text::TextMirror(std::string_view(data).substr(0, at)));
        const int w = width(term);
        TermOverlay o;
        o.left = right - before - w - space;
        o.width = w + 2 * space;
        if (o.width < w + 10) o.width = w + 10;
        o.caption = " " + term + " ";
        o.token = token;
        out.push_back(std::move(o));
        data.replace(at, end - at, DelMos(token));
    }
    return out;
}

}  // namespace book
