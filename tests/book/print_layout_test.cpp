// Printouts as operations: pages are collected in order, and the one painter function places right-aligned
// text so that it ends at its x and asks for a new page between pages only.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "readers/print_layout.h"

namespace {

using readers::PrintAlign;
using readers::PrintOp;

PrintOp latin(const char* s, PrintAlign align, int x, int y) { return {{"DejaVu Sans", 20, false}, s, align, x, y}; }

// The leftmost and rightmost columns holding a dark pixel, or {-1, -1}.
std::pair<int, int> inkColumns(const QImage& img) {
    // -1 marks "no ink yet". Columns are scanned left to right, so the first dark one fixes lo and
    // the last one seen is left in hi; one dark pixel settles a column.
    int lo = -1;
    int hi = -1;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (qGray(img.pixel(x, y)) < 128) {
                if (lo < 0) lo = x;
                hi = x;
                break;
            }
    return {lo, hi};
}

// Adds to *newPages without resetting it, so the caller starts it at 0. The callback's true lets
// the rendering go on to the next page.
QImage render(const std::vector<readers::PrintPage>& pages, int* newPages) {
    QImage img(400, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    readers::renderPages(pages, p, [&] {
        ++*newPages;
        return true;
    });
    return img;
}

TEST(PrintLayout, CollectsOperationsPageByPage) {
    readers::PrintLayout layout;
    // A new layout already holds an empty page, so add() works without a newPage() before it.
    EXPECT_EQ(layout.pages().size(), 1u);
    layout.add(latin("one", PrintAlign::Left, 10, 0));
    layout.newPage();
    layout.add(latin("two", PrintAlign::Left, 10, 0));
    layout.add(latin("three", PrintAlign::Right, 300, 40));
    ASSERT_EQ(layout.pages().size(), 2u);
    EXPECT_EQ(layout.pages()[0].ops.size(), 1u);
    EXPECT_EQ(layout.pages()[1].ops.back().text, "three");
}

TEST(PrintLayout, RightAlignedTextEndsAtItsX) {
    readers::PrintLayout layout;
    layout.add(latin("WWWW", PrintAlign::Right, 300, 20));
    int newPages = 0;
    const auto [lo, hi] = inkColumns(render(layout.pages(), &newPages));
    EXPECT_EQ(newPages, 0);
    ASSERT_GE(lo, 0);
    EXPECT_LE(hi, 300);
    // The ink may stop a little short of x because glyphs carry side bearings, hence a range of 20
    // pixels and not an exact column.
    EXPECT_GT(hi, 280);
    EXPECT_LT(lo, 260);
}

TEST(PrintLayout, LeftAlignedTextStartsAtItsX) {
    readers::PrintLayout layout;
    layout.add(latin("WWWW", PrintAlign::Left, 50, 20));
    int newPages = 0;
    const auto [lo, hi] = inkColumns(render(layout.pages(), &newPages));
    ASSERT_GE(lo, 0);
    EXPECT_GE(lo, 50);
    EXPECT_LT(lo, 60);
    EXPECT_GT(hi, 90);
}

TEST(PrintLayout, AsksForANewPageBetweenPagesAndStopsWhenRefused) {
    readers::PrintLayout layout;
    // Two calls on top of the initial page make three pages with two gaps between them. Accepting
    // gives two requests; refusing the first one ends the run after a single request.
    layout.newPage();
    layout.newPage();
    int calls = 0;
    QImage img(10, 10, QImage::Format_RGB32);
    QPainter p(&img);
    readers::renderPages(layout.pages(), p, [&] {
        ++calls;
        return true;
    });
    EXPECT_EQ(calls, 2);
    calls = 0;
    readers::renderPages(layout.pages(), p, [&] {
        ++calls;
        return false;
    });
    EXPECT_EQ(calls, 1);
}

}  // namespace
