#pragma once
// Checks the book's files of any title directory against their record conventions: every file present, the
// numbering of titles, texts, markers and indexes, the glossary marks of the text lines, the marker lines, the
// commentary page indexes, and that every link of the word and subject indexes leads to a line or page that
// exists (and, for the word index, holds the word). One Problem per defect, with file and line.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "build_context.h"

namespace zc::book {

class BookChecker {
public:
    BookChecker(std::filesystem::path title, Problems& problems);
    void run();

private:
    using Lines = std::vector<std::string>;
    std::optional<Lines> load(int n);
    void problem(int n, long line, const std::string& message);
    int pages(int doaa) const;
    bool hasText(int doaa) const;

    void checkTitles();
    void checkTexts();
    void checkMarkers();
    void checkPageIndexes();
    void checkWordIndex();
    void checkSubjectIndex();
    void checkTranslations();

    std::filesystem::path m_title;
    Problems& m_problems;
    std::vector<std::optional<Lines>> m_texts;  // per supplication
    long m_glossaryEntries = 0;
};

}  // namespace zc::book
