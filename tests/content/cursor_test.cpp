/*
 * Tests cursor files in both directions: pictures written by CursorWriter are read back, and files
 * built byte by byte are given to the reader. The hand-built ones come from Dib, so a mistake
 * shared by writer and reader cannot hide, and they cover depths and palettes beyond the writer's
 * 32-bit output. Damage tests start from a valid written file, change chosen fields and require a
 * ContentError whose message names the right cause. Bad arguments to the writer are a different
 * matter and raise std::invalid_argument.
 */
#include "content/cursor_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "content/content_error.h"
#include "content/cursor_loader.h"
#include "content/cursor_writer.h"
#include "content_test_util.h"

namespace content {
namespace {

using test::put16;
using test::put32;

// Varies colour and alpha from pixel to pixel so that swapped channels, flipped rows or shifts
// show. ARGB32 is not premultiplied, so colours survive exactly even at low alpha. Alpha also
// wraps to zero where x + y is 256: pixel (1,255) has red 7 but alpha 9 * 256 & 0xFF = 0, which
// exercises the clearing of hidden colours.
QImage argbPattern(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba(x * 7 & 0xFF, y * 5 & 0xFF, (x ^ y) & 0xFF, (x + y) * 9 & 0xFF));
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(w - 1, 0, qRgba(0, 0, 0, 0));
    return image;
}

TEST(CursorWriter, RoundTripKeepsPixelsAlphaAndHotspot) {
    // The sizes cover a single pixel, mask rows with and without padding, and 256, the largest
    // side the writer takes, which does not fit the one-byte size fields of the directory entry.
    for (const QSize size : {QSize(32, 32), QSize(1, 1), QSize(5, 3), QSize(48, 33), QSize(256, 256)}) {
        const QImage image = argbPattern(size.width(), size.height());
        // The last column is the largest x still inside the picture.
        const QPoint hotspot(size.width() - 1, size.height() / 2);
        const CursorImage back = readCursor(CursorWriter::write(image, hotspot));
        // A fatal check, because the loops below would read outside a smaller picture.
        ASSERT_EQ(back.image.size(), size);
        EXPECT_EQ(back.hotspot, hotspot);
        EXPECT_EQ(back.image.format(), QImage::Format_ARGB32);
        // Fully transparent pixels come back as transparent black, whatever colour they had.
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                ASSERT_EQ(back.image.pixel(x, y), qAlpha(image.pixel(x, y)) == 0 ? 0u : image.pixel(x, y))
                    << size.width() << "x" << size.height() << " at " << x << "," << y;
    }
}

TEST(CursorWriter, AndMaskFollowsAlpha) {
    // Readers that ignore alpha see the shape through the AND mask: set exactly where alpha is zero.
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 255));
    image.setPixel(1, 0, qRgba(0, 0, 0, 0));
    const QByteArray cur = CursorWriter::write(image, {0, 0});
    // Skips the 6-byte directory header, one 16-byte entry, the 40-byte bitmap header and 24 bytes
    // of colour, which gives 86. Mask rows are padded to 4 bytes and stored bottom up, so the top
    // row starts at andAt + 4. Its leftmost pixel is bit 0x80, so column 1 is 0x40.
    const qsizetype andAt = 6 + 16 + 40 + 3 * 2 * 4;
    EXPECT_EQ(static_cast<unsigned char>(cur[andAt]), 0x00) << "bottom row: no transparent pixel";
    EXPECT_EQ(static_cast<unsigned char>(cur[andAt + 4]), 0x40) << "top row: the middle pixel";
}

TEST(CursorWriter, FullyTransparentPixelsStayTransparentWhateverTheirColour) {
    // Such a picture has no alpha left in the file, so readers go by the AND mask; a colour kept under the
    // mask would come back as a visible (inverting) pixel instead of a clear one.
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(qRgba(200, 100, 50, 0));
    const CursorImage back = readCursor(CursorWriter::write(image, {1, 1}));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(qAlpha(back.image.pixel(x, y)), 0) << x << "," << y;
}

TEST(CursorWriter, RefusesBadInput) {
    // Covers a null picture, a side of 257, and hotspots just outside: in a picture 10 wide the
    // last valid x is 9.
    EXPECT_THROW(CursorWriter::write(QImage(), {0, 0}), std::invalid_argument);
    EXPECT_THROW(CursorWriter::write(argbPattern(257, 10), {0, 0}), std::invalid_argument);
    EXPECT_THROW(CursorWriter::write(argbPattern(10, 10), {10, 0}), std::invalid_argument);
    EXPECT_THROW(CursorWriter::write(argbPattern(10, 10), {0, -1}), std::invalid_argument);
}

