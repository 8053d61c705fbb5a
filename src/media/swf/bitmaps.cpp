/*
 * Turns the stored bytes of a movie's bitmaps into premultiplied ARGB32 pictures. Bitmap::image()
 * is the lazy entry: by kind it runs either decodeJpegTag() followed by applyAlphaPlane(), or
 * decodeLossless(), and keeps the result until release(). The alpha plane and the lossless formats
 * go through inflateBytes(), which checks the unpacked size, so the pixel loops can index without
 * checks of their own. The decoders report damage by throwing FormatError, which image() turns
 * into a null picture and a warning.
 */
#include "media/swf/bitmaps.h"

#include "content/content_error.h"
#include "content/jpeg_decoder.h"
#include "media/swf/bit_reader.h"
#include "media/swf/document.h"

#include <QBuffer>
#include <QImageReader>

#include <zlib.h>

#include <cstring>

namespace swf {

namespace {

// 16,777,216 pixels, or 64 MiB once decoded at four bytes each.
constexpr std::size_t kMaxBitmapPixels = 16u * 1024 * 1024;

[[noreturn]] void fail(const std::string& problem) { throw FormatError(problem); }

} // namespace

std::string inflateBytes(std::string_view data, std::size_t size, bool atMost, const char* what) {
    std::string out(size, '\0');
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        fail(std::string("cannot start zlib for ") + what);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    // zlib counts input in 32 bits, so a longer block is cut to what the field can hold.
    z.avail_in = static_cast<uInt>(std::min<std::size_t>(data.size(), UINT32_MAX));
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(size);
    const int rc = inflate(&z, Z_FINISH);
    const std::size_t produced = size - z.avail_out;
    // Frees zlib's state before the checks below, since they may throw.
    inflateEnd(&z);
    // A full output buffer counts as success even if the stream has more to give: the caller gets
    // the size it asked for and the excess is ignored. With atMost, input that merely runs out is
    // accepted too, but corrupt data (Z_DATA_ERROR) fails in both modes.
    if (rc != Z_STREAM_END && !(rc == Z_BUF_ERROR && z.avail_out == 0) && !(rc == Z_OK && z.avail_out == 0)) {
        if (!(atMost && (rc == Z_BUF_ERROR || rc == Z_OK)))
            fail(std::string("the compressed data of ") + what + " is damaged");
    }
    // Reached by a stream that ended properly but early: 60 bytes where 100 were asked for is an
    // error, or with atMost a 60-byte result.
    if (produced < size && !atMost)
        fail(std::string("the compressed data of ") + what + " is shorter than its size says");
    out.resize(produced);
    return out;
}

std::string joinJpegTables(std::string_view tables, std::string_view image) {
    std::string joined;
    // A start and an end marker alone take four bytes, so anything shorter holds no tables and the
    // image is used as it is.
    if (tables.size() >= 4) {
        std::string_view t = tables;
        // Dropping the tables' end marker (FF D9) here and the image's start marker (FF D8) below
        // makes one stream: FF D8 tables FF D9 and FF D8 picture FF D9 become FF D8 tables picture
        // FF D9.
        if (t.size() >= 2 && static_cast<unsigned char>(t[t.size() - 2]) == 0xff &&
            static_cast<unsigned char>(t[t.size() - 1]) == 0xd9)
            t.remove_suffix(2);
        joined.append(t);
        std::string_view i = image;
        if (i.size() >= 2 && static_cast<unsigned char>(i[0]) == 0xff && static_cast<unsigned char>(i[1]) == 0xd8)
            i.remove_prefix(2);
        joined.append(i);
    } else {
        joined.append(image);
    }
    return joined;
}

QImage decodeJpegTag(std::string_view bytes) {
    auto u = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() >= 8 && u(0) == 0x89 && bytes.substr(1, 3) == "PNG") {
        QImage image;
        if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "PNG"))
            fail("a PNG bitmap is damaged");
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    if (bytes.size() >= 6 && bytes.substr(0, 3) == "GIF") {
        QImage image;
        if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "GIF"))
            fail("a GIF bitmap is damaged or GIF is not supported here");
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // Movies often hold an end-of-image / start-of-image pair between the tables and the picture (or before
    // both); a JPEG decoder wants one stream. Inside entropy-coded data 0xFF is never followed by 0xD9.
    QByteArray jpeg;
    jpeg.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t i = 0;
    while (i < bytes.size()) {
        // In mid-stream both markers of the pair go, which fuses the two parts. While nothing has
        // been copied yet only the end marker goes, because the output still needs one start
        // marker.
        if (i + 4 <= bytes.size() && u(i) == 0xff && u(i + 1) == 0xd9 && u(i + 2) == 0xff && u(i + 3) == 0xd8) {
            if (jpeg.isEmpty()) {
                i += 2; // leading EOI: keep the SOI that follows
            } else {
                i += 4;
            }
            continue;
        }
        jpeg.append(bytes[i]);
        ++i;
    }
    try {
        return content::decodeJpeg(jpeg, "a JPEG bitmap", kMaxBitmapPixels).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } catch (const content::ContentError& error) {
        // Rethrown as FormatError, the one type Bitmap::image() catches.
        fail(error.what());
    }
}

