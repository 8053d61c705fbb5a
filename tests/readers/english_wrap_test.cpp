// The translation's word wrap to the pane's width.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace readers
