#include "content/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "content/content_error.h"
#include "content_test_util.h"

namespace content {
namespace {

// JPEG is lossy: a flat colour comes back within a few levels.
void expectNear(QRgb got, QRgb want, int x, int y) {
    EXPECT_LE(std::abs(qRed(got) - qRed(want)), 4) << x << "," << y;
    EXPECT_LE(std::abs(qGreen(got) - qGreen(want)), 4) << x << "," << y;
    EXPECT_LE(std::abs(qBlue(got) - qBlue(want)), 4) << x << "," << y;
    EXPECT_EQ(qAlpha(got), 255) << x << "," << y;
}

TEST(DecodeJpeg, DecodesAPictureMadeByQt) {
    // Four quadrants of distinct colours, each a multiple of 16 pixels so blocks do not mix them.
    QImage source(64, 32, QImage::Format_RGB32);
    const QRgb colours[4] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(250, 250, 250)};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            source.setPixel(x, y, colours[(x / 32) + 2 * (y / 16)]);
    const QImage image = decodeJpeg(test::jpegOf(source, 100), "test picture");
    ASSERT_EQ(image.size(), source.size());
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    for (const QPoint p : {QPoint(8, 4), QPoint(40, 4), QPoint(8, 24), QPoint(56, 28)})
        expectNear(image.pixel(p), source.pixel(p), p.x(), p.y());
}

TEST(DecodeJpeg, DecodesGreyscale) {
    QImage grey(16, 16, QImage::Format_Grayscale8);
    grey.fill(128);
    const QImage image = decodeJpeg(test::jpegOf(grey, 100), "grey");
    expectNear(image.pixel(5, 5), qRgb(128, 128, 128), 5, 5);
}

TEST(DecodeJpeg, BadDataIsAContentErrorNamingThePicture) {
    const QByteArray good = test::jpegOf(test::solid(64, 64, qRgb(9, 99, 199)), 90);
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("not a jpeg at all"),
        good.left(2),
        good.left(good.size() / 2), // the scan is cut off
        good.left(good.size() - 2), // no end marker
        test::jpegOf(test::solid(8, 8, 0), 90, "PNG"),
    };
    for (const QByteArray& data : cases) {
        try {
            decodeJpeg(data, "picture S042 of ZPic.dll");
            ADD_FAILURE() << "no error for " << data.size() << " bytes";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("S042"), std::string::npos) << e.what();
        }
    }
}

TEST(DecodeJpeg, RefusesPicturesAboveThePixelLimit) {
    const QByteArray data = test::jpegOf(test::solid(100, 100, 0));
    EXPECT_THROW(decodeJpeg(data, "big", 100 * 100 - 1), ContentError);
    EXPECT_EQ(decodeJpeg(data, "big", 100 * 100).size(), QSize(100, 100));
}

// A small file whose header declares a picture no screen can show (8192 x 8192 would take 256 MB): its size is
// read from the header and it is refused before any decoding; the title's widest strip and tallest map pass.
TEST(DecodeJpeg, APictureLargerThanAnyScreenShowsIsRefusedFromItsHeader) {
    QByteArray data = test::jpegOf(test::solid(64, 48, 0));
    const qsizetype sof = data.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    const auto setSize = [&](int w, int h) {
        data[sof + 5] = char(h >> 8), data[sof + 6] = char(h & 255);
        data[sof + 7] = char(w >> 8), data[sof + 8] = char(w & 255);
    };
    for (const QSize size : {QSize(8192, 8192), QSize(64, 4096), QSize(40000, 220)}) {
        setSize(size.width(), size.height());
        EXPECT_EQ(jpegSize(data, "bomb"), size);
        try {
            decodeJpeg(data, "bomb");
            ADD_FAILURE() << "decoded " << size.width() << "x" << size.height();
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("larger than any screen"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(decodeJpeg(test::jpegOf(test::solid(16038, 196, 0)), "strip").size(), QSize(16038, 196));
    EXPECT_EQ(decodeJpeg(test::jpegOf(test::solid(731, 1278, 0)), "map").size(), QSize(731, 1278));
}

} // namespace
} // namespace content