void applyAlphaPlane(QImage& image, std::string_view zlibAlpha) {
    if (zlibAlpha.empty())
        return;
    const std::size_t w = static_cast<std::size_t>(image.width()), h = static_cast<std::size_t>(image.height());
    // One byte per pixel with no row padding, so the plane must hold exactly w * h bytes. If it
    // does not, this throws before image has been changed.
    const std::string alpha = inflateBytes(zlibAlpha, w * h, false, "a JPEG's alpha plane");
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    for (std::size_t y = 0; y < h; ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(image.constScanLine(static_cast<int>(y)));
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(static_cast<int>(y)));
        for (std::size_t x = 0; x < w; ++x) {
            const int a = static_cast<unsigned char>(alpha[y * w + x]);
            // Premultiplied colour may not exceed its alpha, and JPEG loss can push it over, so
            // each channel is capped: red 130 under alpha 120 becomes 120.
            const QRgb p = src[x];
            // The colour channels of a JPEG with alpha are premultiplied already.
            dst[x] = qRgba(std::min(qRed(p), a), std::min(qGreen(p), a), std::min(qBlue(p), a), a);
        }
    }
    image = out;
}

QImage decodeLossless(std::string_view tagData, int version) {
    BitReader in(tagData);
    const int format = in.u8("a lossless bitmap");
    const int width = in.u16("a lossless bitmap");
    const int height = in.u16("a lossless bitmap");
    if (width == 0 || height == 0)
        fail("a lossless bitmap has no pixels");
    // Widened before multiplying, as 65535 × 65535 does not fit an int.
    if (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > kMaxBitmapPixels)
        fail("a lossless bitmap is larger than " + std::to_string(kMaxBitmapPixels) + " pixels");
    const bool alpha = version == 2;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    if (format == 3) {
        // The byte holds the count less one, so 255 means 256 colours and an empty table cannot
        // occur.
        const std::size_t colours = in.u8("a lossless bitmap") + 1u;
        const std::size_t entry = alpha ? 4 : 3;
        // Index rows are padded to a multiple of four bytes: a width of 5 takes 8.
        const std::size_t row = (w + 3) & ~std::size_t(3);
        const std::size_t rest = in.remaining();
        // Colour table and pixel indices share one zlib stream, the table first.
        const std::string data = inflateBytes(std::string_view(reinterpret_cast<const char*>(in.here()), rest),
                                              colours * entry + row * h, false, "a colour-mapped bitmap");
        // Sized for every value a byte can have, so an index past the colours given reads a
        // transparent entry, not memory beyond the table.
        std::vector<QRgb> table(256, qRgba(0, 0, 0, 0));
        for (std::size_t i = 0; i < colours; ++i) {
            const auto* c = reinterpret_cast<const unsigned char*>(data.data() + i * entry);
            // Version 2 colours are RGBA with the alpha not premultiplied into them.
            table[i] = alpha ? qPremultiply(qRgba(c[0], c[1], c[2], c[3])) : qRgb(c[0], c[1], c[2]);
        }
        const auto* pixels = reinterpret_cast<const unsigned char*>(data.data() + colours * entry);
        for (std::size_t y = 0; y < h; ++y) {
            QRgb* dst = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
            for (std::size_t x = 0; x < w; ++x)
                dst[x] = table[pixels[y * row + x]];
        }
    } else if (format == 4 && !alpha) {
        // Two bytes per pixel, padded to four: a width of 3 takes 8 bytes, not 6.
        const std::size_t row = (w * 2 + 3) & ~std::size_t(3);
        const std::string data = inflateBytes(std::string_view(reinterpret_cast<const char*>(in.here()), in.remaining()),
                                              row * h, false, "a 15-bit bitmap");
        for (std::size_t y = 0; y < h; ++y) {
            QRgb* dst = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
            const auto* src = reinterpret_cast<const unsigned char*>(data.data() + y * row);
            for (std::size_t x = 0; x < w; ++x) {
                // High byte first, unlike the little-endian fields BitReader reads.
                const unsigned v = (unsigned(src[2 * x]) << 8) | src[2 * x + 1];
                const int r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
                // Repeats the top bits in the low ones so that 5 bits span the full 8-bit range:
                // 31 becomes 255 and 16 becomes 132, where a plain shift would stop at 248.
                dst[x] = qRgb(r << 3 | r >> 2, g << 3 | g >> 2, b << 3 | b >> 2);
            }
        }
    } else if (format == 5) {
        const std::string data = inflateBytes(std::string_view(reinterpret_cast<const char*>(in.here()), in.remaining()),
                                              w * h * 4, false, "a 32-bit bitmap");
        for (std::size_t y = 0; y < h; ++y) {
            QRgb* dst = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
            const auto* src = reinterpret_cast<const unsigned char*>(data.data() + y * w * 4);
            for (std::size_t x = 0; x < w; ++x) {
                const unsigned char* p = src + 4 * x;
                if (alpha) {
                    // Premultiplied already; a damaged file may not be, so keep colour within alpha.
                    const int a = p[0];
                    dst[x] = qRgba(std::min<int>(p[1], a), std::min<int>(p[2], a), std::min<int>(p[3], a), a);
                } else {
                    // The first of the four bytes is alpha only in version 2; here it is ignored
                    // and the pixel is opaque.
                    dst[x] = qRgb(p[1], p[2], p[3]);
                }
            }
        }
    } else {
        fail("unknown lossless bitmap format " + std::to_string(format));
    }
    return image;
}

const QImage& Bitmap::image() const {
    if (!m_decoded) {
        // Set before decoding so that a damaged bitmap is tried and warned of once, not at every
        // draw; release() clears it and allows another try.
        m_decoded = true;
        try {
            if (kind == Kind::Jpeg) {
                m_image = decodeJpegTag(data);
                applyAlphaPlane(m_image, alpha);
            } else {
                m_image = decodeLossless(data, kind == Kind::Lossless2 ? 2 : 1);
            }
        } catch (const FormatError& error) {
            qWarning("SWF bitmap not shown: %s", error.what());
            m_image = QImage();
        }
    }
    return m_image;
}

} // namespace swf
