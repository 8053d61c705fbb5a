// Where the book search frames its hits, with every glyph or letter 10 pixels wide: rows and pages of text
// hits, the second frame of a spilled phrase (on the next row, or on the next page from row 4), commentary
// and English frames on the pane's two rows.
#include <gtest/gtest.h>

#include "book/search_rects.h"
#include "text/convert3.h"

namespace book {
namespace {

using text::Convert3;

int tenEach(std::string_view s) {
    return 10 * static_cast<int>(s.size());
}

readers::ScanHit firstHit(const std::vector<std::string>& lines, const std::string& query,
                          readers::ScanScript script) {
    readers::ScanCursor cursor;
    const auto hit = readers::scanNext(lines, {query, script}, cursor);
    EXPECT_TRUE(hit);
    return hit.value_or(readers::ScanHit{});
}

TEST(SearchRects, GlyphHitsFromWhatLiesLeftOfThem) {
    // "sgl fjf kd" is displayed as "dk fjf lgs": three characters lie left of "fjf".
    const std::vector<std::string> one{Convert3("sgl fjf kd")};
    const auto hit = firstHit(one, Convert3("fjf"), readers::ScanScript::Glyph);
    const HitRects text = hitRects(HitPlace::Text, hit, one[0], {}, tenEach);
    EXPECT_EQ(text.first, QRect(684 + 30 - 100, 93, 38, 60));
    EXPECT_FALSE(text.second);
    EXPECT_EQ(text.page, 0);
    const HitRects pane = hitRects(HitPlace::Commentary, hit, one[0], {}, tenEach);
    EXPECT_EQ(pane.first, QRect(693 + 30 - 100, 409, 34, 24));
}

TEST(SearchRects, SpilledPhraseOnTheNextRowOrTheNextPage) {
    const struct {
        int line;
        int page, row;
        int secondTop;
        bool nextPage;
    } cases[] = {{1, 0, 2, 213, false}, {3, 0, 4, 333, true}, {6, 1, 3, 273, false}};
    for (const auto& c : cases) {
        std::vector<std::string> lines(8, Convert3("s"));
        lines[static_cast<std::size_t>(c.line)] = Convert3("sgl fjf");
        lines[static_cast<std::size_t>(c.line + 1)] = Convert3("kd sgl");
        const auto hit = firstHit(lines, Convert3("fjf kd"), readers::ScanScript::Glyph);
        const HitRects r = hitRects(HitPlace::Text, hit, lines[static_cast<std::size_t>(c.line)],
                                    lines[static_cast<std::size_t>(c.line + 1)], tenEach);
        EXPECT_EQ(r.page, c.page) << c.line;
        EXPECT_EQ(r.row, c.row) << c.line;
        EXPECT_EQ(r.first, QRect(684 + 0 - 70, 93 + 60 * (c.row - 1), 38, 60)) << c.line;
        ASSERT_TRUE(r.second);
        EXPECT_EQ(*r.second, QRect(696 - 34, c.secondTop, 34, 60)) << c.line;
        EXPECT_EQ(r.nextPage, c.nextPage) << c.line;
        if (r.nextPage) {
            EXPECT_EQ(spilledToNextPage(*r.second), QRect(662, 93, 34, 60));
        }
    }
}

TEST(SearchRects, EnglishHitsRunFromTheLeftEdge) {
    const std::vector<std::string> lines{"O my Lord, praise", "be to God"};
    const auto hit = firstHit(lines, "praise be", readers::ScanScript::English);
    const HitRects r = hitRects(HitPlace::English, hit, lines[0], lines[1], tenEach);
    EXPECT_EQ(r.first, QRect(98 + 110, 409, 64, 24));
    ASSERT_TRUE(r.second);
    EXPECT_EQ(*r.second, QRect(98, 433, 90 - 60 + 1, 24)); // "praise be" less "praise", plus one
}

} // namespace
} // namespace book
