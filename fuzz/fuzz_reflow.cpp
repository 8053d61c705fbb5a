// Paragraph re-flow of any stored lines at any limit: every byte kept, one space added per join.
#include <numeric>

#include "fuzz_util.h"
#include "readers/paragraph_reflow.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const int unit = 1 + input.byte() % 16;
    // Limits run from 0 to 1020 in steps of 4, so some are too narrow for even one character.
    const int limit = input.byte() * 4;
    const std::vector<std::string> lines = input.lines();
    const auto paragraphs =
        readers::reflowParagraphs(lines, limit, [unit](std::string_view s) { return fuzz::width(s, unit); });
    fuzz::check(paragraphs.size() <= lines.size(), "more paragraphs than lines");
    fuzz::check(lines.empty() == paragraphs.empty(), "lines lost or paragraphs made of nothing");
    // The sums start from std::size_t{0} because accumulate keeps the type of its initial value.
    const auto total = [](std::size_t n, const std::string& s) { return n + s.size(); };
    const std::size_t in = std::accumulate(lines.begin(), lines.end(), std::size_t{0}, total);
    const std::size_t out = std::accumulate(paragraphs.begin(), paragraphs.end(), std::size_t{0}, total);
    // Joining k lines adds k - 1 spaces, so five lines made into two paragraphs grow by 3 bytes.
    // The subtraction is unsigned and relies on the earlier check that paragraphs do not outnumber
    // lines.
    fuzz::check(out == in + (lines.size() - paragraphs.size()), "bytes lost or added in the joins");
    return 0;
}
