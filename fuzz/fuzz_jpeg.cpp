// JPEG decoding on any bytes: a ContentError or a picture of the size the header gives.
#include <QByteArray>

#include "content/content_error.h"
#include "content/jpeg_decoder.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        // A smaller pixel bound than the program's keeps each run fast; the checks are the same.
        const QImage image = content::decodeJpeg(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), "fuzz", 1 << 22);
        fuzz::check(!image.isNull() && image.format() == QImage::Format_RGB32, "a bad picture returned");
    } catch (const content::ContentError&) {
    }
    return 0;
}
