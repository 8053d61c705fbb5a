// Export conversion of any glyph line for both fonts.
#include "fuzz_util.h"
#include "text/export.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto line = fuzz::bytes(data, size);
    const std::string tahoma = text::SaveTahomaString(line);
    const std::string othmani = text::SaveOthmaniString(line);
    // One glyph spells out at most a few characters (ligatures, lam-alef, the word ligature).
    fuzz::check(tahoma.size() <= 8 * size + 8 && othmani.size() <= 8 * size + 8, "output out of proportion");
    return 0;
}
