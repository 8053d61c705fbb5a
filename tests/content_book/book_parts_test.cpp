// The record formats the builder writes and the checker reads, and the stretching of lines.
#include <gtest/gtest.h>

#include "book/arabic_words.h"
#include "book/line_breaker.h"
#include "book/page_markers.h"
#include "book/term_markup.h"
#include "text/cp1256.h"
#include "text/export.h"

namespace zc::book {
namespace {

TEST(PageMarkers, CorrectionAsTheReaderAppliesIt) {
    EXPECT_EQ(correctionDivisor(12), 436);
    EXPECT_EQ(correctionDivisor(45), 212);
    EXPECT_EQ(correctionDivisor(47), 212);
    // In whole numbers 65250 / 436 is 149, and 65250 - 149 = 65101; with 212 the quotient is 307,
    // which gives 64943.
    EXPECT_EQ(correctedTime(65250, 436), 65101);
    EXPECT_EQ(correctedTime(65250, 212), 64943);
}

// Two neighbouring stored times can correct to the same start: with 212, both 211 and 212 give
// 211. The test pins the smaller, by requiring that one millisecond less falls short of the start.
TEST(PageMarkers, StoredTimeIsTheSmallestThatCorrectsToTheRealStart) {
    for (int divisor : {212, 436}) {
        for (long long real = 0; real < 400000; real += 7) {
            const long long t = storedTime(real, divisor);
            ASSERT_EQ(correctedTime(t, divisor), real) << real;
            if (t > 0) {
                ASSERT_LT(correctedTime(t - 1, divisor), real) << real;
            }
        }
    }
}

TEST(PageMarkers, LinesAreReadAsTheReaderReadsThem) {
    EXPECT_EQ(formatMarker(65250), "00:01:05.250");
    // 3725004 is 3600000 + 2 * 60000 + 5 * 1000 + 4. Reading is looser than writing about
    // separators, but a letter among the digits or a two-digit fraction gives no time.
    EXPECT_EQ(formatMarker(3725004), "01:02:05.004");
    struct Case {
        const char* line;
        std::optional<long long> ms;
    };
    for (const Case& c : {Case{"00:01:05.250", 65250}, Case{"01-02-05,004", 3725004}, Case{"00:0x:05.250", std::nullopt},
                          Case{"00:01:05.25", std::nullopt}, Case{"", std::nullopt}})
        EXPECT_EQ(parseMarker(c.line), c.ms) << c.line;
}

TEST(TermMarkup, RemovalAndEntryNumbers) {
    // The reading-order token $12$ab#cd names entry 21: its digits are mirrored back.
    EXPECT_EQ(DelMos("$12$ab#cd "), "ab cd ");
    // A dollar sign without a partner is dropped too, and the text after it stays.
    EXPECT_EQ(DelMos("$ab "), "ab ");
    const auto tokens = termTokens(text::TextMirror("xy $12$ab#cd z"));
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].number, "21");
    EXPECT_TRUE(tokens[0].closed);
    EXPECT_EQ(tokens[0].term, text::TextMirror("ab cd"));
    // Without the second dollar sign there is still a token, but it is not closed.
    EXPECT_FALSE(termTokens(text::TextMirror("a $12ab"))[0].closed);
    // Outside a term # is ordinary text; inside one it stands for a space, as the next check
    // shows.
    EXPECT_EQ(Mostalahat("no terms # here"), "no terms # here");
    EXPECT_EQ(Mostalahat(text::TextMirror("$1$ab x $2$c#d")), text::TextMirror("ab x c d"));
}

TEST(TermMarkup, MarkedLineRoundTrips) {
    LaidLine line;
    for (const char* w : {"\xA0\xA1", "\xB0\xB1", "\xC0\xC1", "\xD0"}) line.words.push_back({U"", w, -1});
    // Each mark is first word, word count, entry: {1, 2, 12} covers words 1 and 2. The stored line
    // runs from the last word to the first, while the bytes within a word keep their order.
    const std::string stored = markedLine(line, {{1, 2, 12}, {3, 1, 5}});
    EXPECT_EQ(stored, "\xD0$5$ \xC0\xC1#\xB0\xB1$12$ \xA0\xA1");
    EXPECT_EQ(Mostalahat(stored), LineBreaker::glyphs(line));
    const auto tokens = termTokens(stored);
    ASSERT_EQ(tokens.size(), 2u);
    // Tokens come in reading order, so entry 12 is first although it stands later in the stored
    // line.
    EXPECT_EQ(tokens[0].number, "12");
    EXPECT_EQ(tokens[1].number, "5");
}

TEST(ArabicWords, KashidaGoesOnlyBetweenJoinedLetters) {
    struct Case {
        std::u32string word;
        std::vector<std::size_t> places;
    };
    // A place is the index the kashida is inserted before, listed from the word's end. Marks stay
    // with their letter: in the vowelled word the places move from 2 and 1 to 4 and 2. Nothing
    // goes between lam and alef.
    for (const Case& c : {Case{U"بسم", {2, 1}}, Case{U"بَسْمِ", {4, 2}}, Case{U"قال", {1}}, Case{U"الله", {}},
                          Case{U"فلا", {1}}, Case{U"دار", {}}})
        EXPECT_EQ(kashidaSlots(c.word), c.places) << text::encodeUtf8(c.word);
    EXPECT_EQ(stretch(U"بسم", 1), U"بسـم");
    EXPECT_EQ(stretch(U"بسم", 2), U"بـسـم");
    // With two places, the third kashida goes round to the first place again.
    EXPECT_EQ(stretch(U"بسم", 3), U"بـسـ\u0640م");
    EXPECT_EQ(stretch(U"دار", 2), U"دار");
    EXPECT_EQ(orderShadda(U"\u0628\u064E\u0651"), U"\u0628\u0651\u064E");  // a vowel goes after its shadda
}

TEST(LineBreaker, StretchesContinuedLinesPastTheLimit) {
    // Every glyph 10 wide: a word of three letters is 30, a kashida 10 more.
    LineStyle style;
    style.width = [](std::string_view g) { return static_cast<int>(g.size()) * 10; };
    style.maxWidth = 100;
    style.fullAbove = 85;
    const LineBreaker breaker(style);
    std::vector<TaggedWord> words;
    for (int i = 0; i < 4; ++i) words.push_back({U"كتب", i});
    // Three words need 3 * 30 + 2 * 10 = 110, over the limit of 100, so each line takes two and is
    // 70 wide. Two kashidas bring the first to 90, above 85.
    const auto lines = breaker.layout(words);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_GT(breaker.width(lines[0]), 85);
    EXPECT_LE(breaker.width(lines[0]), 100);
    EXPECT_EQ(breaker.width(lines[1]), 70);  // the paragraph's last line keeps its natural width
    EXPECT_TRUE(lines[1].last);
    for (const auto& l : lines)
        for (const auto& w : l.words) EXPECT_EQ(stripMarks(w.text), U"كتب");
    // Words that cannot stretch leave the line as it is rather than break the width.
    std::vector<TaggedWord> plain(4, TaggedWord{U"دار", -1});
    // Both words have no place for a kashida, so this continued line stays at 70, below fullAbove.
    EXPECT_EQ(breaker.width(breaker.layout(plain)[0]), 70);
}

}  // namespace
}  // namespace zc::book
