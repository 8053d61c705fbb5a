/*
 * Finds the next run of words that passes a glyph or an English comparison. scanNext prepares the
 * query once, splits lines with lineWords, joins words into a window at each start and hands it to
 * matchesPrepared; windowMatches puts a single window through the same test. The caller passes the
 * same cursor again to go on after a hit. visualPrefixLength then turns the hit's reading-order
 * offset into a distance from the left of the stored line.
 */
#include "readers/search_scan.h"

#include <algorithm>
#include <cctype>

#include "text/export.h"

namespace readers {

namespace {

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, which a plain char above 127 can be, hence
    // the unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string joinWords(const std::vector<std::string>& words, std::size_t from, std::size_t count) {
    std::string out;
    // The second bound lets count reach past the last word; the words there are joined.
    for (std::size_t i = from; i < from + count && i < words.size(); ++i) {
        if (i > from) out += ' ';
        out += words[i];
    }
    return out;
}

// The query in its compared form (normalised glyphs or trimmed English).
struct PreparedQuery {
    std::string normal;  // glyph: normalised; English: trimmed
    std::string lower;   // English: lower-cased trimmed
    int words = 1;
};

PreparedQuery prepare(const ScanQuery& q) {
    PreparedQuery p;
    p.words = queryWordCount(q.text);
    if (q.script == ScanScript::Glyph) {
        p.normal = text::normalizeForMatch(q.text, q.alef);
    } else {
        p.normal = std::string(text::Trim(q.text));
        p.lower = lowerAscii(p.normal);
    }
    return p;
}

bool matchesPrepared(std::string_view window, const ScanQuery& q, const PreparedQuery& p) {
    if (q.script == ScanScript::Glyph) {
        if (p.normal.empty()) return false;
        // The window arrives in reading order and is mirrored back to display order, the order of
        // the query.
        const std::string w = text::normalizeForMatch(text::TextMirror(window), q.alef);
        if (q.mode == MatchMode::Exact) return w == p.normal;
        return w.find(p.normal) != std::string::npos;
    }
    if (p.normal.empty()) return false;
    const std::string_view trimmed = text::Trim(window);
    if (lowerAscii(trimmed).find(p.lower) == std::string::npos) return false;
    return q.mode == MatchMode::Similar || trimmed == p.normal;
}

}  // namespace

int queryWordCount(std::string_view query) {
    const std::string_view t = text::Trim(query);
    // This must count as lineWords splits: two words with two spaces between them give 3, the
    // empty word included. An empty query gives 1.
    return 1 + static_cast<int>(std::count(t.begin(), t.end(), ' '));
}

bool windowMatches(std::string_view window, const ScanQuery& query) {
    return matchesPrepared(window, query, prepare(query));
}

std::vector<std::string> lineWords(std::string_view line, ScanScript script) {
    const std::string reading = script == ScanScript::Glyph ? text::TextMirror(line) : std::string(line);
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t sp = reading.find(' ', start);
        if (sp == std::string::npos) {
            words.push_back(reading.substr(start));
            break;
        }
        words.push_back(reading.substr(start, sp - start));
        start = sp + 1;
    }
    return words;
}

std::optional<ScanHit> scanNext(const std::vector<std::string>& lines, const ScanQuery& query, ScanCursor& cursor) {
    const PreparedQuery prepared = prepare(query);
    const auto n = static_cast<std::size_t>(prepared.words);
    std::vector<std::string> words;
    std::vector<std::string> next;
    // The number of the line held split in `next`, or -1 for none. A line split early for a spill
    // is taken over by the swap instead of being split again.
    int nextLine = -1;
    for (int k = std::max(cursor.line, 0); k < static_cast<int>(lines.size()); ++k) {
        if (nextLine == k) {
            words.swap(next);
        } else {
            words = lineWords(lines[k], query.script);
        }
        next.clear();
        nextLine = -1;
        // The cursor's word counts only on the line where the scan resumes; later lines start at
        // word 0.
        const std::size_t first = k == cursor.line ? static_cast<std::size_t>(std::max(cursor.word, 0)) : 0;
        for (std::size_t j = first; j < words.size(); ++j) {
            // With n = 3 and j = 3 on a line of 5 words, onLine is 2 and one word must come from
            // line k + 1.
            const std::size_t onLine = std::min(n, words.size() - j);
            std::string window = joinWords(words, j, onLine);
            bool complete = onLine == n;
            const bool spills = !complete && k + 1 < static_cast<int>(lines.size());
            if (spills) {
                if (nextLine != k + 1) {
                    next = lineWords(lines[k + 1], query.script);
                    nextLine = k + 1;
                }
                const std::size_t more = std::min(n - onLine, next.size());
                window += ' ';
                window += joinWords(next, 0, more);
                complete = onLine + more == n;
            }
            if (!complete || !matchesPrepared(window, query, prepared)) continue;
            ScanHit hit;
            hit.line = k;
            hit.word = static_cast<int>(j);
            int offset = 0;
            // Each earlier word adds its length and one space: "ab" and "cde" before the hit give
            // 3 + 4 = 7.
            for (std::size_t i = 0; i < j; ++i) offset += static_cast<int>(words[i].size()) + 1;
            hit.offset = offset;
            hit.hit = std::string(text::Trim(window));
            hit.firstPart = std::string(text::Trim(joinWords(words, j, onLine)));
            hit.spills = spills;
            // The word may now equal the line's word count; the next call then tests nothing on
            // this line and moves to the following one.
            cursor = {k, static_cast<int>(j) + 1};
            return hit;
        }
    }
    cursor = {};
    return std::nullopt;
}

int visualPrefixLength(std::string_view storedLine, const ScanHit& hit) {
    // Mirroring makes the offset a distance from the right end: 20 stored characters, offset 7 and
    // a first part of 5 leave 20 - 7 - 5 = 8 on the left.
    const int len = static_cast<int>(storedLine.size()) - hit.offset - static_cast<int>(hit.firstPart.size());
    return std::max(len, 0);
}

}  // namespace readers
