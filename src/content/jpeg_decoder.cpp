/*
 * Decodes JPEG data through a TurboJPEG handle that is opened for each call and closed on every
 * way out, exceptions included. Both public functions go through the same header check; decoding
 * then bounds the size, allocates the image and only after that unpacks pixels into it. Nothing is
 * kept between calls. Failures detected here leave as a ContentError carrying the caller's name
 * for the picture.
 */
#include "content/jpeg_decoder.h"

#include <turbojpeg.h>

#include <QtEndian>

#include <memory>

#include "content/content_error.h"

namespace content {

namespace {

// Lets unique_ptr destroy the handle, so the throws below need no cleanup of their own.
struct HandleCloser {
    void operator()(void* h) const { tjDestroy(h); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// QImage::Format_RGB32 is 0xffRRGGBB per pixel in native byte order.
constexpr int kPixelFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRA : TJPF_ARGB;

} // namespace

namespace {

struct Header {
    int width = 0, height = 0;
};

// The library's error text is copied into a string before unwinding destroys the handle it belongs
// to.
Header readHeader(void* tj, const QByteArray& data, const std::string& what) {
    if (data.isEmpty())
        throw ContentError(what, "the JPEG data is empty.");
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(tj, reinterpret_cast<const unsigned char*>(data.constData()),
                            static_cast<unsigned long>(data.size()), &width, &height, &subsampling, &colorspace) != 0)
        throw ContentError(what, std::string("is not readable JPEG data (") + tjGetErrorStr2(tj) + ").");
    return {width, height};
}

Handle decompressor(const std::string& what) {
    Handle tj(tjInitDecompress());
    if (!tj)
        throw ContentError(what, "the JPEG decoder cannot be started.");
    return tj;
}

} // namespace

// Reads the header only and applies no limit, so it can return a size that decodeJpeg refuses.
QSize jpegSize(const QByteArray& data, const std::string& what) {
    const Handle tj = decompressor(what);
    const Header h = readHeader(tj.get(), data, what);
    return QSize(h.width, h.height);
}

QImage decodeJpeg(const QByteArray& data, const std::string& what, long long maxPixels) {
    const Handle tj = decompressor(what);
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const auto size = static_cast<unsigned long>(data.size());
    const auto [width, height] = readHeader(tj.get(), data, what);
    if (width <= 0 || height <= 0)
        throw ContentError(what, "the JPEG picture's size (" + std::to_string(width) + "x" +
                                     std::to_string(height) + ") is out of range.");
    // Widened to 64 bits before multiplying, since 65535 x 65535 does not fit a 32-bit int. The
    // height limit holds even when a caller raises maxPixels.
    if (static_cast<long long>(width) * height > maxPixels || height > kMaxJpegHeight)
        throw ContentError(what, "the JPEG picture (" + std::to_string(width) + "x" + std::to_string(height) +
                                     ") is larger than any screen of the title can show; it is not decoded.");

    // The decoder writes straight into this image, using its bytesPerLine() as the row pitch.
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        throw ContentError(what, "there is not enough memory for the picture (" + std::to_string(width) + "x" +
                                     std::to_string(height) + ").");
    // Warnings (truncated or corrupt data) count as errors: the picture would be drawn incomplete.
    if (tjDecompress2(tj.get(), bytes, size, image.bits(), width, static_cast<int>(image.bytesPerLine()),
                      height, kPixelFormat, TJFLAG_STOPONWARNING) != 0)
        throw ContentError(what, std::string("the JPEG data is damaged (") + tjGetErrorStr2(tj.get()) + ").");
    return image;
}

} // namespace content