TEST(CursorWriter, WritesAFileThatLoadsAsAQCursor) {
    test::TempDir dir;
    const auto path = dir.path() / "Zerbin.cur";
    CursorWriter::writeFile(path, argbPattern(32, 32), {4, 2});
    // QCursor and QPixmap need a QGuiApplication, so this test cannot run under a bare GoogleTest
    // main.
    const QCursor cursor = loadCursor(path);
    EXPECT_EQ(cursor.hotSpot(), QPoint(4, 2));
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
    EXPECT_THROW(loadCursor(dir.path() / "missing.cur"), ContentError);
    // The directory "no" does not exist and is not created on the way; failing to open the file is
    // a ContentError, not an invalid argument.
    EXPECT_THROW(CursorWriter::writeFile(dir.path() / "no" / "dir.cur", argbPattern(2, 2), {0, 0}),
                 ContentError);
}

// A cursor file with one bitmap image written the way the format defines it, independent of CursorWriter.
struct Dib {
    int bpp = 8;
    int w = 5, h = 3;
    // Stays empty for 24 and 32 bits, where pixel gives the colour itself.
    std::vector<QRgb> palette;
    std::function<std::uint32_t(int x, int y)> pixel; // palette index, or 0xAARRGGBB for 24/32 bits
    std::function<bool(int x, int y)> masked = [](int, int) { return false; };
    QPoint hotspot{1, 1};

    // Lays out the directory, bitmap header, palette, colour rows and mask rows in that order. The
    // pixel function must be set first, as it has no default.
    QByteArray file() const {
        QByteArray bits;
        // Rows are rounded up to whole 32-bit units: 13 pixels of 4 bits are 52 bits, and (52 +
        // 31) / 32 * 4 gives 8 bytes.
        const int xorStride = (w * bpp + 31) / 32 * 4;
        // Bitmap rows are stored from the bottom up, and the mask below follows the same order.
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(xorStride, '\0');
            for (int x = 0; x < w; ++x) {
                const std::uint32_t v = pixel(x, y);
                if (bpp >= 24) {
                    // The low byte goes first, so 0xAARRGGBB is stored as blue, green, red and
                    // alpha; at 24 bits the loop stops after red.
                    for (int c = 0; c < bpp / 8; ++c)
                        row[x * bpp / 8 + c] = static_cast<char>(v >> (8 * c));
                } else {
                    const int bit = x * bpp;
                    // Several pixels share a byte, the leftmost in the high bits, so each is
                    // merged with OR. At 4 bits, x = 0 shifts by 8 - 4 - 0 = 4 and x = 1 by 8 - 4
                    // - 4 = 0, filling the high and then the low half.
                    row[bit / 8] = static_cast<char>(row[bit / 8] | (v << (8 - bpp - bit % 8)));
                }
            }
            bits += row;
        }
        const int andStride = (w + 31) / 32 * 4;
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(andStride, '\0');
            for (int x = 0; x < w; ++x)
                if (masked(x, y))
                    row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            bits += row;
        }
        QByteArray header(40, '\0');
        put32(header, 0, 40);
        put32(header, 4, std::uint32_t(w));
        // The header's height counts the colour rows and the mask rows together, hence twice the
        // picture's height.
        put32(header, 8, std::uint32_t(2 * h));
        put16(header, 12, 1);
        put16(header, 14, std::uint32_t(bpp));
        // A full palette is written as "0 colours used", the usual way; a shorter one gives its count.
        const bool fullPalette = bpp <= 8 && palette.size() == (1u << bpp);
        put32(header, 32, std::uint32_t(fullPalette ? 0 : palette.size()));
        QByteArray pal;
        // Palette entries are four bytes in the order blue, green, red, zero, the reverse of how
        // QRgb is usually written.
        for (QRgb c : palette) {
            pal.append(static_cast<char>(qBlue(c)));
            pal.append(static_cast<char>(qGreen(c)));
            pal.append(static_cast<char>(qRed(c)));
            pal.append('\0');
        }
        const QByteArray image = header + pal + bits;
        QByteArray dir(6 + 16, '\0');
        // Type 2 marks a cursor; an icon has 1 here. The next field is the number of images.
        put16(dir, 2, 2);
        put16(dir, 4, 1);
        dir[6] = static_cast<char>(w);
        dir[7] = static_cast<char>(h);
        // In a cursor entry the hotspot takes the two fields that hold planes and bit count in an
        // icon.
        put16(dir, 10, std::uint32_t(hotspot.x()));
        put16(dir, 12, std::uint32_t(hotspot.y()));
        put32(dir, 14, std::uint32_t(image.size()));
        // The image follows the 6-byte header and the single 16-byte entry, so it starts at 22.
        put32(dir, 18, 22);
        return dir + image;
    }
};

