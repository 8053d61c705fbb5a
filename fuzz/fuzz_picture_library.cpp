// The picture library reader on any bytes: a ContentError or a library whose every picture can be read.
#include <QByteArray>

#include "content/content_error.h"
#include "content/picture_library.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto lib = content::PictureLibrary::fromBytes(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
        for (const std::string& name : lib.names())
            fuzz::check(lib.bytes(name).size() <= static_cast<qsizetype>(size),
                        "a picture larger than the module");
    } catch (const content::ContentError&) {
    }
    return 0;
}
