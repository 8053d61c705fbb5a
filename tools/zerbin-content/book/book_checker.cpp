/*
 * Walks the numbered files of a title directory and appends the defects it finds to the caller's
 * problem list instead of stopping at the first. The glossary is loaded before the texts, because
 * their marks are compared with its entry count. The texts then stay in the object: the marker,
 * page index, word and subject checks take page counts and lines from them, so checkTexts must run
 * before those four. A file that load cannot deliver gives one problem, and the check that needs
 * it is skipped.
 */
#include "book/book_checker.h"

#include <cctype>
#include <fstream>
#include <iterator>

#include "content/content_error.h"
#include "content/line_file.h"
#include "book/page_markers.h"
#include "book/term_markup.h"
#include "text/normalize.h"

namespace zc::book {
namespace {

constexpr int kSupplications = 84;

std::string fileName(int n) { return "Data/" + std::to_string(n) + ".dat"; }

// Keeps empty fields: "3//7" gives "3", "" and "7", and an empty string gives one empty field. The
// callers rely on this to report a gap or a blank line as a bad number.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at = s.find(sep); at != std::string::npos; at = s.find(sep, start)) {
        out.push_back(s.substr(start, at - start));
        start = at + 1;
    }
    out.push_back(s.substr(start));
    return out;
}

// A decimal number as the reader converts it: digits, an optional leading minus when allowed.
std::optional<long> decimal(const std::string& s, bool negative = false) {
    std::size_t i = negative && !s.empty() && s[0] == '-' ? 1 : 0;
    // Refuses an empty string, a lone minus and more than 9 digits. 999999999 still fits 32 bits,
    // so neither the sum below nor the callers' casts to int can overflow.
    if (i == s.size() || s.size() - i > 9) return std::nullopt;
    long v = 0;
    for (std::size_t k = i; k < s.size(); ++k) {
        if (!std::isdigit(static_cast<unsigned char>(s[k]))) return std::nullopt;
        v = v * 10 + (s[k] - '0');
    }
    return i ? -v : v;
}

}  // namespace

// The problem list is held by reference and must outlive the checker. The text slots start empty,
// which hasText and pages read as no text.
BookChecker::BookChecker(std::filesystem::path title, Problems& problems)
    : m_title(std::move(title)), m_problems(problems), m_texts(kSupplications) {}

void BookChecker::problem(int n, long line, const std::string& message) { m_problems.push_back({fileName(n), line, message}); }

std::optional<BookChecker::Lines> BookChecker::load(int n) {
    const std::string why = fileProblem(m_title / fileName(n));
    if (!why.empty()) {
        problem(n, 0, why);
        return std::nullopt;
    }
    try {
        return content::readLines(m_title / fileName(n));
    } catch (const content::ContentError& e) {
        problem(n, 0, e.what());
        return std::nullopt;
    }
}

// A page holds four text lines and the last may be shorter: 9 lines give (9 + 3) / 4 = 3 pages. A
// text that did not load counts as 0 pages. The index is not range-checked here, so a number read
// from a file must pass hasText first.
int BookChecker::pages(int doaa) const {
    const auto& t = m_texts[static_cast<std::size_t>(doaa)];
    return t ? static_cast<int>((t->size() + 3) / 4) : 0;
}

bool BookChecker::hasText(int doaa) const { return doaa >= 0 && doaa < kSupplications && m_texts[static_cast<std::size_t>(doaa)]; }

void BookChecker::run() {
    if (auto glossary = load(189)) {
        m_glossaryEntries = static_cast<long>(glossary->size());
        for (std::size_t i = 0; i < glossary->size(); ++i)
            if ((*glossary)[i].empty()) problem(189, static_cast<long>(i) + 1, "empty explanation");
    }
    checkTitles();
    checkTexts();
    checkMarkers();
    checkPageIndexes();
    checkWordIndex();
    checkSubjectIndex();
    checkTranslations();
}

