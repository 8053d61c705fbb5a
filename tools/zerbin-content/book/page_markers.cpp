/*
 * Converts between a page's real start and the marker time written for it, and between
 * milliseconds and the marker's text. storedTime() inverts correctedTime(); formatMarker() and
 * parseMarker() share the fixed twelve-character form.
 */
#include "book/page_markers.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace zc::book {

int correctionDivisor(int doaa) { return doaa == 45 || doaa == 47 ? 212 : 436; }

long long correctedTime(long long stored, int divisor) { return stored - stored / divisor; }

long long storedTime(long long real, int divisor) {
    if (real < 0) throw std::invalid_argument("negative page start");
    // An estimate, put right by the loops. For 1000 and divisor 436 it gives 1002, already the
    // answer; for 435 it gives 436, but 435 also corrects to 435, so the second loop steps back to
    // it.
    long long t = real + real / (divisor - 1);
    while (correctedTime(t, divisor) < real) ++t;
    while (t > 0 && correctedTime(t - 1, divisor) >= real) --t;
    return t;
}

std::string formatMarker(long long ms) {
    // Hours have two digits; a third would shift the fields that parseMarker() finds by position.
    if (ms < 0 || ms >= 100LL * 3600000) throw std::out_of_range("marker time out of range");
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld.%03lld", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60,
                  ms % 1000);
    return buf;
}

std::optional<long long> parseMarker(std::string_view line) {
    // As the reader reads it: four digit fields at fixed places; the separators are not looked at.
    if (line.size() < 12) return std::nullopt;
    auto field = [&](std::size_t at, std::size_t n) -> long long {
        long long v = 0;
        for (std::size_t i = at; i < at + n; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(line[i]))) return -1;
            v = v * 10 + (line[i] - '0');
        }
        return v;
    };
    const long long h = field(0, 2), m = field(3, 2), s = field(6, 2), ms = field(9, 3);
    // A field of -1 held a non-digit. Ranges are not checked: "00:75:00.000" gives 4500000.
    if (h < 0 || m < 0 || s < 0 || ms < 0) return std::nullopt;
    return h * 3600000 + m * 60000 + s * 1000 + ms;
}

}  // namespace zc::book
