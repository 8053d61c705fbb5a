// The translation's word wrap to the pane's width.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "readers/english_wrap.h"

namespace readers {
namespace {

const auto kChars = [](std::string_view s) { return static_cast<int>(s.size()); };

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
        return static_cast<int>(s.size());
    };
    const auto rows = wrapEnglish({word}, 40, counting);
    ASSERT_EQ(rows.size(), word.size() / 40);
    EXPECT_EQ(rows.front(), std::string(40, 'w'));
    EXPECT_LT(measured, 100 * word.size());
}

// Rows of many words: each character is measured a bounded number of times, not once for every word of its row,
// and the rows are those of measuring every candidate line whole. The widths here are fractional advances
// rounded once per measured text, and some pairs of letters are kerned, as a real font's are.
TEST(EnglishLayout, WrapsLongParagraphsInLinearWorkWithTheRowsOfWholeLineMeasures) {
    std::size_t measured = 0;
    const auto width = [&measured](std::string_view s) {
        measured += s.size();
        double w = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            w += s[i] == ' ' ? 3.4 : 5.7 + (s[i] - 'a') * 0.35;
            if (i > 0 && s[i - 1] == 'a' && s[i] == 'v') w -= 0.8;
        }
        return static_cast<int>(w + 0.5);
    };
    std::mt19937 random(7);
    std::vector<std::string> paragraphs;
    for (int p = 0; p < 40; ++p) {
        std::string text;
        for (int w = 0; w < 400; ++w) {
            for (int c = 1 + static_cast<int>(random() % 9); c > 0; --c) text += static_cast<char>('a' + random() % 26);
            text += ' ';
        }
        paragraphs.push_back(text);
    }
    // The rows as a box measuring each candidate line whole lays them out.
    std::vector<std::string> expected;
    for (const std::string& p : paragraphs) {
        std::string line;
        std::size_t i = 0;
        while (i < p.size()) {
            const std::size_t end = std::min(p.find(' ', i), p.size());
            const std::string word = p.substr(i, end - i);
            i = end + 1;
            if (word.empty()) continue;
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (width(candidate) <= 300) {
                line = candidate;
            } else {
                expected.push_back(line);
                line = word;
            }
        }
        expected.push_back(line);
    }
    std::size_t total = 0;
    for (const std::string& p : paragraphs) total += p.size();
    measured = 0;
    EXPECT_EQ(wrapEnglish(paragraphs, 300, width), expected);
    EXPECT_LT(measured, 6 * total);
}

}  // namespace
}  // namespace readers
