/*
 * Turns the book's index records into numbers and places, and builds and reads back the entries
 * shown from them. The list readers cut a line with split, pass the pieces to parseNumber and drop
 * what it refuses, so a bad field costs only itself. An entry of subjectPlaceEntry carries its
 * supplication number before '#', and splitPlaceEntry takes it off again. The functions keep no
 * state between calls.
 */
#include "book/book_index.h"

#include <algorithm>
#include <charconv>

#include "text/glyph_table.h"

namespace book {

namespace {

// The pieces are views into s, so its text must outlive them. Empty pieces are kept ("3//5" gives
// "3", "" and "5", an empty line gives one empty piece), which GetSharhLinesNumber needs to count
// positions.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

// Without the unsigned cast, bytes above 127 would be negative where char is signed, and be
// trimmed as blanks.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<int> parseNumber(std::string_view field) {
    field = trimmed(field);
    if (field.empty()) return std::nullopt;
    int value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    // from_chars stops at the first character that is no digit, so "12a" is caught by ptr and a
    // number too large for int by ec.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string titleCaption(std::string_view titleLine, int doaa) {
    const std::size_t drop = doaa == 0 ? 0 : doaa <= 9 ? 2 : 3;
    // A line shorter than its suffix gives an empty caption; the unsigned subtraction would
    // otherwise wrap round.
    return std::string(titleLine.substr(0, titleLine.size() >= drop ? titleLine.size() - drop : 0));
}

// Rounds up: 9 lines give 12 / 4 = 3 pages, 8 give 2, none give 0.
int pageCount(int lines) { return (lines + 3) / 4; }

// Ten pages make 14 * 10 + 4 = 144, the limit, so a longer list keeps the height of ten rows.
int pagesListHeight(int pages) { return pages > 9 ? 144 : 14 * pages + 4; }

int GetSharhLinesNumber(std::string_view indexLine, int n) {
    if (n < 1) return 0;
    const auto fields = split(indexLine, '/');
    if (static_cast<std::size_t>(n) > fields.size()) return 0;
    return parseNumber(fields[static_cast<std::size_t>(n - 1)]).value_or(0);
}

std::vector<int> subSubjectNumbers(std::string_view linkLine) {
    std::vector<int> out;
    for (std::string_view f : split(linkLine, '/'))
        if (auto v = parseNumber(f); v && *v >= 1) out.push_back(*v);
    return out;
}

std::vector<Place> subjectPlaces(std::string_view hitsLine) {
    std::vector<Place> out;
    for (std::string_view place : split(hitsLine, '-')) {
        const auto parts = split(place, '/');
        if (parts.size() != 2) continue;
        const auto d = parseNumber(parts[0]), p = parseNumber(parts[1]);
        if (d && p && *d >= 0 && *p >= 1) out.push_back({*d, *p});
    }
    return out;
}

std::vector<int> occurrenceNumbers(std::string_view linksLine) {
    std::vector<int> out;
    // Field k starts at byte 6k and its digits at 6k + 1. An incomplete field at the end is left
    // out: 13 bytes give two fields.
    for (std::size_t k = 0; (k + 1) * 6 <= linksLine.size(); ++k)
        if (auto v = parseNumber(linksLine.substr(k * 6 + 1, 5)); v && *v >= 0) out.push_back(*v);
    return out;
}

std::string subSubjectEntry(int number, std::string_view name) {
    std::string digits = std::to_string(number);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return digits + std::string(name);
}

std::string subjectPlaceEntry(const Place& p, std::string_view title) {
    return std::to_string(p.doaa) + "#" + std::to_string(p.page) + text::pageCaption() + " / " + std::string(title);
}

std::string wordPlaceEntry(int line, std::string_view title) {
    return std::to_string(pageOfLine(line) + 1) + text::pageCaption() + " / " + std::string(title);
}

bool splitPlaceEntry(std::string_view entry, int& doaa, std::string& shown) {
    // Both outputs keep their old values when the result is false.
    const std::size_t hash = entry.find('#');
    if (hash == std::string_view::npos) return false;
    const auto d = parseNumber(entry.substr(0, hash));
    if (!d) return false;
    doaa = *d;
    shown = std::string(entry.substr(hash + 1));
    return true;
}

int leadingNumber(std::string_view caption) {
    // Without a space find gives npos and the whole caption is parsed.
    return parseNumber(caption.substr(0, caption.find(' '))).value_or(0);
}

}  // namespace book
