#include "content/jpeg_decoder.h"

#include <turbojpeg.h>

#include <QtEndian>

#include <memory>

#include "content/content_error.h"

namespace content {

namespace {

struct HandleCloser {
    void operator()(void* h) const { tjDestroy(h); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// QImage::Format_RGB32 is 0xffRRGGBB per pixel in native byte order.
constexpr int kPixelFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRA : TJPF_ARGB;

} // namespace

QImage decodeJpeg(const QByteArray& data, const std::string& what, long long maxPixels) {
    if (data.isEmpty())
        throw ContentError(what, "the JPEG data is empty.");
    Handle tj(tjInitDecompress());
    if (!tj)
        throw ContentError(what, "the JPEG decoder cannot be started.");
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const auto size = static_cast<unsigned long>(data.size());

    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(tj.get(), bytes, size, &width, &height, &subsampling, &colorspace) != 0)
        throw ContentError(what,
                           std::string("is not readable JPEG data (") + tjGetErrorStr2(tj.get()) + ").");
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > maxPixels)
        throw ContentError(what, "the JPEG picture's size (" + std::to_string(width) + "x" +
                                     std::to_string(height) + ") is out of range.");

    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        throw ContentError(what, "there is no memory for the picture.");
    // Warnings (truncated or corrupt data) count as errors: the picture would be drawn incomplete.
    if (tjDecompress2(tj.get(), bytes, size, image.bits(), width, static_cast<int>(image.bytesPerLine()),
                      height, kPixelFormat, TJFLAG_STOPONWARNING) != 0)
        throw ContentError(what, std::string("the JPEG data is damaged (") + tjGetErrorStr2(tj.get()) + ").");
    return image;
}

} // namespace content
