#pragma once
// The UTF-8 sources of the texts under content/texts: one record per line, "keyword value".
//
// Blank lines and lines starting with "#" are comments. A value may hold an Arabic part and an English part
// separated by " | ". Errors name the source file and line, so an author finds the place at once.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace zc::texts {

struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Bilingual {
    std::u32string arabic;  // reading order
    std::string english;    // ASCII; empty when the record has none
};

struct SourceRecord {
    long line = 0;
    std::string keyword;
    std::string value;  // UTF-8, trimmed
};

class SourceFile {
  public:
    // Throws SourceError when the file cannot be read or is not UTF-8.
    explicit SourceFile(const std::filesystem::path& file);

    const std::vector<SourceRecord>& records() const { return m_records; }
    const std::filesystem::path& path() const { return m_path; }

    [[noreturn]] void fail(const SourceRecord& r, const std::string& message) const;
    // The value split at " | "; the English part must be ASCII. requireEnglish fails when it is missing.
    Bilingual bilingual(const SourceRecord& r, bool requireEnglish) const;
    // A leading decimal number of the value; rest receives what follows it (trimmed).
    int number(const SourceRecord& r, std::string* rest = nullptr) const;

  private:
    std::filesystem::path m_path;
    std::vector<SourceRecord> m_records;
};

}  // namespace zc::texts