void BookChecker::checkTitles() {
    const auto titles = load(184);
    if (!titles) return;
    if (titles->size() != kSupplications)
        problem(184, 0, std::to_string(titles->size()) + " titles instead of " + std::to_string(kSupplications));
    for (std::size_t n = 0; n < titles->size(); ++n) {
        // The caption drops the number suffix: 2 characters for 1..9, 3 for 10..83.
        const std::size_t suffix = n == 0 ? 0 : (n < 10 ? 2 : 3);
        // At least one character must remain once the suffix is dropped: title 5 needs 3
        // characters, title 12 needs 4.
        if ((*titles)[n].size() <= suffix) problem(184, static_cast<long>(n) + 1, "title too short for its number suffix");
    }
}

void BookChecker::checkTexts() {
    for (int n = 0; n < kSupplications; ++n) {
        // Stored even when loading failed: the empty slot tells the later checks that this
        // supplication has no text.
        m_texts[static_cast<std::size_t>(n)] = load(100 + n);
        const auto& text = m_texts[static_cast<std::size_t>(n)];
        if (!text) continue;
        if (text->empty()) problem(100 + n, 0, "no text lines");
        for (std::size_t i = 0; i < text->size(); ++i) {
            for (const TermToken& t : termTokens((*text)[i])) {
                const long line = static_cast<long>(i) + 1;
                if (!t.closed) {
                    problem(100 + n, line, "glossary mark without its closing '$'");
                    continue;
                }
                const auto entry = decimal(t.number);
                if (!entry) problem(100 + n, line, "glossary entry number '" + t.number + "' is not a number");
                else if (*entry < 1 || *entry > m_glossaryEntries)
                    problem(100 + n, line, "glossary entry " + t.number + " is not in " + fileName(189));
                if (t.term.empty()) problem(100 + n, line, "glossary mark without a term");
            }
        }
    }
}

void BookChecker::checkMarkers() {
    for (int n = 1; n < kSupplications; ++n) {
        const auto markers = load(300 + n);
        if (!markers || !hasText(n)) continue;
        const long count = static_cast<long>(markers->size()), expected = pages(n);
        if (count < expected) problem(300 + n, count + 1, "pages " + std::to_string(count + 1) + " to " + std::to_string(expected) + " have no marker");
        if (count > expected) problem(300 + n, expected + 1, "more markers than the text has pages");
        const int divisor = correctionDivisor(n);
        // Lets the first page start at time 0.
        long long previous = -1;
        for (long i = 0; i < count; ++i) {
            const auto t = parseMarker((*markers)[static_cast<std::size_t>(i)]);
            if (!t) {
                problem(300 + n, i + 1, "not a marker time HH:MM:SS.mmm");
                continue;
            }
            // The reader turns to a page only while the position lies strictly between its start and the next.
            const long long corrected = correctedTime(*t, divisor);
            if (corrected <= previous) problem(300 + n, i + 1, "page start does not come after the previous one");
            // Moves on even after a defect, so one bad time is reported once: of the corrected
            // times 0, 10, 5, 7 only the 5 is named.
            previous = corrected;
        }
    }
}

