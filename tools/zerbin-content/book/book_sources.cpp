/*
 * Turns the authored text files into the in-memory sources of the book and throws a runtime_error
 * at the first defect. readRecords cuts a file into trimmed fields and remembers where each record
 * stood, so that fail can name file and line; the loaders then check the fields and store them.
 * The bank has to be loaded before the titles, whose theme numbers are checked against its
 * sub-subjects. Within the bank, order carries the structure: a record belongs to the last subject
 * or sub-subject above it.
 */
#include "book/book_sources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "book/arabic_words.h"

namespace zc::book {
namespace {

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

struct Record {
    std::vector<std::string> fields;
    std::string where;  // file:line, for errors
};

// Blank and comment lines are skipped but still counted, so the reported line matches the file. A
// kept record has at least one field, which lets the loaders read fields[0] at once. An empty
// field in the middle is kept, but one after a final '|' is lost: "a||b" gives three fields,
// "a|b|" gives two.
std::vector<Record> readRecords(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<Record> records;
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        Record r;
        r.where = file.filename().string() + ":" + std::to_string(n);
        std::stringstream ss(t);
        std::string field;
        while (std::getline(ss, field, '|')) r.fields.push_back(trim(field));
        records.push_back(std::move(r));
    }
    return records;
}

[[noreturn]] void fail(const Record& r, const std::string& what) {
    throw std::runtime_error("content/book/" + r.where + ": " + what);
}

void expect(const Record& r, std::size_t n) {
    if (r.fields.size() != n) fail(r, "expected " + std::to_string(n) + " fields");
    for (const auto& f : r.fields)
        if (f.empty()) fail(r, "empty field");
}

int number(const Record& r, std::size_t i) {
    try {
        std::size_t used = 0;
        const int v = std::stoi(r.fields[i], &used);
        // stoi stops at the first character it cannot use, so "12x" would pass as 12 without this
        // test. The throw lands in the handler below, as does a number too large for int.
        if (used != r.fields[i].size()) throw std::invalid_argument("");
        return v;
    } catch (const std::exception&) {
        fail(r, "field " + std::to_string(i + 1) + " is not a number");
    }
}

void loadBank(BookSources& s, const std::filesystem::path& file) {
    for (const Record& r : readRecords(file)) {
        const std::string& kind = r.fields[0];
        if (kind == "subject") {
            expect(r, 3);
            s.subjects.push_back({r.fields[1], r.fields[2], {}});
        } else if (kind == "sub") {
            // Any count other than 3 or 4 is measured against 3 and refused.
            expect(r, r.fields.size() == 4 ? 4 : 3);
            if (s.subjects.empty()) fail(r, "sub-subject before any subject");
            if (r.fields.size() == 4 && r.fields[3] != "occasion") fail(r, "the fourth field can only be 'occasion'");
            SubSubject sub;
            sub.arabic = r.fields[1];
            sub.english = r.fields[2];
            sub.occasion = r.fields.size() == 4;
            sub.subject = static_cast<int>(s.subjects.size()) - 1;
            // Has to come before the push_back below: the current size is the index the new
            // sub-subject is about to get.
            s.subjects.back().subs.push_back(static_cast<int>(s.subs.size()));
            s.subs.push_back(std::move(sub));
        } else if (kind == "core") {
            expect(r, 5);
            if (s.subs.empty()) fail(r, "phrase before any sub-subject");
            const std::string& flags = r.fields[1];
            // expect refuses an empty field, so a phrase that takes neither a vocative nor a tail
            // still needs some other character here, such as '-'.
            Core c{r.fields[2], r.fields[3], r.fields[4], flags.find('v') != std::string::npos,
                   flags.find('t') != std::string::npos};
            s.subs.back().cores.push_back(std::move(c));
        } else if (kind == "lesson") {
            expect(r, 2);
            if (s.subs.empty()) fail(r, "lesson before any sub-subject");
            s.subs.back().lessons.push_back(r.fields[1]);
        } else {
            fail(r, "unknown record '" + kind + "'");
        }
    }
    // Can only be tested once the whole bank is read. The commentary writer picks a lesson by a
    // remainder of the list size, so an empty list would mean a division by zero.
    for (const auto& sub : s.subs)
        if (sub.cores.empty() || sub.lessons.empty())
            throw std::runtime_error("content/book/bank.txt: sub-subject without phrases or lessons");
}

void loadFrames(BookSources& s, const std::filesystem::path& file) {
    for (const Record& r : readRecords(file)) {
        expect(r, 3);
        const Frame f{r.fields[1], r.fields[2]};
        const std::string& kind = r.fields[0];
        if (kind == "vocative") s.vocatives.push_back(f);
        else if (kind == "tail") s.tails.push_back(f);
        else if (kind == "opening") s.openings.push_back(f);
        else if (kind == "closing") s.closings.push_back(f);
        else if (kind == "quote-lead") s.quoteLead = f;
        else if (kind == "quote-more") s.quoteMore = f;
        else fail(r, "unknown record '" + kind + "'");
    }
    if (s.vocatives.empty() || s.tails.empty() || s.openings.empty() || s.closings.empty() ||
        s.quoteLead.arabic.empty() || s.quoteMore.arabic.empty())
        throw std::runtime_error("content/book/frames.txt: a kind of frame is missing");
}

void loadTitles(BookSources& s, const std::filesystem::path& file) {
    for (const Record& r : readRecords(file)) {
        expect(r, 5);
        // The file counts sub-subjects from 1 through the whole bank, regardless of subject: 3
        // becomes index 2.
        Title t{number(r, 0), number(r, 1), number(r, 2) - 1, r.fields[3], r.fields[4]};
        // Keeps a title's number equal to its position in the vector.
        if (t.number != static_cast<int>(s.titles.size())) fail(r, "titles must be numbered 0, 1, 2, ... in order");
        if (t.sub < 0 || t.sub >= static_cast<int>(s.subs.size())) fail(r, "no such sub-subject");
        if (t.number > 0 && t.lines < 3) fail(r, "a supplication needs at least 3 lines");
        s.titles.push_back(std::move(t));
    }
    if (s.titles.size() != 84) throw std::runtime_error("content/book/titles.txt: 84 titles expected");
}

}  // namespace

BookSources BookSources::load(const std::filesystem::path& dir) {
    BookSources s;
    loadBank(s, dir / "bank.txt");
    loadFrames(s, dir / "frames.txt");
    loadTitles(s, dir / "titles.txt");
    for (const Record& r : readRecords(dir / "intro.txt")) {
        expect(r, 2);
        s.intro.push_back({r.fields[0], r.fields[1]});
    }
    for (const Record& r : readRecords(dir / "glossary.txt")) {
        expect(r, 2);
        s.glossary.push_back({r.fields[0], r.fields[1]});
    }
    for (const Record& r : readRecords(dir / "lexicon.txt")) {
        expect(r, 2);
        s.lexicon.push_back({r.fields[0], r.fields[1]});
    }
    // No field count is expected here: a line may hold several fields and a field several words,
    // and each word becomes its own entry without marks.
    for (const Record& r : readRecords(dir / "stopwords.txt"))
        for (const auto& f : r.fields)
            for (const auto& w : splitWords(f)) s.stopwords.push_back(stripMarks(w));
    return s;
}

}  // namespace zc::book
