#pragma once
// The authored sources of the book under content/book/: the phrase bank (subjects, sub-subjects, their phrases
// with translation and explanation, and lessons), the frame phrases, the titles with their planned lengths,
// the introduction, the glossary, the lexicon of the linguistic commentary and the words the word index skips.
//
// Every file is UTF-8, one record per line, fields separated by '|'; lines starting with '#' are comments.

#include <filesystem>
#include <string>
#include <vector>

namespace zc::book {

struct Core {
    std::string arabic;       // reading order, without final punctuation
    std::string english;
    std::string explanation;  // Arabic, for the first commentary
    bool vocative = true;     // may be preceded by a vocative
    bool tail = true;         // may be followed by a tail
};

struct SubSubject {
    std::string arabic, english;
    int subject = 0;  // index into subjects
    bool occasion = false;  // its phrases belong to one occasion (waking, a journey): said only on its theme
    std::vector<Core> cores;
    std::vector<std::string> lessons;  // Arabic, for the third commentary
};

struct Subject {
    std::string arabic, english;
    std::vector<int> subs;  // indices into subs
};

struct Frame {
    std::string arabic, english;
};

struct Title {
    int number = 0;
    int lines = 0;  // planned number of text lines
    int sub = 0;    // index into subs: the theme of the supplication
    std::string arabic, english;
};

struct GlossaryEntry {
    std::string term;  // one or more words, marks optional
    std::string explanation;
};

struct LexiconEntry {
    std::string word;  // as it stands in the text, without marks
    std::string note;
};

class BookSources {
public:
    static BookSources load(const std::filesystem::path& dir);

    std::vector<Subject> subjects;
    std::vector<SubSubject> subs;
    std::vector<Frame> vocatives, tails, openings, closings;
    Frame quoteLead, quoteMore;       // "his saying" before a quoted phrase; "and so on" after a cut quote
    std::vector<Title> titles;        // 84, by number
    std::vector<Frame> intro;         // paragraphs of supplication 0
    std::vector<GlossaryEntry> glossary;
    std::vector<LexiconEntry> lexicon;
    std::vector<std::u32string> stopwords;  // without marks
};

}  // namespace zc::book
