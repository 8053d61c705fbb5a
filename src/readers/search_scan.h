#pragma once
// The word and phrase scan behind every find-next search of the readers (the book search and the title
// search). A scope is a list of stored lines; a query of n words is tested against windows of n consecutive
// words in reading order, one window per word of the scope. A window that starts on line k takes the first
// words of line k + 1 when line k runs out (never further), so a phrase may spill over one line break.
//
// Words are the pieces between single spaces of a line in reading order (two spaces enclose an empty word,
// which never matches but counts in a window). Glyph lines are stored in display order and are mirrored into
// reading order; English lines are already in reading order.
//
// Matching:
//   glyph:   Horof1(DelHarakat(Trim(TextMirror(window)))) against Horof1(DelHarakat(Trim(query)));
//            similar = the window contains the query, exact = the two are equal. The alef folding of
//            DelHarakat is chosen by the caller (one switch for every search of the title).
//   English: similar = lower-cased trimmed window contains the lower-cased trimmed query;
//            exact = in addition the trimmed window equals the trimmed query with case kept.
//   An empty query never matches; a window shorter than n words never matches.
//
// The scan is pure: it keeps no state besides the ScanCursor the caller holds between presses.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/normalize.h"

namespace readers {

enum class MatchMode { Similar, Exact };
enum class ScanScript { Glyph, English };

struct ScanQuery {
    std::string text;  // glyph bytes in display order (Convert3 output) or English text
    ScanScript script = ScanScript::Glyph;
    MatchMode mode = MatchMode::Similar;
    text::AlefMatching alef = text::AlefMatching::Fold;
};

// Where the next window starts: word `word` (reading order) of line `line`. A fresh cursor is {0, 0}.
struct ScanCursor {
    int line = 0;
    int word = 0;
    bool operator==(const ScanCursor&) const = default;
};

struct ScanHit {
    int line = 0;           // k: the line where the hit starts
    int word = 0;           // index of the hit's first word on line k (reading order)
    int offset = 0;         // characters of line k's reading-order text before the hit's first word
    std::string hit;        // the window's words joined by single spaces, reading order, trimmed
    std::string firstPart;  // the words that lie on line k (== hit unless the window spills), trimmed
    bool spills = false;    // the window continues on line k + 1
};

// The number of words of a query: one more than the spaces of its trimmed form.
int queryWordCount(std::string_view query);

// Whether one window (reading order, words joined by single spaces) passes the test for the query.
bool windowMatches(std::string_view window, const ScanQuery& query);

// The words of a line in reading order (glyph lines are mirrored first).
std::vector<std::string> lineWords(std::string_view line, ScanScript script);

// Scans from the cursor to the end of the scope. On a hit the cursor is set to the window one word later and
// the hit is returned; when the last window has been tested without a hit the cursor is made fresh and
// nothing is returned (the caller marks the scope done).
std::optional<ScanHit> scanNext(const std::vector<std::string>& lines, const ScanQuery& query, ScanCursor& cursor);

// For a glyph hit: how many stored (visual-order) characters of line k lie left of the hit's part on that
// line. The part on line k ends the line in reading order when the hit spills, so its own length is used.
int visualPrefixLength(std::string_view storedLine, const ScanHit& hit);

}  // namespace readers