// Needs n of at least 2, because it divides by n - 1. Red rises while blue falls so that they
// always add up to 255; no entry is black, which matters for the masked column in the depth test.
std::vector<QRgb> greyPalette(int n) {
    std::vector<QRgb> p;
    for (int i = 0; i < n; ++i)
        p.push_back(qRgb(i * 255 / (n - 1), (i * 37) & 0xFF, 255 - i * 255 / (n - 1)));
    return p;
}

// A palette size of 0 stands for direct colour. Sizes below the depth's full count, such as 5 at 4
// bits, exercise the explicit colour count in the header.
struct DepthCase {
    int bpp;
    int paletteSize;
};

class CursorDepthTest : public testing::TestWithParam<DepthCase> {};

TEST_P(CursorDepthTest, ReadsColoursAndTheAndMask) {
    Dib d;
    d.bpp = GetParam().bpp;
    d.w = 13; // rows need padding at every depth
    d.h = 4;
    d.palette = greyPalette(GetParam().paletteSize);
    const int n = GetParam().paletteSize;
    // Gives the colour expected at a pixel, with the same index formula as d.pixel below; the two
    // must change together.
    const auto colourAt = [&](int x, int y) -> QRgb {
        if (n > 0)
            return d.palette[std::size_t((x + 3 * y) % n)];
        return qRgb(x * 19, y * 60, 200);
    };
    d.pixel = [&](int x, int y) -> std::uint32_t {
        if (n > 0)
            return std::uint32_t((x + 3 * y) % n);
        return colourAt(x, y) & 0xFFFFFF; // 32-bit: alpha 0 everywhere, so the AND mask decides
    };
    // Masks only the last column, whose bit lies in the second mask byte.
    d.masked = [](int x, int) { return x == 12; };
    d.hotspot = {12, 3};
    const CursorImage c = readCursor(d.file());
    ASSERT_EQ(c.image.size(), QSize(13, 4));
    EXPECT_EQ(c.hotspot, QPoint(12, 3));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 13; ++x) {
            const QRgb want = colourAt(x, y);
            // Unmasked pixels come back opaque. A masked pixel that still has a colour would
            // invert the screen and is read as opaque black, while a masked black one is fully
            // clear.
            const QRgb expected =
                x != 12 ? (want | 0xFF000000u) : ((want & 0xFFFFFF) == 0 ? 0u : qRgb(0, 0, 0));
            ASSERT_EQ(c.image.pixel(x, y), expected) << "bpp " << d.bpp << " at " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Table, CursorDepthTest,
                         testing::Values(DepthCase{1, 2}, DepthCase{4, 16}, DepthCase{4, 5},
                                         DepthCase{8, 256}, DepthCase{8, 3}, DepthCase{24, 0},
                                         DepthCase{32, 0}));

TEST(ReadCursor, ThirtyTwoBitsWithAlphaIgnoreTheMask) {
    Dib d;
    d.bpp = 32;
    // Alpha runs from 128 to 132 and is never zero, so the real alpha has to win over a mask that
    // covers the whole picture. Pixel (2,1) is therefore (80, 40, 7) with alpha 130.
    d.pixel = [](int x, int y) { return std::uint32_t(qRgba(x * 40, y * 40, 7, 128 + x)); };
    d.masked = [](int, int) { return true; };
    const CursorImage c = readCursor(d.file());
    EXPECT_EQ(c.image.pixel(2, 1), qRgba(80, 40, 7, 130));
}

