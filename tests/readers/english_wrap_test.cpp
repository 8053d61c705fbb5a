// The translation's word wrap to the pane's width.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>

#include <algorithm>
#include <random>

#include "book/layout/zerbin_form_layout.h"
#include "content/app_dir.h"
#include "content/line_file.h"
#include "readers/english_advance.h"
#include "readers/english_wrap.h"
#include "readers/titles_form.h"
#include "ui/glyph_text.h"

namespace readers {
namespace {

// The rows as a box that measures each candidate line whole lays them out (no word here is wider than a row).
std::vector<std::string> wholeLineRows(const std::vector<std::string>& paragraphs, int maxWidth,
                                       const std::function<int(std::string_view)>& width) {
    std::vector<std::string> rows;
    for (std::string p : paragraphs) {
        while (!p.empty() && (p.back() == '\r' || p.back() == ' ')) p.pop_back();
        std::string line;
        std::size_t i = 0;
        while (i < p.size()) {
            const std::size_t end = std::min(p.find(' ', i), p.size());
            const std::string word = p.substr(i, end - i);
            i = end + 1;
            if (word.empty()) continue;
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (width(candidate) <= maxWidth) {
                line = candidate;
            } else {
                rows.push_back(line);
                line = word;
            }
        }
        rows.push_back(line);
    }
    return rows;
}

// Letters of fractional advances (whole 64ths of a pixel, as a font engine's are) and one kerned pair.
double kernedAdvance(std::string_view s) {
    int units = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        units += s[i] == ' ' ? 218 : 365 + (s[i] - 'a') * 22;
        if (i > 0 && s[i - 1] == 'a' && s[i] == 'v') units -= 51;
    }
    return units / 64.0;
}

// Paragraphs of `words` random words each, drawn from `vocabulary` (all when 0) words of 1 to 9 letters.
std::vector<std::string> randomText(int paragraphs, int words, std::size_t vocabulary, unsigned seed) {
    std::mt19937 random(seed);
    const auto word = [&random] {
        std::string w;
        for (int c = 1 + static_cast<int>(random() % 9); c > 0; --c) w += static_cast<char>('a' + random() % 26);
        return w;
    };
    std::vector<std::string> known;
    for (std::size_t k = 0; k < vocabulary; ++k) known.push_back(word());
    std::vector<std::string> out;
    for (int p = 0; p < paragraphs; ++p) {
        std::string text;
        for (int w = 0; w < words; ++w) text += (vocabulary ? known[random() % vocabulary] : word()) + ' ';
        out.push_back(text);
    }
    return out;
}

const auto kChars = [](std::string_view s) { return static_cast<double>(s.size()); };

TEST(EnglishLayout, BreaksAtSpacesWithinTheWidth) {
    EXPECT_EQ(wrapEnglish({"aaa bbb ccc dd"}, 7, kChars), (std::vector<std::string>{"aaa bbb", "ccc dd"}));
    EXPECT_EQ(wrapEnglish({"aaa bbb"}, 6, kChars), (std::vector<std::string>{"aaa", "bbb"}));
}

TEST(EnglishLayout, KeepsParagraphsAndEmptyLines) {
    EXPECT_EQ(wrapEnglish({"ab", "", "cd\r"}, 10, kChars), (std::vector<std::string>{"ab", "", "cd"}));
}

TEST(EnglishLayout, CutsAWordWiderThanTheLine) {
    EXPECT_EQ(wrapEnglish({"x abcdefgh y"}, 3, kChars), (std::vector<std::string>{"x", "abc", "def", "gh", "y"}));
}

// A damaged file can hold one line of megabytes without a space: the cut measures only the row's worth of it
// each time, so the characters measured grow with the word's length, not with its square.
TEST(EnglishLayout, CutsAnEndlessWordInLinearWork) {
    const std::string word(200000, 'w');
    std::size_t measured = 0;
    const auto counting = [&measured](std::string_view s) {
        measured += s.size();
        return static_cast<double>(s.size());
    };
    const auto rows = wrapEnglish({word}, 40, counting);
    ASSERT_EQ(rows.size(), word.size() / 40);
    EXPECT_EQ(rows.front(), std::string(40, 'w'));
    EXPECT_LT(measured, 100 * word.size());
}

// Rows of many words: each character is measured a bounded number of times, not once for every word of its row,
// and the rows are those of measuring every candidate line whole.
TEST(EnglishLayout, WrapsLongParagraphsInLinearWorkWithTheRowsOfWholeLineMeasures) {
    std::size_t measured = 0;
    const auto advance = [&measured](std::string_view s) {
        measured += s.size();
        return kernedAdvance(s);
    };
    const std::vector<std::string> paragraphs = randomText(40, 400, 0, 7);
    const auto expected = wholeLineRows(paragraphs, 300, [](std::string_view s) { return pixelWidth(kernedAdvance(s)); });
    std::size_t total = 0;
    for (const std::string& p : paragraphs) total += p.size();
    measured = 0;
    EXPECT_EQ(wrapEnglish(paragraphs, 300, advance), expected);
    EXPECT_LT(measured, 2 * total);
}

// What is shaped depends on the words a text uses, not on its length: a text four times as long in the same
// words is measured no more (measuring rows whole near their ends shaped the whole text over and over, about a
// second for the sayings reader's English text of 2 MB).
TEST(EnglishLayout, MeasuresEachWordOnceHoweverLongTheText) {
    std::size_t calls = 0, measured = 0;
    const auto advance = [&](std::string_view s) {
        ++calls;
        measured += s.size();
        return kernedAdvance(s);
    };
    const auto work = [&](int paragraphs) {
        calls = measured = 0;
        wrapEnglish(randomText(paragraphs, 2000, 60, 11), 300, advance);
        return std::pair(calls, measured);
    };
    const auto once = work(2);
    EXPECT_EQ(work(8), once);
    EXPECT_LE(once.first, 61u);  // the words and the space
}

// A single character may be as wide as a row or wider: it gets a row of its own, as a box cuts between
// characters; what is left of a cut word starts the next row, and the next word joins it when it fits.
TEST(EnglishLayout, CutsBetweenCharactersAndGoesOnAfterTheCut) {
    const auto wide = [](std::string_view s) {
        double w = 0;
        for (char c : s) w += c == 'W' ? 9 : 1;
        return w;
    };
    EXPECT_EQ(wrapEnglish({"aW b", "abcdefg hi"}, 5, wide), (std::vector<std::string>{"a", "W", "b", "abcde", "fg hi"}));
}

// Every English text of the demo title (the book's translations in the translation pane's font, the sayings in
// the sayings reader's) is laid out as measuring every candidate row whole in the font lays it out.
TEST(EnglishLayout, LaysOutEveryEnglishTextOfTheDemoTitleAsWholeLineMeasures) {
    ASSERT_GE(QFontDatabase::addApplicationFont(ZERBIN_DEMO_TITLE "/TAHOMA.TTF"), 0);
    QFont sayingsFont(ui::kTahoma);
    sayingsFont.setPixelSize(16);
    struct Pane {
        QFont font;
        int width;
        std::vector<std::filesystem::path> files;
    };
    std::vector<Pane> panes = {{ui::titleFont(ui::kTahoma, 16), layout::TZerbinForm::EngRichEdit.width(), {}},
                               {sayingsFont, TTitlesForm::kEnglishWidth, {}}};
    for (int d = 0; d < content::kSupplicationCount; ++d)
        panes[0].files.push_back(content::bookPath(ZERBIN_DEMO_TITLE, content::BookFile::English, d));
    // Topic 7 has no English text and 9 is the menu of 10 to 12: their files hold other records.
    for (int topic = 1; topic <= 12; ++topic)
        if (topic != 7 && topic != 9) panes[1].files.push_back(content::dataPath(ZERBIN_DEMO_TITLE, 483 + topic));
    int texts = 0;
    for (const Pane& pane : panes) {
        const QFontMetrics whole(pane.font);
        const auto width = [&whole](std::string_view s) {
            return whole.horizontalAdvance(QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())));
        };
        for (const auto& file : pane.files) {
            const auto paragraphs = content::tryReadLines(file);
            if (!paragraphs) continue;
            ++texts;
            EXPECT_EQ(wrapEnglish(*paragraphs, pane.width, latin1Advance(QFontMetricsF(pane.font))),
                      wholeLineRows(*paragraphs, pane.width, width))
                << file;
        }
    }
    EXPECT_GT(texts, 90);
}

}  // namespace
}  // namespace readers
