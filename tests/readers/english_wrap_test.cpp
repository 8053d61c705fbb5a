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

}  // namespace
}  // namespace readers
