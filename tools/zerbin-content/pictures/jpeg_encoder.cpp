/*
 * Compresses a picture to JPEG bytes in memory, choosing the chroma sampling by the picture's
 * area. The compressor handle is released by its deleter on return or throw, while the output
 * buffer is freed by hand.
 */
#include "pictures/jpeg_encoder.h"

#include <turbojpeg.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace zc::pictures {

namespace {
struct TjDeleter {
    void operator()(void* h) const { tjDestroy(h); }
};
// In pixels, and the limit itself counts as large: 500 x 400 gets 4:2:0.
constexpr long long kLargeArea = 200 * 1000;
}  // namespace

QByteArray encodeJpeg(const QImage& image, int quality) {
    if (image.isNull()) throw std::runtime_error("cannot encode an empty picture as JPEG");
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    std::unique_ptr<void, TjDeleter> handle(tjInitCompress());
    if (!handle) throw std::runtime_error("TurboJPEG: cannot start a compressor");
    const int sampling = (long long)rgb.width() * rgb.height() >= kLargeArea ? TJSAMP_420 : TJSAMP_444;
    // Null with size 0 lets TurboJPEG allocate the buffer, which has to go back through tjFree on
    // both paths below.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Qt's RGB32 is 0xffRRGGBB in native order: B, G, R, X in memory on little-endian machines.
    const int pixelFormat = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TJPF_BGRX : TJPF_XRGB;
    const int rc = tjCompress2(handle.get(), rgb.constBits(), rgb.width(), int(rgb.bytesPerLine()), rgb.height(), pixelFormat,
                               &out, &size, sampling, quality, TJFLAG_ACCURATEDCT);
    if (rc != 0) {
        const std::string why = tjGetErrorStr2(handle.get());
        tjFree(out);
        throw std::runtime_error("TurboJPEG: " + why);
    }
    // Copies the bytes, so the buffer can be freed before returning.
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    tjFree(out);
    return bytes;
}

}  // namespace zc::pictures
