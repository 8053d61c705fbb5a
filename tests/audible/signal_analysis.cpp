/*
 * Measures recorded sound: it finds the loud stretches, picks the strongest pitch of a list within
 * a stretch, and sums up a set of errors. The functions share no state. Both that read samples
 * clamp their range to the recording, so a range reaching past either end is cut short.
 */
#include "signal_analysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audible {

std::vector<Span> soundsAbove(const std::vector<float>& samples, qint64 from, qint64 to, float threshold, int rate,
                              int gapMs) {
    std::vector<Span> spans;
    // One millisecond, 48 samples at a rate of 48000. Below a rate of 1000 the division gives 0,
    // and the loop would not advance.
    const qint64 window = std::max(1, rate / 1000);
    to = std::min<qint64>(to, static_cast<qint64>(samples.size()));
    qint64 lastLoud = -1;
    for (qint64 w = std::max<qint64>(from, 0); w < to; w += window) {
        const qint64 end = std::min(w + window, to);
        float peak = 0;
        for (qint64 i = w; i < end; ++i)
            peak = std::max(peak, std::abs(samples[static_cast<std::size_t>(i)]));
        if (peak <= threshold)
            continue;
        // Counted from the start of one loud window to the next: with gapMs 5 and windows of 48,
        // loud windows at 0 and 240 share a span, while one at 288 opens a new one.
        if (spans.empty() || w - lastLoud > qint64(gapMs) * window) {
            // The sample that crosses first, within the window.
            qint64 first = w;
            // Needs no bound: the window's peak is over the threshold, so such a sample exists.
            // The backward search below relies on the same.
            while (std::abs(samples[static_cast<std::size_t>(first)]) <= threshold)
                ++first;
            spans.push_back({first, end});
        }
        qint64 last = end - 1;
        while (std::abs(samples[static_cast<std::size_t>(last)]) <= threshold)
            --last;
        spans.back().end = last + 1;
        lastLoud = w;
    }
    return spans;
}

int strongestFrequency(const std::vector<float>& samples, qint64 begin, qint64 end, int rate,
                       const std::vector<double>& frequencies) {
    begin = std::max<qint64>(begin, 0);
    end = std::min<qint64>(end, static_cast<qint64>(samples.size()));
    int best = -1;
    double bestPower = -1;
    for (std::size_t f = 0; f < frequencies.size(); ++f) {
        const double coefficient = 2 * std::cos(2 * std::numbers::pi * frequencies[f] / rate);
        double s1 = 0, s2 = 0;
        for (qint64 i = begin; i < end; ++i) {
            const double s0 = samples[static_cast<std::size_t>(i)] + coefficient * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
        // An empty range has power 0, which beats -1, so it yields index 0; -1 comes back for an
        // empty list. A tie keeps the earlier index.
        if (power > bestPower) {
            bestPower = power;
            best = static_cast<int>(f);
        }
    }
    return best;
}

Spread spreadOf(std::vector<double> values) {
    Spread spread;
    if (values.empty())
        return spread;
    for (double& v : values)
        v = std::abs(v);
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // An even count averages the middle two: 1, 2, 4, 9 gives 3.
    spread.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    spread.worst = values.back();
    return spread;
}

} // namespace audible
