/*
 * Reads marker texts into milliseconds and sets them, shortened by a small fraction, against a
 * playing position. The follower and the hand-chosen start both go through correctedTime, so they
 * agree on where a page begins. Nothing is stored here; the caller passes the marker list and the
 * current page each time.
 */
#include "book/recitation.h"

namespace book {

namespace {

// A field of decimal digits only; -1 otherwise.
qint64 field(const std::string& line, std::size_t at, std::size_t n) {
    // No bounds check: the 12-character test in markerLineToMs covers the furthest field, which
    // ends at 9 + 3.
    qint64 v = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        const char c = line[i];
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

qint64 markerLineToMs(const std::string& line) {
    if (line.size() < 12) return kNoMarker;
    const qint64 h = field(line, 0, 2), m = field(line, 3, 2), s = field(line, 6, 2), ms = field(line, 9, 3);
    if (h < 0 || m < 0 || s < 0 || ms < 0) return kNoMarker;
    // "01:02:03.500" gives 3600000 + 120000 + 3000 + 500 = 3723500.
    return h * 3600000 + m * 60000 + s * 1000 + ms;
}

std::vector<qint64> MarkerToSecond(const std::vector<std::string>& lines) {
    std::vector<qint64> out;
    out.reserve(lines.size());
    for (const std::string& l : lines) out.push_back(markerLineToMs(l));
    return out;
}

qint64 correctionDivisor(int doaa) { return doaa == 45 || doaa == 47 ? 212 : 436; }

qint64 correctedTime(qint64 t, int doaa) {
    if (t < 0) return kNoMarker;
    // Whole-number division: under divisor 436, 436000 becomes 435000, and times below 436 stay
    // unchanged.
    return t - t / correctionDivisor(doaa);
}

int followedPage(const std::vector<qint64>& markerTimes, qint64 position, int doaa, int page) {
    for (std::size_t i = 0; i + 1 < markerTimes.size(); ++i) {
        if (markerTimes[i] < 0 || markerTimes[i + 1] < 0) continue;
        const qint64 a = correctedTime(markerTimes[i], doaa);
        const qint64 b = correctedTime(markerTimes[i + 1], doaa);
        // Strict on both sides, so a position exactly on a boundary belongs to no page and gives
        // -1.
        if (a < position && position < b && static_cast<int>(i) != page) return static_cast<int>(i);
    }
    return -1;
}

qint64 pageStart(const std::vector<qint64>& markerTimes, int page, int doaa) {
    // The last entry is the length, not a page start.
    if (page < 0 || static_cast<std::size_t>(page) + 1 >= markerTimes.size()) return kNoMarker;
    return correctedTime(markerTimes[static_cast<std::size_t>(page)], doaa);
}

int reciterFrame(int doaa) {
    if (doaa <= 0) return kNoReciter;
    if (doaa <= 61) {
        static constexpr int kCycle[5] = {0, 1, 2, 3, 1};  // n mod 5 = 1, 2, 3, 4, 0
        return kCycle[(doaa - 1) % 5];
    }
    if (doaa <= 68) return 2;
    if (doaa <= 73) return 0;
    if (doaa <= 78) return 3;
    if (doaa <= 83) return 4;
    return kKeepReciter;
}

}  // namespace book
