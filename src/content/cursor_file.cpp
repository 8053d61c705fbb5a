/*
 * Decodes a cursor file into one ARGB picture and its hotspot. readCursor checks the directory,
 * cuts out the bytes of its images and sends them to readPng or readDib according to their first
 * eight bytes, then keeps the picture with the largest area. Sizes and offsets are checked before
 * they are used for decoding or allocation, and a fault in one image rejects the whole file with a
 * ContentError, even if another image is good.
 */
#include "content/cursor_file.h"

#include <QFile>

#include <vector>

#include "content/byte_reader.h"
#include "content/content_error.h"
#include "content/regular_file.h"

namespace content {

namespace {

constexpr int kMaxSide = 1024; // larger than any pointer; keeps damaged sizes from taking memory
constexpr std::uint32_t kDirectoryHeaderSize = 6;
constexpr std::uint32_t kDirectoryEntrySize = 16;

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

// Unchecked read: the caller must have made sure that four bytes exist at this position. PNG
// stores its numbers high byte first, unlike the rest of a cursor file, so ByteReader does not
// serve here.
std::uint32_t bigEndian32(const QByteArray& b, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

QImage readPng(const QByteArray& png, const ByteReader& file, const std::string& what) {
    // The size is checked from the header first so that a damaged size never reaches the decoder.
    if (png.size() < 24 || png.mid(12, 4) != "IHDR")
        file.fail(what + " is a PNG without its header.");
    const std::uint32_t w = bigEndian32(png, 16), h = bigEndian32(png, 20);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide)
        file.fail(what + " is a PNG of unusable size (width " + std::to_string(w) + ", height " +
                  std::to_string(h) + ").");
    QImage image = QImage::fromData(png, "PNG");
    if (image.isNull())
        file.fail(what + " is a damaged PNG picture.");
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A device-independent bitmap with the colour (XOR) rows and then the 1-bit AND mask, both bottom-up; the
// header's height counts both.
QImage readDib(const QByteArray& dib, const ByteReader& file, const std::string& what) {
    const ByteReader r(dib, file.origin() + ", " + what);
    const std::uint32_t headerSize = r.u32(0, "the bitmap header");
    if (headerSize < 40)
        r.fail("the bitmap header is too short (" + std::to_string(headerSize) + " bytes).");
    const std::int32_t width = r.i32(4, "the bitmap header");
    const std::int32_t doubledHeight = r.i32(8, "the bitmap header");
    const std::uint16_t bpp = r.u16(14, "the bitmap header");
    const std::uint32_t compression = r.u32(16, "the bitmap header");
    const std::uint32_t colorsUsed = r.u32(32, "the bitmap header");
    // A 32-row cursor stores 64 here. A value of 1 halves to 0 and a negative one stays at or
    // below 0, so both are refused by the size check, which also bounds the stride arithmetic
    // further down.
    const std::int32_t height = doubledHeight / 2;
    if (width <= 0 || width > kMaxSide || height <= 0 || height > kMaxSide)
        r.fail("the bitmap's size is unusable (width " + std::to_string(width) +
               ", height of colour and mask " + std::to_string(doubledHeight) + ").");
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
        r.fail("the bitmap has " + std::to_string(bpp) + " bits per pixel (1, 4, 8, 24 or 32 are read).");
    if (compression != 0)
        r.fail("the bitmap is compressed (only uncompressed bitmaps are read).");

    std::vector<QRgb> palette;
    if (bpp <= 8) {
        const std::uint32_t maxColors = 1u << bpp;
        if (colorsUsed > maxColors)
            r.fail("the palette has more colours than the bit depth allows.");
        // Zero means a full palette, for example 16 entries at 4 bits per pixel.
        const std::uint32_t n = colorsUsed != 0 ? colorsUsed : maxColors;
        r.require(headerSize, std::uint64_t(n) * 4, "the palette");
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint64_t at = headerSize + std::uint64_t(i) * 4;
            // Entries are stored as blue, green, red and an unused byte, hence the reversed
            // offsets.
            palette.push_back(
                qRgb(r.u8(at + 2, "the palette"), r.u8(at + 1, "the palette"), r.u8(at, "the palette")));
        }
    }
    const std::uint64_t xorAt = headerSize + std::uint64_t(palette.size()) * 4;
    // Rows are padded to whole 4-byte units. At width 33 and 1 bit per pixel, (33 + 31) / 32 * 4
    // gives 8 bytes, though 5 would hold the pixels.
    const std::uint64_t xorStride = (std::uint64_t(width) * bpp + 31) / 32 * 4;
    const std::uint64_t andAt = xorAt + xorStride * std::uint64_t(height);
    const std::uint64_t andStride = (std::uint64_t(width) + 31) / 32 * 4;
    // These two checks cover both blocks completely, which is what lets the lambdas below index
    // the raw bytes without checking for themselves.
    r.require(xorAt, xorStride * std::uint64_t(height), "the colour bits");
    r.require(andAt, andStride * std::uint64_t(height), "the AND mask");
    const auto* bits = reinterpret_cast<const unsigned char*>(r.data());

    // Row 0 of the picture is the last one stored, so the row index is flipped. The leftmost pixel
    // is the high bit: x = 10 is bit 5 of byte 1.
    auto masked = [&](int x, int y) {
        const unsigned char* row = bits + andAt + andStride * std::uint64_t(height - 1 - y);
        return (row[x / 8] >> (7 - x % 8)) & 1;
    };
    auto colour = [&](int x, int y) -> QRgb {
        const unsigned char* row = bits + xorAt + xorStride * std::uint64_t(height - 1 - y);
        switch (bpp) {
        case 32:
            return qRgba(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]);
        case 24:
            return qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        default: {
            const int perByte = 8 / bpp;
            // At 4 bits per pixel, x = 5 lies in byte 2 with a shift of 0, the low half; x = 4 is
            // shifted by 4, the high half.
            const int index = (row[x / perByte] >> ((perByte - 1 - x % perByte) * bpp)) & ((1 << bpp) - 1);
            // A palette may be shorter than the bit depth allows, so a pixel can name an entry
            // that does not exist.
            if (static_cast<std::size_t>(index) >= palette.size())
                r.fail("a pixel uses colour " + std::to_string(index) + " outside the palette.");
            return palette[static_cast<std::size_t>(index)];
        }
        }
    };

    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        r.fail("there is no memory for the picture.");
    // A 32-bit image with any alpha is drawn by its alpha; otherwise the AND mask says which pixels are
    // transparent.
    bool hasAlpha = false;
    // The whole picture must be scanned before drawing, because a single pixel with alpha changes
    // how all the others are read. Without one, the alpha bytes are ignored; taking them literally
    // would leave the picture entirely transparent.
    if (bpp == 32)
        for (int y = 0; y < height && !hasAlpha; ++y)
            for (int x = 0; x < width && !hasAlpha; ++x)
                hasAlpha = qAlpha(colour(x, y)) != 0;
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb c = colour(x, y);
            if (hasAlpha)
                out[x] = c;
            else if (!masked(x, y))
                out[x] = qRgb(qRed(c), qGreen(c), qBlue(c));
            else
                // Masked and black: the screen shows through. Masked with a colour would invert the screen,
                // which a picture cannot do; it is drawn black so the shape stays visible.
                out[x] = (c & 0xFFFFFF) == 0 ? qRgba(0, 0, 0, 0) : qRgb(0, 0, 0);
        }
    }
    return image;
}

} // namespace

