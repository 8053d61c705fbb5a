// Line splitting: no line holds a line end, and the lines with their ends account for every byte.
#include "content/line_file.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::bytes(data, size);
    std::size_t kept = 0;
    for (const std::string& line : content::splitLines(input)) {
        fuzz::check(line.find_first_of("\r\n") == std::string::npos, "a line holds a line end");
        kept += line.size();
    }
    std::size_t ends = 0;
    for (char c : input)
        ends += c == '\r' || c == '\n';
    fuzz::check(kept + ends == size, "bytes lost or added");
    return 0;
}
