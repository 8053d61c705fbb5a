// The cursor reader on any bytes: a ContentError, or a picture with its hotspot inside that CursorWriter
// writes back and the reader reads again unchanged.
#include <QByteArray>

#include "content/content_error.h"
#include "content/cursor_file.h"
#include "content/cursor_writer.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    content::CursorImage c;
    try {
        c = content::readCursor(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const content::ContentError&) {
        return 0;
    }
    fuzz::check(c.image.rect().contains(c.hotspot), "hotspot outside the picture");
    if (c.image.width() > 256 || c.image.height() > 256)
        return 0;
    const content::CursorImage back = content::readCursor(content::CursorWriter::write(c.image, c.hotspot));
    fuzz::check(back.hotspot == c.hotspot && back.image.size() == c.image.size(),
                "round trip changed the size");
    for (int y = 0; y < c.image.height(); ++y)
        for (int x = 0; x < c.image.width(); ++x) {
            const QRgb a = c.image.pixel(x, y), b = back.image.pixel(x, y);
            fuzz::check(a == b || (qAlpha(a) == 0 && qAlpha(b) == 0), "round trip changed a pixel");
        }
    return 0;
}
