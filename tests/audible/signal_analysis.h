#pragma once
// Reading a recording: where sounds begin and end, and which of a few pitches a beep has.

#include <QtGlobal>

#include <vector>

namespace audible {

struct Span {
    qint64 begin = 0; // first sample
    qint64 end = 0;   // one past the last sample
};

// The stretches of samples [from, to) louder than `threshold` (peak of 1 ms windows), a stretch ending after
// `gapMs` of quiet. Exact to the millisecond.
std::vector<Span> soundsAbove(const std::vector<float>& samples, qint64 from, qint64 to, float threshold, int rate,
                              int gapMs);

// Of `frequencies`, the index of the one with the most energy in samples [begin, end) (Goertzel).
int strongestFrequency(const std::vector<float>& samples, qint64 begin, qint64 end, int rate,
                       const std::vector<double>& frequencies);

// Median and largest absolute value.
struct Spread {
    double median = 0;
    double worst = 0;
};
Spread spreadOf(std::vector<double> values);

} // namespace audible
