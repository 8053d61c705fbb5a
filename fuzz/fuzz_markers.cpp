// Recitation markers: any marker file read into page starts, and the follower and page starts over them.
#include "book/recitation.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const int doaa = input.byte() % 90;
    // Ranges from -2 to 253, so negative pages and pages beyond the markers are both tried.
    const int page = static_cast<int>(input.byte()) - 2;
    qint64 position = 0;
    // Four bytes, highest first: 0, 0, 1, 0 gives 256. The result is never negative.
    for (int i = 0; i < 4; ++i)
        position = position * 256 + input.byte();
    const std::vector<std::string> lines = input.lines();
    const std::vector<qint64> markers = book::MarkerToSecond(lines);
    fuzz::check(markers.size() == lines.size(), "a marker lost or added");
    // The largest time that two-digit hours, minutes and seconds with three-digit milliseconds can
    // spell: 362439999.
    constexpr qint64 kLargest = 99 * 3600000LL + 99 * 60000 + 99 * 1000 + 999;
    for (qint64 t : markers) {
        fuzz::check(t == book::kNoMarker || (t >= 0 && t <= kLargest), "a marker time out of its fields");
        const qint64 c = book::correctedTime(t, doaa);
        // The correction may only move a time earlier, and not below 0; a missing marker stays
        // missing.
        fuzz::check(t < 0 ? c == book::kNoMarker : c >= 0 && c <= t, "a corrected time out of range");
    }
    const int followed = book::followedPage(markers, position, doaa, page);
    // A followed page needs another marker after it, so with five markers the highest is 3; the
    // current page is never returned, -1 meaning no change.
    fuzz::check(followed == -1 || (followed >= 0 && followed + 1 < static_cast<int>(markers.size()) &&
                                   followed != page),
                "the follower chose a page that is not there");
    // Starts at -1, where only kNoMarker passes. A real start may not be later than the page's own
    // marker.
    for (int p = -1; p <= static_cast<int>(markers.size()); ++p) {
        const qint64 start = book::pageStart(markers, p, doaa);
        fuzz::check(start == book::kNoMarker || (p >= 0 && start <= markers[static_cast<std::size_t>(p)]),
                    "a page start out of its marker");
    }
    return 0;
}
