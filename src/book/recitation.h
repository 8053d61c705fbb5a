#pragma once
// The arithmetic of the reader's recitation: page markers read from their fixed-place time texts, the
// correction under which markers are compared with the player's position, the follower that finds the page
// the voice is in, the start a page chosen by hand seeks to, and the reciter picture of each supplication.
// Pure: the reader screen holds the player and the pictures.

#include <QtGlobal>

#include <string>
#include <vector>

namespace book {

// A marker line that cannot be read: its page has no start time.
inline constexpr qint64 kNoMarker = -1;

// hh:mm:ss.mmm at fixed places (hours 1-2, minutes 4-5, seconds 7-8, milliseconds 10-12, the separators not
// examined) to milliseconds. A line too short or with a field that is not a decimal number gives kNoMarker.
qint64 markerLineToMs(const std::string& line);
// Every line converted; the positions stay those of the pages.
std::vector<qint64> MarkerToSecond(const std::vector<std::string>& lines);

// D of the correction t - t div D: 212 for supplications 45 and 47, 436 for the others.
qint64 correctionDivisor(int doaa);
// The time a marker is compared at; kNoMarker stays.
qint64 correctedTime(qint64 t, int doaa);

// The follower: the page i with a(i) < position < a(i + 1) over the corrected MarkerTimes (markers, then the
// length), if it differs from `page`; otherwise -1. Entries without a time bound no page.
int followedPage(const std::vector<qint64>& markerTimes, qint64 position, int doaa, int page);

// The corrected start of a page chosen by hand, or kNoMarker when the markers do not reach it.
qint64 pageStart(const std::vector<qint64>& markerTimes, int page, int doaa);

// The frame of QareeNameImageList for a supplication; kNoReciter clears the picture, kKeepReciter (numbers
// above 83) leaves it as it is.
inline constexpr int kNoReciter = -1;
inline constexpr int kKeepReciter = -2;
int reciterFrame(int doaa);

// Width of the progress strip.
inline constexpr int kStripWidth = 88;

}  // namespace book
