/*
 * Serialises a picture as a one-image cursor file in memory and, if asked, saves those bytes to
 * disk. The bytes are appended strictly in file order: directory, entry, bitmap header, colour
 * rows, mask rows. No field is patched afterwards, so the sizes are computed before the first byte
 * goes out and must match what the loops append.
 */
#include "content/cursor_writer.h"

#include <QFile>

#include <stdexcept>

#include "content/content_error.h"

namespace content {

namespace {

// Little-endian, appended byte by byte so the host's byte order has no effect; bits above the low
// 16 are dropped.
void put16(QByteArray& b, std::uint32_t v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}

void put32(QByteArray& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

} // namespace

QByteArray CursorWriter::write(const QImage& source, QPoint hotspot) {
    if (source.isNull() || source.width() > 256 || source.height() > 256)
        throw std::invalid_argument("a cursor picture is 1x1 to 256x256 pixels");
    if (!source.rect().contains(hotspot))
        throw std::invalid_argument("the cursor hotspot lies outside the picture");
    // Gives every pixel one 32-bit layout, so that the rows below can be read as QRgb.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const auto w = static_cast<std::uint32_t>(image.width());
    const auto h = static_cast<std::uint32_t>(image.height());
    // Mask rows are padded to whole 32-bit words: 33 pixels take (33 + 31) / 32 * 4 = 8 bytes.
    const std::uint32_t andStride = (w + 31) / 32 * 4;
    const std::uint32_t bitsSize = w * h * 4 + andStride * h;
    const std::uint32_t imageSize = 40 + bitsSize;

    QByteArray out;
    out.reserve(static_cast<qsizetype>(6 + 16 + imageSize));
    put16(out, 0);
    put16(out, 2); // a cursor
    put16(out, 1); // one image
    // The size fields are one byte each, so 256 is stored as 0.
    out.append(static_cast<char>(w == 256 ? 0 : w));
    out.append(static_cast<char>(h == 256 ? 0 : h));
    out.append('\0'); // no palette
    out.append('\0');
    put16(out, static_cast<std::uint32_t>(hotspot.x()));
    put16(out, static_cast<std::uint32_t>(hotspot.y()));
    put32(out, imageSize);
    put32(out, 6 + 16);

    put32(out, 40);
    put32(out, w);
    put32(out, 2 * h); // the colour rows and the mask rows
    put16(out, 1);
    put16(out, 32);
    put32(out, 0); // uncompressed
    put32(out, bitsSize);
    for (int i = 0; i < 4; ++i)
        put32(out, 0);

    // A positive height in the bitmap header means the bottom row comes first.
    for (int y = int(h) - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (std::uint32_t x = 0; x < w; ++x) {
            // A fully transparent pixel is written black: with a colour under the set AND bit, readers that
            // go by the mask would invert the screen there.
            if (qAlpha(row[x]) == 0) {
                out.append(QByteArray(4, '\0'));
                continue;
            }
            out.append(static_cast<char>(qBlue(row[x])));
            out.append(static_cast<char>(qGreen(row[x])));
            out.append(static_cast<char>(qRed(row[x])));
            out.append(static_cast<char>(qAlpha(row[x])));
        }
    }
    // The AND mask: set where the picture is fully transparent, for readers that ignore alpha.
    for (int y = int(h) - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray mask(static_cast<qsizetype>(andStride), '\0');
        // The leftmost pixel takes the highest bit: x = 10 sets 0x80 >> 2 = 0x20 in byte 1.
        for (std::uint32_t x = 0; x < w; ++x)
            if (qAlpha(row[x]) == 0)
                mask[x / 8] = static_cast<char>(mask[x / 8] | (0x80 >> (x % 8)));
        out.append(mask);
    }
    return out;
}

void CursorWriter::writeFile(const std::filesystem::path& path, const QImage& image, QPoint hotspot) {
    // Built before the file is opened: a rejected picture or hotspot leaves an existing file
    // untouched.
    const QByteArray cursor = write(image, hotspot);
    QFile f(QString::fromStdString(path.string()));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(cursor) != cursor.size() || !f.flush())
        throw ContentError(path.string(), "cannot be written (" + f.errorString().toStdString() + ").");
}

} // namespace content
