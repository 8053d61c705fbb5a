// The word and phrase scan shared by the book search and the title search: matching modes, English case and
// punctuation, phrases spilling over one line break, the cursor between presses and the end of a scope.
#include <gtest/gtest.h>

#include "readers/search_scan.h"
#include "text/convert3.h"
#include "text/export.h"

namespace {

using readers::MatchMode;
using readers::ScanCursor;
using readers::ScanHit;
using readers::ScanQuery;
using readers::ScanScript;
using text::Convert3;

// Keys go through Convert3 like the text lines of the glyph cases, so query and text are compared
// in the same encoding. Alef folding is the default here; a case that wants the forms kept apart
// passes Exact.
ScanQuery glyphQuery(const char* keys, MatchMode mode, text::AlefMatching alef = text::AlefMatching::Fold) {
    return {Convert3(keys), ScanScript::Glyph, mode, alef};
}

// English text is passed as typed, without Convert3, and the alef setting is left at the query's
// own default.
ScanQuery englishQuery(const char* q, MatchMode mode) { return {q, ScanScript::English, mode}; }

// All hits of one scope, in order, as (line, word) pairs; the scan must end with a fresh cursor.
std::vector<std::pair<int, int>> allHits(const std::vector<std::string>& lines, const ScanQuery& q) {
    std::vector<std::pair<int, int>> hits;
    ScanCursor cursor;
    // The bound turns a cursor that fails to advance into a test failure instead of a hang. The
    // call that finds nothing uses one of the 100 rounds, so a case can have at most 99 hits.
    for (int guard = 0; guard < 100; ++guard) {
        const auto hit = readers::scanNext(lines, q, cursor);
        if (!hit) {
            // A spent scan must reset the cursor, so that the next call begins again at the first
            // word of the scope.
            EXPECT_EQ(cursor, ScanCursor{});
            return hits;
        }
        hits.emplace_back(hit->line, hit->word);
    }
    // ADD_FAILURE is used because a fatal ASSERT cannot appear in a function that returns a value.
    ADD_FAILURE() << "the scan never ended";
    return hits;
}

// Rows are brace-initialised by position, so the field order must match kCases. Empty hits mean
// that the query must not match at all.
struct Case {
    const char* why;
    std::vector<std::string> lines;
    ScanQuery query;
    std::vector<std::pair<int, int>> hits;
};

class ScanCases : public ::testing::TestWithParam<Case> {};

TEST_P(ScanCases, FindsTheHitsInReadingOrder) {
    const Case& c = GetParam();
    EXPECT_EQ(allHits(c.lines, c.query), c.hits) << c.why;
}

// Lines and words count from 0. A query of n words is compared with windows of n words: "fjf fjf"
// on three equal words matches at 0 and 1, while the window at 2 lacks its second word. Splitting
// "a  b" gives "a", "" and "b", so its two-word windows are "a " and " b", and neither contains "a
// b".
const Case kCases[] = {
    {"similar: a word containing the query matches", {Convert3("fjf fjfkd")}, glyphQuery("fjf", MatchMode::Similar),
     {{0, 0}, {0, 1}}},
    {"exact: only the equal word", {Convert3("fjf fjfkd")}, glyphQuery("fjf", MatchMode::Exact), {{0, 0}}},
    {"vowel marks in the text are ignored", {Convert3("fQjQfQ")}, glyphQuery("fjf", MatchMode::Exact), {{0, 0}}},
    {"alef with hamza folds to the bare alef", {Convert3("Hkj")}, glyphQuery("hkj", MatchMode::Similar), {{0, 0}}},
    {"kept apart when alef matching is exact", {Convert3("Hkj")},
     glyphQuery("hkj", MatchMode::Similar, text::AlefMatching::Exact), {}},
    {"words on later lines, line by line", {Convert3("fjf"), Convert3("sgl fjf")}, glyphQuery("fjf", MatchMode::Exact),
     {{0, 0}, {1, 1}}},
    {"overlapping phrase windows slide by one word", {Convert3("fjf fjf fjf")},
     glyphQuery("fjf fjf", MatchMode::Exact), {{0, 0}, {0, 1}}},
    {"a phrase across a line break starts on the first line", {Convert3("sgl fjf"), Convert3("fkd sgl")},
     glyphQuery("fjf fkd", MatchMode::Exact), {{0, 1}}},
    {"a phrase never reaches two lines on", {Convert3("fjf"), Convert3("fkd"), Convert3("sgl")},
     glyphQuery("fjf fkd sgl", MatchMode::Exact), {}},
    {"a window cut short by the end of the scope cannot match", {Convert3("sgl fjf")},
     glyphQuery("fjf", MatchMode::Similar), {{0, 1}}},
    {"an empty query never matches", {Convert3("fjf")}, glyphQuery("", MatchMode::Similar), {}},
    {"English exact keeps case and punctuation", {"O lord, hear", "my lord"}, englishQuery("Lord", MatchMode::Exact), {}},
    {"English similar folds case and finds the word with its comma", {"O lord, hear", "my lord"},
     englishQuery("Lord", MatchMode::Similar), {{0, 1}, {1, 1}}},
    {"English exact equal word", {"the Lord of all"}, englishQuery(" Lord ", MatchMode::Exact), {{0, 1}}},
    {"English phrase across lines", {"praise be to", "the Lord"}, englishQuery("to the", MatchMode::Exact), {{0, 2}}},
    {"two spaces enclose an empty word that counts in a window", {"a  b"}, englishQuery("a b", MatchMode::Similar), {}},
};

// Each row runs as a separate test, so one failing case does not hide the others.
INSTANTIATE_TEST_SUITE_P(Scopes, ScanCases, ::testing::ValuesIn(kCases));

TEST(SearchScan, SpilledPhraseReportsBothParts) {
    std::vector<std::string> lines(9, Convert3("sgl"));
    lines[7] = Convert3("sgl fjf");
    lines[8] = Convert3("fkd sgl");
    ScanCursor cursor;
    const auto hit = readers::scanNext(lines, glyphQuery("fjf fkd", MatchMode::Similar), cursor);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->line, 7);
    EXPECT_TRUE(hit->spills);
    // The reported texts are in reading order, hence TextMirror around the stored form; firstPart
    // holds just the words on the starting line.
    EXPECT_EQ(hit->firstPart, text::TextMirror(Convert3("fjf")));
    EXPECT_EQ(hit->hit, text::TextMirror(Convert3("fjf")) + " " + text::TextMirror(Convert3("fkd")));
    EXPECT_EQ(hit->offset, 4);  // "sgl " before it in reading order
    // The cursor stands one word past the start of the hit, not past its end, which is what lets
    // overlapping windows be found.
    EXPECT_EQ(cursor, (ScanCursor{7, 2}));
    // What remains is "fkd sgl" on the last line, which does not hold the phrase.
    EXPECT_FALSE(readers::scanNext(lines, glyphQuery("fjf fkd", MatchMode::Similar), cursor));
}

