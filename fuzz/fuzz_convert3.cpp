// Convert3 on any key string (typed keys are any bytes a keyboard or a paste can deliver).
#include "fuzz_util.h"
#include "text/convert3.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string glyphs = text::Convert3(fuzz::bytes(data, size));
    // Converting again after every key press must stay affordable: the output grows at most by a constant.
    fuzz::check(glyphs.size() <= 4 * size + 4, "output out of proportion to the keys");
    return 0;
}
