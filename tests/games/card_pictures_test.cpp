// The pixels of the puzzle tiles and of the matched-card raster operation.
#include <gtest/gtest.h>

#include "games/card_pictures.h"

namespace games {
namespace {

TEST(MatchedCardRaster, EachChannelIsTheCardOrTheInvertedOverlay) {
    struct Case {
        QRgb card, overlay, expected;
    };
    const Case cases[] = {
        {0xFF123456, 0xFFFFFFFF, 0xFF123456}, // white overlay leaves the card
        {0xFF123456, 0xFF000000, 0xFFFFFFFF}, // black overlay lights it fully
        {0xFF123456, 0xFFF0F0F0, 0xFF1F3F5F}, // each channel OR 0x0F
        {0xFF808080, 0xFF00FF00, 0xFFFF80FF}, // channels apart: only red and blue light up
        {0xFF000000, 0xFF3C5A78, 0xFFC3A587}, // on black the result is the overlay inverted
    };
    QImage card(5, 1, QImage::Format_RGB32);
    QImage overlay(5, 1, QImage::Format_RGB32);
    for (int x = 0; x < 5; ++x) {
        card.setPixel(x, 0, cases[x].card);
        overlay.setPixel(x, 0, cases[x].overlay);
    }
    orInverted(card, overlay);
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(card.pixel(x, 0), cases[x].expected) << x;
}

TEST(MatchedCardRaster, CardPicturesOfOtherFormatsAreMergedToo) {
    QImage card(2, 2, QImage::Format_ARGB32_Premultiplied);
    card.fill(QColor(0x10, 0x20, 0x30));
    QImage overlay(2, 2, QImage::Format_RGB32);
    overlay.fill(QColor(0xFE, 0xFD, 0xFB));
    orInverted(card, overlay);
    EXPECT_EQ(card.pixel(1, 1), 0xFF112234u);
}

TEST(MatchedCardRaster, TheMarkLeavesMostOfTheCardAndLightsItsFrame) {
    const QImage over = matchedOverlay();
    EXPECT_EQ(over.size(), QSize(162, 125));
    EXPECT_EQ(over.pixel(81, 62), 0xFFFFFFFFu) << "the middle of the card stays as it is";
    EXPECT_NE(over.pixel(3, 62), 0xFFFFFFFFu) << "the frame lights up";
}

TEST(PuzzleTiles, TileKIsItsSquareOfTheWorkingPicture) {
    // A 500 x 300 picture: cut to 400 wide, and white below its 300 rows.
    QImage picture(500, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 500; ++x)
            picture.setPixel(x, y, qRgb(x / 80, y / 80, 7));
    const QImage working = puzzleWorkingPicture(picture);
    EXPECT_EQ(working.size(), QSize(400, 400));
    struct Case {
        int k;
        QRgb topLeft;
    };
    for (const Case c : {Case{1, qRgb(0, 0, 7)}, Case{5, qRgb(4, 0, 7)}, Case{7, qRgb(1, 1, 7)},
                         Case{16, qRgb(0, 3, 7)}, Case{25, qRgb(255, 255, 255)}}) {
        const QImage tile = puzzleTile(working, c.k);
        EXPECT_EQ(tile.size(), QSize(80, 80));
        EXPECT_EQ(tile.pixel(0, 0), c.topLeft) << c.k;
    }
    const QImage tile16 = puzzleTile(working, 16);
    EXPECT_EQ(tile16.pixel(79, 59), qRgb(0, 3, 7)) << "row 299 is the picture's last";
    EXPECT_EQ(tile16.pixel(79, 60), qRgb(255, 255, 255));
}

} // namespace
} // namespace games