TEST(ReadCursor, ReadsAPngImage) {
    const QImage image = argbPattern(20, 10);
    const QByteArray png = test::jpegOf(image, -1, "PNG");
    // Only the type, count, hotspot, size and offset are filled in; the entry's width and height
    // bytes stay 0, and the picture must still be read from the PNG data.
    QByteArray file(22, '\0');
    put16(file, 2, 2);
    put16(file, 4, 1);
    put16(file, 10, 3);
    put16(file, 12, 9);
    put32(file, 14, std::uint32_t(png.size()));
    put32(file, 18, 22);
    file += png;
    const CursorImage c = readCursor(file);
    EXPECT_EQ(c.hotspot, QPoint(3, 9));
    EXPECT_EQ(c.image.pixel(5, 5), image.pixel(5, 5));
    EXPECT_EQ(c.image.pixel(0, 0), image.pixel(0, 0));
}

// Joins two single-image files into one. The smaller image comes first, so a reader that simply
// took the first entry would fail, and the differing hotspots show that the hotspot comes from the
// chosen entry.
TEST(ReadCursor, TakesTheLargestImage) {
    const QByteArray small = CursorWriter::write(argbPattern(16, 16), {1, 1});
    const QByteArray large = CursorWriter::write(argbPattern(32, 32), {7, 8});
    const QByteArray smallImage = small.mid(22), largeImage = large.mid(22);
    QByteArray file(6 + 32, '\0');
    put16(file, 2, 2);
    put16(file, 4, 2);
    file.replace(6, 16, small.mid(6, 16));
    file.replace(22, 16, large.mid(6, 16));
    // The copied entries still hold offset 22, which now falls inside the directory. The small
    // image starts at 6 + 32 = 38 and the large one right after it.
    put32(file, 6 + 12, std::uint32_t(file.size()));
    put32(file, 22 + 12, std::uint32_t(file.size() + smallImage.size()));
    file += smallImage + largeImage;
    const CursorImage c = readCursor(file);
    EXPECT_EQ(c.image.size(), QSize(32, 32));
    EXPECT_EQ(c.hotspot, QPoint(7, 8));
}

TEST(ReadCursor, EveryTruncationIsAContentError) {
    Dib d;
    d.bpp = 4;
    d.palette = greyPalette(16);
    d.pixel = [](int x, int y) { return std::uint32_t((x + y) % 16); };
    // Cuts both a 32-bit file and a palette file at each length from 0 to one byte short, so every
    // part is cut somewhere and even the last mask byte has to be present.
    for (const QByteArray& file : {CursorWriter::write(argbPattern(9, 7), {0, 0}), d.file()})
        for (qsizetype n = 0; n < file.size(); ++n)
            EXPECT_THROW(readCursor(file.left(n)), ContentError)
                << "truncated to " << n << " of " << file.size();
}

struct CursorDamage {
    const char* name;
    const char* expect;                     // a part of the message: the damage is found for the right reason
    std::function<void(QByteArray&)> apply; // on a 32-bit 9x7 cursor from CursorWriter
};

void PrintTo(const CursorDamage& c, std::ostream* os) {
    *os << c.name;
}

class DamagedCursorTest : public testing::TestWithParam<CursorDamage> {};

TEST_P(DamagedCursorTest, IsAContentError) {
    QByteArray file = CursorWriter::write(argbPattern(9, 7), {2, 2});
    GetParam().apply(file);
    // The message is needed as well as the type, so the exception is caught by hand; an exception
    // of another type escapes and fails the test.
    try {
        readCursor(file, "Zerbin.cur");
        ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().expect), std::string::npos) << e.what();
    }
}

// The directory entry starts at 6 and the bitmap header at 6 + 16 = 22. Entry offsets used below
// are +4 for hotspot x, +8 for image size and +12 for image offset; header offsets are +4 width,
// +8 doubled height, +14 bits, +16 compression and +32 colours used.
constexpr qsizetype kEntry = 6, kDib = 22;

