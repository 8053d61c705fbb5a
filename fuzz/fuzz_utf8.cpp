// UTF-8 decoding of any bytes: valid scalar values only; encoding gives them back; input without any
// replacement is exactly the canonical encoding (no overlong forms accepted).
#include "fuzz_util.h"
#include "text/cp1256.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::bytes(data, size);
    const std::u32string decoded = text::decodeUtf8(input);
    fuzz::check(decoded.size() <= size, "more characters than bytes");
    for (const char32_t c : decoded)
        fuzz::check(c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF), "not a Unicode scalar value");
    const std::string encoded = text::encodeUtf8(decoded);
    fuzz::check(text::decodeUtf8(encoded) == decoded, "round trip changed the text");
    if (decoded.find(U'\uFFFD') == std::u32string::npos)
        fuzz::check(encoded == input, "accepted a non-canonical (overlong) sequence");
    return 0;
}