void BookChecker::checkPageIndexes() {
    // Position k pairs an index with the commentaries at (k + 3) * 100 + n: 399 with 400 to 483,
    // 490 with 500 to 583, 492 with 600 to 683.
    const int indexFiles[3] = {399, 490, 492};
    for (int k = 1; k <= 3; ++k) {
        const int file = indexFiles[k - 1];
        const auto index = load(file);
        if (!index) continue;
        if (index->size() != kSupplications)
            problem(file, 0, std::to_string(index->size()) + " lines instead of " + std::to_string(kSupplications));
        for (int n = 0; n < kSupplications && n < static_cast<int>(index->size()); ++n) {
            const long line = n + 1;
            // A missing commentary is no defect in itself; it matters only if a field below points
            // into it.
            const auto commentary = content::tryReadLines(m_title / fileName((k + 3) * 100 + n));
            const std::vector<std::string> fields = split((*index)[static_cast<std::size_t>(n)], '/');
            const int expected = pages(n);
            if (static_cast<int>(fields.size()) < expected)
                problem(file, line, "pages " + std::to_string(fields.size() + 1) + " to " + std::to_string(expected) + " have no field");
            else if (static_cast<int>(fields.size()) > expected)
                problem(file, line, "more fields than supplication " + std::to_string(n) + " has pages");
            for (std::size_t p = 0; p < fields.size(); ++p) {
                // A field above 0 is a commentary line counted from 1; 0 and negative numbers are
                // accepted as they are. The test for a positive start also guards the last branch,
                // which would otherwise read the size of an absent commentary.
                const auto start = decimal(fields[p], true);
                if (!start) {
                    problem(file, line, "page " + std::to_string(p + 1) + ": '" + fields[p] + "' is not a number");
                } else if (*start > 0 && !commentary) {
                    problem(file, line, "page " + std::to_string(p + 1) + " points into " + fileName((k + 3) * 100 + n) + ", which is missing");
                } else if (*start > 0 && *start > static_cast<long>(commentary->size())) {
                    problem(file, line, "page " + std::to_string(p + 1) + " starts at line " + fields[p] + " of " +
                                            fileName((k + 3) * 100 + n) + ", which has " + std::to_string(commentary->size()));
                }
            }
        }
    }
}

void BookChecker::checkWordIndex() {
    const auto words = load(185), links = load(186), hitDoaa = load(187), hitLine = load(188);
    if (!words || !links || !hitDoaa || !hitLine) return;
    if (links->size() != words->size()) problem(186, 0, "not one line per word of " + fileName(185));
    if (hitLine->size() != hitDoaa->size()) problem(188, 0, "not one line per occurrence of " + fileName(187));
    // Each occurrence once: where it leads, checked against the text files.
    std::vector<std::optional<std::pair<int, long>>> places(hitDoaa->size());
    // Slots that fail a test stay empty and are passed over when the words are followed, so a bad
    // occurrence is reported here once and not again for the words that use it.
    for (std::size_t c = 0; c < hitDoaa->size(); ++c) {
        const auto d = decimal((*hitDoaa)[c]);
        if (!d || !hasText(static_cast<int>(*d))) {
            problem(187, static_cast<long>(c) + 1, "'" + (*hitDoaa)[c] + "' is not a supplication with a text");
            continue;
        }
        if (c >= hitLine->size()) continue;
        const auto l = decimal((*hitLine)[c]);
        const auto& text = *m_texts[static_cast<std::size_t>(*d)];
        if (!l || *l < 1 || *l > static_cast<long>(text.size())) {
            problem(188, static_cast<long>(c) + 1, "'" + (*hitLine)[c] + "' is not a line of " + fileName(100 + static_cast<int>(*d)));
            continue;
        }
        places[c] = std::make_pair(static_cast<int>(*d), *l);
    }
    // Filled per supplication on first use, so a text is normalised once however many occurrences
    // lead to it.
    std::vector<std::vector<std::string>> normalised(kSupplications);
    for (std::size_t w = 0; w < words->size() && w < links->size(); ++w) {
        const std::string& l = (*links)[w];
        const long line = static_cast<long>(w) + 1;
        if ((*words)[w].empty()) problem(185, line, "empty word");
        if (l.size() % 6) problem(186, line, "length " + std::to_string(l.size()) + " is not a whole number of 6-character fields");
        if (l.size() < 6) problem(186, line, "the word has no places");
        const std::string word = text::normalizeForMatch((*words)[w]);
        for (std::size_t f = 0; f + 6 <= l.size(); f += 6) {
            const auto c = decimal(l.substr(f + 1, 5));
            if (!c) {
                problem(186, line, "field " + std::to_string(f / 6 + 1) + ": '" + l.substr(f + 1, 5) + "' is not an occurrence number");
                continue;
            }
            if (*c >= static_cast<long>(places.size())) {
                problem(186, line, "occurrence " + std::to_string(*c) + " is past the end of " + fileName(187));
                continue;
            }
            if (!places[static_cast<std::size_t>(*c)]) continue;  // reported at 187 / 188
            const auto [d, at] = *places[static_cast<std::size_t>(*c)];
            auto& cache = normalised[static_cast<std::size_t>(d)];
            const auto& text = *m_texts[static_cast<std::size_t>(d)];
            // An empty cache can only mean not yet filled, because a place is kept only when its
            // text has the line it names.
            if (cache.empty())
                for (const auto& t : text) cache.push_back(text::normalizeForMatch(Mostalahat(t)));
            // Word and line went through the same normalisation, and find also accepts the word as
            // part of a longer one.
            if (!word.empty() && cache[static_cast<std::size_t>(at - 1)].find(word) == std::string::npos)
                problem(186, line, "occurrence " + std::to_string(*c) + ": the word is not on line " + std::to_string(at) + " of " +
                                       fileName(100 + d));
        }
    }
}

