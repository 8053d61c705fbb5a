// What a topic reader saves: banner lengths, header prefixes, the paragraph joining of a title, all titles
// with their header and terminator lines, English mode.
#include <gtest/gtest.h>

#include "readers/title_save_text.h"
#include "text/export.h"

namespace readers {
namespace {

// Ten pixels a byte: lines of more than 53 bytes are full.
int tenPerByte(std::string_view s) { return static_cast<int>(s.size()) * 10; }

// 60 bytes, so 600 pixels by tenPerByte and a full line. The first byte decides about joining: the
// text is stored in drawing order, where a closing mark stands at the front.
std::string full(char first) { return std::string(1, first) + std::string(59, 'k'); }

TEST(SaveBanner, LinesHaveTheirFixedLengths) {
    EXPECT_EQ(saveArabicProductLine().size(), 82u);
    EXPECT_EQ(saveEnglishProductLine().size(), 73u);
    EXPECT_EQ(saveAddressLine().size(), 57u);
    EXPECT_EQ(saveRuleLine(), std::string(73, '-'));
    EXPECT_EQ(makerHeaderPrefix().size() + 1, 16u) << "with its opening mark";
    EXPECT_EQ(makerHeaderPrefix().substr(12), " / ");
}

TEST(SaveTitle, FullLinesWithoutAMarkJoinTheNextInFront) {
    TitleSaveInput in;
    in.titles = {"t1", "t2"};
    // Counts from 1, so 2 picks t2.
    in.titleNum = 2;
    in.headerPrefix = "P / ";
    const std::string a = full('k'), b = full('.'), c = "kk";
    in.page = {QByteArray::fromStdString(a), QByteArray::fromStdString(b), QByteArray::fromStdString(c)};
    const auto lines = titleSaveLines(in, tenPerByte);
    // Four banner lines, the header and two paragraphs: a is full and has no mark, so it waits for
    // b; b is full too, but its mark ends the paragraph; c is short and stands alone.
    ASSERT_EQ(lines.size(), 4u + 3u);
    EXPECT_EQ(lines[0], saveArabicProductLine());
    EXPECT_EQ(lines[3], saveRuleLine());
    EXPECT_EQ(lines[4], "\xAB" "P / " + text::SaveTahomaString("t2") + "\xBB");
    EXPECT_EQ(lines[5], text::SaveTahomaString(b + " " + a)) << "the later line stands in front";
    EXPECT_EQ(lines[6], text::SaveTahomaString(c));
}

TEST(SaveTitle, AnOpenLastParagraphIsStillWritten) {
    TitleSaveInput in;
    in.titles = {"t1"};
    in.titleNum = 1;
    // No line follows to close this paragraph, so it has to be written when the page ends.
    in.page = {QByteArray::fromStdString(full('k'))};
    const auto lines = titleSaveLines(in, tenPerByte);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[5], text::SaveTahomaString(full('k')));
}

TEST(SaveAllTitles, HeadersBecomeTitleHeadersInOrderAndTerminatorsEmptyLines) {
    TitleSaveInput in;
    in.allTitles = true;
    in.titles = {"t1", "t2"};
    in.titleNum = 2;  // not used for all titles
    in.headerPrefix = "P / ";
    // A line such as "- 1 $" begins a title and "#" ends it.
    in.texts = {"- 1 $", "aa", "#", "- 2 $", "bb", "#"};
    const auto lines = titleSaveLines(in, tenPerByte);
    // The first four lines are the banner.
    const std::vector<std::string> body(lines.begin() + 4, lines.end());
    const std::string h1 = "\xAB" "P / " + text::SaveTahomaString("t1") + "\xBB";
    const std::string h2 = "\xAB" "P / " + text::SaveTahomaString("t2") + "\xBB";
    EXPECT_EQ(body, (std::vector<std::string>{h1, text::SaveTahomaString("aa"), "", h2, text::SaveTahomaString("bb")}))
        << "the last empty line is dropped";
}

TEST(SaveEnglish, WritesTheWholeFileWhateverTheScope) {
    TitleSaveInput in;
    in.english = true;
    in.englishFile = {"Patience", "", "1. One"};
    // Set to show that the page has no part in the result: the English file is written under a
    // banner of three lines, with no title header.
    in.page = {"ignored"};
    const auto thisTitle = titleSaveLines(in, tenPerByte);
    in.allTitles = true;
    EXPECT_EQ(titleSaveLines(in, tenPerByte), thisTitle);
    EXPECT_EQ(thisTitle, (std::vector<std::string>{saveEnglishProductLine(), saveAddressLine(), saveRuleLine(),
                                                   "Patience", "", "1. One"}));
}

}  // namespace
}  // namespace readers
