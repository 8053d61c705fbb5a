// Glossary markup: removal, entry numbers, hints and where the overlays go.
#include <gtest/gtest.h>

#include "book/glossary_terms.h"
#include "text/export.h"

namespace book {
namespace {

TEST(GlossaryTerms, DelMosTurnsATokenIntoItsTerm) {
    EXPECT_EQ(DelMos("$12$ab#cd "), "ab cd ");
    EXPECT_EQ(DelMos("$12ab#cd"), "12ab cd");  // a lone '$' loses only itself
    EXPECT_EQ(DelMos("plain"), "plain");
    EXPECT_EQ(DelMos("$1$a$2$b"), "ab");
}

TEST(GlossaryTerms, GetNumMosMirrorsTheDigitsBack) {
    EXPECT_EQ(GetNumMos(" $12$ab#cd "), text::TextMirror("12"));
    EXPECT_EQ(GetNumMos("no term"), "");
}

TEST(GlossaryTerms, MostalahatRemovesEveryTermAndKeepsPlainLines) {
    const std::string plain = "abc def";
    EXPECT_EQ(Mostalahat(plain), plain);
    // Stored lines are the mirror image of reading order.
    const std::string reading = "xx $3$ab#cd yy $45$ef zz";
    EXPECT_EQ(Mostalahat(text::TextMirror(reading)), text::TextMirror("xx ab cd yy ef zz"));
}

TEST(GlossaryTerms, MosHintLooksUpTheEntryAndRefusesWhatTheGlossaryLacks) {
    const std::vector<std::string> texts{"first", "second"};
    EXPECT_EQ(MosHint("$2$ab#cd ", texts).value_or(""), "second");
    // The digits are mirrored back: "$21$" names entry 12, which this glossary does not hold.
    EXPECT_EQ(MosHint("$21$ab", texts), std::nullopt);
    EXPECT_EQ(MosHint("$9$ab", texts), std::nullopt);
    EXPECT_EQ(MosHint("$x$ab", texts), std::nullopt);
    EXPECT_EQ(MosHint("$0$ab", texts), std::nullopt);
}

TEST(GlossaryTerms, OverlaysSitOnTheirTermsInARightAlignedRow) {
    // Ten pixels per character; the row " " + cleaned + " " ends at x = 1000.
    const auto width = [](std::string_view s) { return static_cast<int>(s.size()) * 10; };
    const std::string reading = "aa $1$bb#cc dd $2$ee";
    const auto overlays = placeTerms(text::TextMirror(reading), 1000, width);
    ASSERT_EQ(overlays.size(), 2u);
    // Cleaned reading order: "aa bb cc dd ee"; right of "bb cc" stand the leading space and "aa ".
    EXPECT_EQ(overlays[0].caption, " " + text::TextMirror("bb cc") + " ");
    EXPECT_EQ(overlays[0].left + 10, 1000 - 10 - 30 - 50);  // the term starts after the caption's space
    EXPECT_EQ(overlays[1].caption, " " + text::TextMirror("ee") + " ");
    EXPECT_EQ(overlays[1].left + 10, 1000 - 10 - 120 - 20);
    EXPECT_GE(overlays[1].width, 20 + 10);
    EXPECT_TRUE(placeTerms("no terms", 1000, width).empty());
}

// A line with 20 000 terms: each byte is measured a bounded number of times (the layout once measured the
// whole text before each term, a square of the line's length), and the terms still sit where they belong.
TEST(GlossaryTerms, PlacingTermsMeasuresEachByteOfTheLineABoundedNumberOfTimes) {
    std::size_t measured = 0;
    const auto width = [&measured](std::string_view s) {
        measured += s.size();
        return static_cast<double>(s.size()) * 10;
    };
    std::string reading;
    for (int i = 0; i < 20000; ++i) reading += "aa $1$b#c ";
    const std::string stored = text::TextMirror(reading);
    const auto overlays = placeTerms(stored, 0, width);
    ASSERT_EQ(overlays.size(), 20000u);
    EXPECT_LE(measured, 3 * stored.size());
    // Right of the last term: the leading space and 19 999 times "aa b c " plus "aa ".
    EXPECT_EQ(overlays.back().left + 10, 0 - 10 - (19999 * 7 + 3) * 10 - 30);
    std::string cleaned;
    for (int i = 0; i < 20000; ++i) cleaned += "aa b c ";
    EXPECT_EQ(Mostalahat(stored), text::TextMirror(cleaned));
}

}  // namespace
}  // namespace book
