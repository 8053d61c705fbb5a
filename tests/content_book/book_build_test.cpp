// The demo book as the reader will use it: clean for the checker, the planned shape, text that reads back as
// what was spoken, lines that the save re-flow joins into the authored paragraphs, markers that land on the
// real page starts.
#include <algorithm>
#include <cmath>
#include <string>

#include "book/arabic_words.h"
#include "book/book.h"
#include "book/book_sources.h"
#include "book/glyph_measure.h"
#include "book/page_markers.h"
#include "book/term_markup.h"
#include "book_fixture.h"
#include "text/cp1256.h"
#include "text/glyph_table.h"
#include "text/normalize.h"
#include "text/unicode_text.h"

namespace zc::book::test {
namespace {

std::string describe(const Problems& problems) {
    std::string s;
    for (const auto& p : problems) s += p.file + ":" + std::to_string(p.line) + ": " + p.message + "\n";
    return s;
}

// The save panel's re-flow: a line wider than the limit continues its paragraph unless its leftmost
// character ends a sentence.
int reflowParagraphs(const std::vector<std::string>& lines, const GlyphMeasure& m, int limit) {
    int paragraphs = 0;
    bool open = false;
    for (const std::string& stored : lines) {
        const std::string line = Mostalahat(stored);
        const std::string_view t = text::Trim(line);
        const bool full = m.width(line) > limit;
        const auto first = t.empty() ? 0 : static_cast<text::Byte>(t.front());
        const bool ends = first == '!' || first == '.' || first == ':' || first == text::code::arabicQuestion;
        if (!open) ++paragraphs;
        open = full && !ends;
    }
    return paragraphs;
}

TEST(BuiltBook, IsCleanForTheChecker) {
    Problems problems;
    checkBook(BuiltBook::get().title, problems);
    EXPECT_TRUE(problems.empty()) << describe(problems);
}

TEST(BuiltBook, HasThePlannedShape) {
    const BuiltBook& book = BuiltBook::get();
    const BookSources sources = BookSources::load(std::filesystem::path(ZERBIN_SOURCE_CONTENT) / "book");
    ASSERT_EQ(book.stats.lines.size(), 84u);
    for (int n = 1; n < 84; ++n) EXPECT_EQ(book.stats.lines[n], sources.titles[n].lines) << "supplication " << n;
    // The lengths the reader's page list must cope with: one page, three pages of 9 lines, more than 40 pages.
    EXPECT_EQ(book.stats.lines[7], 9);
    EXPECT_LE(book.stats.lines[23], 4);
    EXPECT_GT(book.stats.lines[40], 160);
    // The caption drops the number suffix, 2 characters for 1..9 and 3 for 10..83.
    const auto titles = book.lines(184);
    ASSERT_EQ(titles.size(), 84u);
    for (int n = 1; n < 84; ++n) {
        const std::string suffix = " " + std::to_string(n);
        ASSERT_EQ(suffix.size(), n < 10 ? 2u : 3u);
        EXPECT_EQ(titles[n].substr(titles[n].size() - suffix.size()), suffix) << "title " << n;
        EXPECT_NE(titles[n][titles[n].size() - suffix.size() - 1], ' ') << "title " << n;
    }
}

TEST(BuiltBook, TextReadsBackAsSpoken) {
    const BuiltBook& book = BuiltBook::get();
    for (int n = 1; n < 84; ++n) {
        const auto lines = book.lines(100 + n);
        const auto& spoken = book.spoken.at(n);
        ASSERT_EQ(spoken.size(), (lines.size() + 3) / 4) << "supplication " << n;
        for (std::size_t p = 0; p < spoken.size(); ++p) {
            std::u32string page;
            for (std::size_t i = 4 * p; i < lines.size() && i < 4 * p + 4; ++i) {
                if (!page.empty()) page.push_back(U' ');
                page += text::glyphsToUnicode(Mostalahat(lines[i]), text::GlyphFont::Othmani);
            }
            std::erase(page, kKashida);
            // Marks may come back in the order they are typed in; the letters, words and signs may not.
            EXPECT_EQ(text::typedOrder(page), text::typedOrder(text::decodeUtf8(spoken[p])))
                << "supplication " << n << " page " << p + 1;
        }
    }
}

// Read in reading order, a lam followed by an alef, with or without marks between, is always drawn as their
// ligature: the authored marks of the lam come after the alef.
TEST(BuiltBook, LamBeforeAlefIsTheLigature) {
    const BuiltBook& book = BuiltBook::get();
    auto isLam = [](text::Byte b) {
        const text::LetterGroup* g = text::groupOfCode(b);
        const text::OthmaniLigature* lig = text::othmaniLigatureOf(b);
        return (g && g->key == 'g') || (lig && lig->keys.back() == 'g');
    };
    auto isAlef = [](text::Byte b) {
        const text::LetterGroup* g = text::groupOfCode(b);
        return g && std::string_view("HNYh").find(g->key) != std::string_view::npos;
    };
    int ligatures = 0, apart = 0;
    for (int n = 0; n < 84; ++n)
        for (const std::string& line : book.lines(100 + n)) {
            const std::string reading = text::TextMirror(Mostalahat(line));
            for (std::size_t i = 0; i < reading.size(); ++i) {
                const auto b = static_cast<text::Byte>(reading[i]);
                ligatures += text::isLamAlefCode(b);
                if (!isLam(b)) continue;
                std::size_t j = i + 1;
                while (j < reading.size() && text::isMarkCode(static_cast<text::Byte>(reading[j]))) ++j;
                if (j < reading.size() && isAlef(static_cast<text::Byte>(reading[j]))) {
                    if (++apart <= 5) ADD_FAILURE() << "supplication " << n << ": lam and alef apart in " << text::encodeUtf8(
                        text::glyphsToUnicode(line, text::GlyphFont::Othmani));
                }
            }
        }
    EXPECT_EQ(apart, 0);
    EXPECT_GT(ligatures, 1000) << "the book's vowelled text has lam-alef in many places";
}

// A supplication of an occasion (waking, sleep, a journey, sickness) says its own occasion's phrases and no
// other occasion's: the one on going to sleep never says it has woken.
TEST(BuiltBook, OccasionPhrasesStayOnTheirOccasion) {
    const BuiltBook& book = BuiltBook::get();
    const BookSources sources = BookSources::load(std::filesystem::path(ZERBIN_SOURCE_CONTENT) / "book");
    int occasions = 0;
    for (int n = 1; n < 84; ++n) {
        std::u32string spoken;
        for (const std::string& page : book.spoken.at(n)) spoken += stripMarks(text::decodeUtf8(page)) + U' ';
        std::replace(spoken.begin(), spoken.end(), U'\n', U' ');
        const int theme = sources.titles[std::size_t(n)].sub;
        int own = 0;
        for (std::size_t s = 0; s < sources.subs.size(); ++s) {
            if (!sources.subs[s].occasion) continue;
            for (const Core& c : sources.subs[s].cores) {
                const bool said = spoken.find(stripMarks(text::decodeUtf8(c.arabic))) != std::u32string::npos;
                if (static_cast<int>(s) == theme) own += said;
                else EXPECT_FALSE(said) << "supplication " << n << " (" << sources.titles[std::size_t(n)].english
                                        << ") says a phrase of " << sources.subs[s].english << ": " << c.arabic;
            }
        }
        if (sources.subs[std::size_t(theme)].occasion) {
            ++occasions;
            EXPECT_GE(own, 3) << "supplication " << n << " says too little of its own occasion";
        }
    }
    EXPECT_GE(occasions, 7);
}

TEST(BuiltBook, SaveReflowJoinsTheAuthoredParagraphs) {
    const BuiltBook& book = BuiltBook::get();
    const std::filesystem::path fonts = ZERBIN_FONTS_DIR;
    const GlyphMeasure othmani(fonts / "TOthmani.TTF", 32), tahoma(fonts / "TolvaneT.ttf", 16);
    ASSERT_TRUE(othmani.real() && tahoma.real()) << "the glyph fonts are needed in " << fonts;
    for (int n = 0; n < 84; ++n) {
        // The translation has a title line and then one line per paragraph of the text.
        EXPECT_EQ(reflowParagraphs(book.lines(100 + n), othmani, 578), static_cast<int>(book.lines(700 + n).size()) - 1)
            << "text of supplication " << n;
        for (int k = 4; k <= 6; ++k) {
            const auto commentary = content::tryReadLines(book.title / "Data" / (std::to_string(k * 100 + n) + ".dat"));
            if (!commentary) continue;
            int sentences = 0;  // every commentary paragraph ends in a full stop, on its last line
            for (const auto& l : *commentary) sentences += !text::Trim(l).empty() && text::Trim(l).front() == '.';
            EXPECT_EQ(reflowParagraphs(*commentary, tahoma, 586), sentences) << "commentary " << k * 100 + n;
        }
    }
}

TEST(BuiltBook, MarkersLandOnThePageStarts) {
    const BuiltBook& book = BuiltBook::get();
    for (int n : {1, 12, 40, 45, 47, 83}) {
        const auto markers = book.lines(300 + n);
        ASSERT_EQ(markers.size(), book.spoken.at(n).size()) << "supplication " << n;
        for (std::size_t p = 0; p < markers.size(); ++p) {
            const auto stored = parseMarker(markers[p]);
            ASSERT_TRUE(stored) << markers[p];
            const long long real = std::llround((0.25 + kPageSeconds * static_cast<double>(p)) * 1000);
            EXPECT_EQ(correctedTime(*stored, correctionDivisor(n)), real) << "supplication " << n << " page " << p + 1;
        }
    }
}

}  // namespace
}  // namespace zc::book::test