CursorImage readCursor(const QByteArray& bytes, const std::string& origin) {
    const ByteReader r(bytes, origin);
    if (r.size() < qsizetype(kDirectoryHeaderSize))
        r.fail("is too short for a cursor file.");
    const std::uint16_t type = r.u16(2, "the cursor directory");
    if (r.u16(0, "the cursor directory") != 0)
        r.fail("is not a cursor file (its first two bytes are not zero).");
    // Type 2 matters because bytes 4 to 7 of an entry hold the hotspot only in a cursor; an icon
    // keeps plane and bit counts there.
    if (type != 2)
        r.fail("is not a cursor file (the directory type is " + std::to_string(type) + ", not 2).");
    const std::uint16_t count = r.u16(4, "the cursor directory");
    if (count == 0)
        r.fail("the cursor file holds no image.");
    r.require(kDirectoryHeaderSize, std::uint64_t(count) * kDirectoryEntrySize, "the cursor directory");

    CursorImage best;
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::uint64_t e = kDirectoryHeaderSize + std::uint64_t(i) * kDirectoryEntrySize;
        const std::string what = "image " + std::to_string(i + 1);
        const QPoint hotspot(r.u16(e + 4, what), r.u16(e + 6, what));
        const std::uint32_t size = r.u32(e + 8, what);
        const std::uint32_t offset = r.u32(e + 12, what);
        // Without this check, mid would quietly return fewer bytes for a range running past the
        // end.
        r.require(offset, size, what);
        const QByteArray data = bytes.mid(qsizetype(offset), qsizetype(size));
        QImage image = data.startsWith(kPngSignature) ? readPng(data, r, what) : readDib(data, r, what);
        // Coordinates count from 0, so a 32-pixel-wide picture accepts 0 to 31 across.
        if (!image.rect().contains(hotspot))
            r.fail(what + " has its hotspot (" + std::to_string(hotspot.x()) + "," +
                   std::to_string(hotspot.y()) + ") outside the picture.");
        const auto area = [](const QImage& im) { return qint64(im.width()) * im.height(); };
        // The area comes from the decoded picture, not from the directory's own size fields. On a
        // tie the earlier image stays, and the hotspot is replaced together with its picture.
        if (best.image.isNull() || area(image) > area(best.image))
            best = {std::move(image), hotspot};
    }
    return best;
}

CursorImage readCursorFile(const std::filesystem::path& path) {
    const std::string bytes = readRegularFile(path);
    // The path becomes the origin, so decoding errors name the file. The explicit length keeps
    // zero bytes from ending the copy early.
    return readCursor(QByteArray(bytes.data(), qsizetype(bytes.size())), path.string());
}

} // namespace content