void BookChecker::checkSubjectIndex() {
    const auto subjects = load(190), links = load(191), names = load(192), hits = load(193);
    if (!subjects || !links || !names || !hits) return;
    if (links->size() != subjects->size()) problem(191, 0, "not one line per subject of " + fileName(190));
    if (hits->size() != names->size()) problem(193, 0, "not one line per sub-subject of " + fileName(192));
    for (std::size_t s = 0; s < links->size(); ++s) {
        // The numbers count from 1 into the sub-subject names. A blank line splits into one empty
        // field and is reported, so a subject needs at least one link.
        for (const std::string& f : split((*links)[s], '/')) {
            const auto sub = decimal(f);
            if (!sub || *sub < 1 || *sub > static_cast<long>(names->size()))
                problem(191, static_cast<long>(s) + 1, "'" + f + "' is not a sub-subject of " + fileName(192));
        }
    }
    for (std::size_t s = 0; s < hits->size(); ++s) {
        // Places are joined by '-' and written supplication/page: "12/3-40/1" means page 3 of
        // supplication 12 and page 1 of supplication 40.
        for (const std::string& place : split((*hits)[s], '-')) {
            const auto parts = split(place, '/');
            const auto d = parts.size() == 2 ? decimal(parts[0]) : std::nullopt;
            const auto p = parts.size() == 2 ? decimal(parts[1]) : std::nullopt;
            // In the next test hasText has to stand before pages, which indexes the texts without
            // checking the range.
            if (!d || !p)
                problem(193, static_cast<long>(s) + 1, "'" + place + "' is not a place d/p");
            else if (!hasText(static_cast<int>(*d)) || *p < 1 || *p > pages(static_cast<int>(*d)))
                problem(193, static_cast<long>(s) + 1, "place " + place + ": no such page");
        }
    }
}

void BookChecker::checkTranslations() {
    for (int n = 0; n < kSupplications; ++n) {
        // The skip below depends on the exact word "missing" from fileProblem; with another
        // wording, absent translations would be reported.
        const std::string why = fileProblem(m_title / fileName(700 + n));
        if (why == "missing") continue;  // a translation may be missing
        if (!why.empty()) {
            problem(700 + n, 0, why);
            continue;
        }
        std::string data;
        try {
            data = content::readFileBytes(m_title / fileName(700 + n));
        } catch (const content::ContentError& e) {
            problem(700 + n, 0, e.what());
            continue;
        }
        long line = 1;
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (data[i] == '\n') {
                // The test for i == 0 keeps data[i - 1] inside the string. A last line without a
                // line feed is not reported.
                if (i == 0 || data[i - 1] != '\r') problem(700 + n, line, "line not ended by carriage return and line feed");
                ++line;
            } else if (data[i] == '\0') {
                problem(700 + n, line, "not plain text");
                break;
            }
        }
    }
}

}  // namespace zc::book