// Values sit at or just past a limit where possible. Hotspot x 9 is one past the last column of a
// picture 9 wide. An image size of 40 + 252 = 292 holds the header and colours but not the 7 * 4 =
// 28 mask bytes. 0xFFFFFFF2 is -14 as a signed number, the doubled height of 7 with its sign
// turned. At 8 bits a full palette needs 256 * 4 = 1024 bytes, more than the whole image of 320.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedCursorTest,
    testing::Values(
        CursorDamage{"IconNotCursor", "type is 1", [](QByteArray& f) { put16(f, 2, 1); }},
        CursorDamage{"ReservedNotZero", "first two bytes", [](QByteArray& f) { put16(f, 0, 1); }},
        CursorDamage{"NoImages", "no image", [](QByteArray& f) { put16(f, 4, 0); }},
        CursorDamage{"HugeImageCount", "cursor directory", [](QByteArray& f) { put16(f, 4, 0xFFFF); }},
        CursorDamage{"ImageOffsetOutside", "image 1",
                     [](QByteArray& f) { put32(f, kEntry + 12, 0xFFFFFFF0); }},
        CursorDamage{"ImageSizeOutside", "image 1", [](QByteArray& f) { put32(f, kEntry + 8, 0x7FFFFFFF); }},
        CursorDamage{"ImageTooSmallForItsBits", "AND mask",
                     [](QByteArray& f) { put32(f, kEntry + 8, 40 + 9 * 7 * 4); }},
        CursorDamage{"HotspotOutside", "hotspot (9,2)", [](QByteArray& f) { put16(f, kEntry + 4, 9); }},
        CursorDamage{"HeaderTooShort", "too short", [](QByteArray& f) { put32(f, kDib, 12); }},
        CursorDamage{"HeaderSizeHuge", "colour bits", [](QByteArray& f) { put32(f, kDib, 0xFFFFFFF0); }},
        CursorDamage{"ZeroWidth", "width 0", [](QByteArray& f) { put32(f, kDib + 4, 0); }},
        CursorDamage{"NegativeWidth", "width -9", [](QByteArray& f) { put32(f, kDib + 4, 0xFFFFFFF7); }},
        CursorDamage{"HugeWidth", "width 1073741824", [](QByteArray& f) { put32(f, kDib + 4, 0x40000000); }},
        CursorDamage{"HeightOfOneRow", "mask 1)", [](QByteArray& f) { put32(f, kDib + 8, 1); }},
        CursorDamage{"TopDownHeight", "mask -14", [](QByteArray& f) { put32(f, kDib + 8, 0xFFFFFFF2); }},
        CursorDamage{"HugeHeight", "mask 2147483646", [](QByteArray& f) { put32(f, kDib + 8, 0x7FFFFFFE); }},
        CursorDamage{"SixteenBits", "16 bits", [](QByteArray& f) { put16(f, kDib + 14, 16); }},
        CursorDamage{"ZeroBits", "0 bits", [](QByteArray& f) { put16(f, kDib + 14, 0); }},
        CursorDamage{"Compressed", "compressed", [](QByteArray& f) { put32(f, kDib + 16, 1); }},
        CursorDamage{"EightBitsWithoutRoomForPalette", "palette.",
                     [](QByteArray& f) { put16(f, kDib + 14, 8); }},
        CursorDamage{"PaletteLargerThanDepth", "more colours",
                     [](QByteArray& f) {
                         // One bit can select only 2 colours, so a count of 3 contradicts the
                         // depth.
                         put16(f, kDib + 14, 1);
                         put32(f, kDib + 32, 3);
                     }},
        CursorDamage{"PixelOutsideThePalette", "outside the palette",
                     [](QByteArray& f) {
                         // The smaller depth still fits in the image's bytes, so the size checks
                         // pass and the old 32-bit pixel data is read as 4-bit indexes, some of
                         // them above 1.
                         put16(f, kDib + 14, 4);
                         put32(f, kDib + 32, 2); // pixels of 4 bits use indexes up to 15
                     }},
        CursorDamage{"PngWithoutHeader", "without its header",
                     [](QByteArray& f) { f.replace(kDib, 8, QByteArray("\x89PNG\r\n\x1a\n", 8)); }},
        CursorDamage{"PngDamaged", "damaged PNG",
                     [](QByteArray& f) {
                         // The explicit length of 24 is needed because the literal contains zero
                         // bytes. It covers the signature, the IHDR length and name, and a size of
                         // 16 x 16; this usable size gets past the size check, and decoding then
                         // fails on the old cursor bytes that follow.
                         QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10", 24);
                         f.replace(kDib, png.size(), png);
                     }},
        CursorDamage{"PngHuge", "PNG of unusable size",
                     [](QByteArray& f) {
                         // The width and height are 0x7F000000 each, so the picture has to be
                         // refused for its size, with a message other than the one for damaged
                         // data.
                         QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\x7f\0\0\0\x7f\0\0\0", 24);
                         f.replace(kDib, png.size(), png);
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadCursor, ErrorNamesTheFile) {
    test::TempDir dir;
    const auto path = dir.write("Zerbin.cur", "garbage");
    try {
        readCursorFile(path);
        FAIL();
    } catch (const ContentError& e) {
        // The error must carry the full path as passed in, not just the file name.
        EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace content