TEST(SearchScan, VisualPrefixIsWhatLiesLeftOfTheHit) {
    const std::string line = Convert3("fjf fjfkd");  // displayed as "dkfjf fjf"
    ScanCursor cursor;
    const auto q = glyphQuery("fjf", MatchMode::Similar);
    const auto first = readers::scanNext({line}, q, cursor);
    // The shared cursor makes this call resume after the first hit.
    const auto second = readers::scanNext({line}, q, cursor);
    ASSERT_TRUE(first && second);
    // Of the line's 9 characters, the hit takes 3 at offset 0, which leaves 6 to its left on
    // display.
    EXPECT_EQ(readers::visualPrefixLength(line, *first), 6);   // the longer word and the space
    // A similar hit covers the whole word: 9 less offset 4 less 5 letters is 0. Counting just the
    // query's 3 letters would give 2.
    EXPECT_EQ(readers::visualPrefixLength(line, *second), 0);  // the last word read is leftmost
}

TEST(SearchScan, SpilledPrefixUsesThePartOnTheLine) {
    const std::vector<std::string> lines{Convert3("sgl fjf"), Convert3("fkd")};
    ScanCursor cursor;
    const auto hit = readers::scanNext(lines, glyphQuery("fjf fkd", MatchMode::Similar), cursor);
    ASSERT_TRUE(hit);
    // The line has 7 characters and "fjf" starts at 4, so 7 - 4 - 3 = 0. Using the whole phrase's
    // 7 characters would give -4.
    EXPECT_EQ(readers::visualPrefixLength(lines[0], *hit), 0);
}

TEST(SearchScan, QueryWordCountCountsSpacesOfTheTrimmedQuery) {
    EXPECT_EQ(readers::queryWordCount("  a b  "), 2);
    // Two inner spaces make three words, the middle one empty, in step with how lines are split.
    EXPECT_EQ(readers::queryWordCount("a  b"), 3);
    // No spaces still count as one word, so this result cannot reveal an empty query.
    EXPECT_EQ(readers::queryWordCount(""), 1);
}

}  // namespace
