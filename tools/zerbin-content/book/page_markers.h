#pragma once
// Page markers of a recitation (Data/3NN.dat): one "HH:MM:SS.mmm" line per page. The reader compares a marker
// time t (ms) with the player as t - t div D, D = 212 for supplications 45 and 47 and 436 for the others, so a
// marker is written as the time whose corrected value is the page's real start.

#include <optional>
#include <string>
#include <string_view>

namespace zc::book {

int correctionDivisor(int doaa);
long long correctedTime(long long stored, int divisor);
// The smallest stored time whose corrected value is `real` (every value is reached: the correction loses at
// most one millisecond per step).
long long storedTime(long long real, int divisor);

std::string formatMarker(long long ms);
// Milliseconds of a marker line, read as the reader reads it (digits at characters 1-2, 4-5, 7-8, 10-12);
// nullopt when a field is not all digits or the line is too short.
std::optional<long long> parseMarker(std::string_view line);

}  // namespace zc::book
