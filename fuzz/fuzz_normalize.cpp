// Normalisation for matching on any glyph bytes, in both alef modes.
#include "fuzz_util.h"
#include "text/normalize.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto glyphs = fuzz::bytes(data, size);
    for (const auto alef : {text::AlefMatching::Fold, text::AlefMatching::Exact}) {
        const std::string plain = text::DelHarakat(glyphs, alef);
        const std::string letters = text::Horof1(plain);
        // Horof1 may replace bytes but not add or drop them, so positions in its result still
        // match those in plain.
        fuzz::check(letters.size() == plain.size(), "Horof1 changed the length");
        fuzz::check(text::Horof1(letters) == letters, "Horof1 is not idempotent");
        // Trim works on the raw glyphs, before the marks go. Both alef modes must agree with this
        // chain byte for byte.
        fuzz::check(text::normalizeForMatch(glyphs, alef) ==
                        text::Horof1(text::DelHarakat(text::Trim(glyphs), alef)),
                    "normalizeForMatch differs from its definition");
    }
    return 0;
}
