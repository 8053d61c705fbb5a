/*
 * Turns a text file into an ordered list of keyword and value records, and parses single values
 * when asked. The constructor does all the reading, so a bad file fails before any record is
 * handed out; the parsing methods then work on a record the caller passes back. Each record keeps
 * its line number, which lets an error found much later still point at its place.
 */
#include "texts/source_file.h"

#include <fstream>
#include <iterator>

#include "text/cp1256.h"
#include "texts/line_file.h"

namespace zc::texts {
namespace {

std::string trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

SourceFile::SourceFile(const std::filesystem::path& file) : m_path(file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw SourceError("cannot read " + file.string());
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const Lines lines = splitLines(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = trimmed(lines[i]);
        // Taken before the skip below, so blank lines and comments count too.
        const long number = static_cast<long>(i) + 1;
        if (line.empty() || line.front() == '#')
            continue;
        // Relies on decodeUtf8 giving U+FFFD for malformed bytes; that character typed in the file
        // is refused as well.
        if (text::decodeUtf8(line).find(U'\uFFFD') != std::u32string::npos)
            throw SourceError(file.string() + ":" + std::to_string(number) + ": not UTF-8");
        const std::size_t space = line.find_first_of(" \t");
        SourceRecord r;
        r.line = number;
        r.keyword = line.substr(0, space);
        r.value = space == std::string::npos ? std::string() : trimmed(std::string_view(line).substr(space));
        m_records.push_back(std::move(r));
    }
}

void SourceFile::fail(const SourceRecord& r, const std::string& message) const {
    throw SourceError(m_path.string() + ":" + std::to_string(r.line) + ": " + message);
}

Bilingual SourceFile::bilingual(const SourceRecord& r, bool requireEnglish) const {
    Bilingual b;
    // With no bar, substr takes the whole value as Arabic and the English stays empty.
    const std::size_t bar = r.value.find(" | ");
    b.arabic = text::decodeUtf8(trimmed(std::string_view(r.value).substr(0, bar)));
    if (bar != std::string::npos)
        b.english = trimmed(std::string_view(r.value).substr(bar + 3));
    if (b.arabic.empty())
        fail(r, "the Arabic text is missing");
    if (requireEnglish && b.english.empty())
        fail(r, "the English text is missing");
    for (char c : b.english)
        if (static_cast<unsigned char>(c) >= 128 || static_cast<unsigned char>(c) < 32)
            fail(r, "the English text must be plain ASCII");
    return b;
}

int SourceFile::number(const SourceRecord& r, std::string* rest) const {
    std::size_t used = 0;
    int n = 0;
    try {
        // stoi throws for a missing number and for one beyond int; both end in the same message.
        n = std::stoi(r.value, &used);
    } catch (const std::exception&) {
        fail(r, "a number is expected");
    }
    // For "12 abc", used is 2 and rest becomes "abc".
    if (rest)
        *rest = trimmed(std::string_view(r.value).substr(used));
    return n;
}

}  // namespace zc::texts
