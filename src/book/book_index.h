#pragma once
// The book's numbering and index records read as the reader needs them: title captions, page counts, the
// '/'-lists of commentary starts and sub-subjects, the '-'-lists of subject places, the 6-character fields of
// word occurrences, and the entries the index panes show. A malformed field (empty, not a number, out of range)
// counts as absent: the lists skip it and a commentary start reads as "no commentary here".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace book {

// A whole field of decimal digits (an optional leading '-'); nothing for anything else.
std::optional<int> parseNumber(std::string_view field);

// The title caption of a supplication: the title line less its list suffix (2 characters for 1..9, 3 for
// 10..83, none for 0).
std::string titleCaption(std::string_view titleLine, int doaa);
// Four lines to a page, the last page possibly shorter.
int pageCount(int lines);
// The page list's height: 14 per page and 4 for the border, at most 144 (more than 9 pages).
int pagesListHeight(int pages);

// The n-th (from 1) number of a '/'-separated line; 0 (no commentary) when the field is missing or malformed.
int GetSharhLinesNumber(std::string_view indexLine, int n);

// The sub-subject numbers of a subject's link line ("12/40/41"), malformed fields left out.
std::vector<int> subSubjectNumbers(std::string_view linkLine);
struct Place {
    int doaa = 0;
    int page = 0;  // from 1
};
// The places of a sub-subject ("3/2-17/1"), malformed places left out.
std::vector<Place> subjectPlaces(std::string_view hitsLine);
// The occurrence numbers of a word: fields of 6 characters, one separator and five digits.
std::vector<int> occurrenceNumbers(std::string_view linksLine);

// The page (0-based) and text row (1..4) of a line of a supplication's text file, counted from 1.
inline int pageOfLine(int line) { return (line - 1) / 4; }
inline int rowOfLine(int line) { return line % 4 == 0 ? 4 : line % 4; }

// Entries of the derived lists.
std::string subSubjectEntry(int number, std::string_view name);  // "0007" + name
std::string subjectPlaceEntry(const Place& p, std::string_view title);  // d "#" p caption " / " title
std::string wordPlaceEntry(int line, std::string_view title);           // page caption " / " title
// The number before the first '#' of a subject place entry, and the rest.
bool splitPlaceEntry(std::string_view entry, int& doaa, std::string& shown);
// The page number at the start of a place caption (before its first space).
int leadingNumber(std::string_view caption);

}  // namespace book
