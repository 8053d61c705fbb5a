/*
 * Scores how closely one rendered line of text matches another by the ink in the two images. Each
 * image becomes a grid of darkness values, from which column and row sums give the inked span, the
 * total mass and the vertical distribution. The candidate's span is then scaled to the reference's
 * width, and the two are compared window by window, with small horizontal shifts allowed. Window
 * results are combined into one correlation of blurred column profiles and one overlap ratio of
 * dilated masks.
 */
#include "ink_comparison.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace fonts::test {
namespace {

// A column counts as inked when it holds at least this much ink (in fully black pixels): antialiasing
// fringes alone do not widen the line.
constexpr double kColumnInk = 0.5;

struct Ink {
    int width = 0;
    int height = 0;
    std::vector<double> v; // 0 white .. 1 black, row-major
    double at(int x, int y) const { return v[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

Ink inkOf(const QImage& image) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    Ink ink{grey.width(), grey.height(), {}};
    ink.v.resize(std::size_t(ink.width) * std::size_t(ink.height));
    for (int y = 0; y < ink.height; ++y) {
        // Fetched per row because QImage pads scan lines to a 32-bit boundary, so the pixel data
        // is not one contiguous width * height block.
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < ink.width; ++x)
            ink.v[std::size_t(y) * std::size_t(ink.width) + std::size_t(x)] = (255 - row[x]) / 255.0;
    }
    return ink;
}

std::vector<double> columns(const Ink& ink) {
    std::vector<double> c(std::size_t(ink.width), 0.0);
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            c[std::size_t(x)] += ink.at(x, y);
    return c;
}

std::vector<double> rows(const Ink& ink) {
    std::vector<double> r(std::size_t(ink.height), 0.0);
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            r[std::size_t(y)] += ink.at(x, y);
    return r;
}

// First and one-past-last inked column; an empty span for a blank image.
std::pair<int, int> inkedSpan(const std::vector<double>& cols) {
    // Both scans stop at first == last, so a blank line yields an empty span. Sums of 0.2, 3, 0,
    // 4, 0.1 give {1, 4}: the blank column inside the span stays.
    int first = 0, last = int(cols.size());
    while (first < last && cols[std::size_t(first)] < kColumnInk)
        ++first;
    while (last > first && cols[std::size_t(last - 1)] < kColumnInk)
        --last;
    return {first, last};
}

std::vector<double> boxBlur(const std::vector<double>& p, int radius) {
    std::vector<double> out(p.size(), 0.0);
    for (std::size_t i = 0; i < p.size(); ++i) {
        // The window is cut off at the ends and the sum divided by the columns really covered, so
        // edges are not darkened or lightened. With radius 2, index 0 averages columns 0 to 2 and
        // divides by 3.
        const std::size_t lo = i >= std::size_t(radius) ? i - std::size_t(radius) : 0;
        const std::size_t hi = std::min(p.size(), i + std::size_t(radius) + 1);
        out[i] = std::accumulate(p.begin() + long(lo), p.begin() + long(hi), 0.0) / double(hi - lo);
    }
    return out;
}

double pearson(const std::vector<double>& a, const std::vector<double>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    // Too few samples, or a flat profile below, have no defined correlation and score 0 instead of
    // dividing by zero.
    if (n < 2)
        return 0;
    const double ma = std::accumulate(a.begin(), a.begin() + long(n), 0.0) / double(n);
    const double mb = std::accumulate(b.begin(), b.begin() + long(n), 0.0) / double(n);
    double sab = 0, saa = 0, sbb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sab += (a[i] - ma) * (b[i] - mb);
        saa += (a[i] - ma) * (a[i] - ma);
        sbb += (b[i] - mb) * (b[i] - mb);
    }
    return saa > 0 && sbb > 0 ? sab / std::sqrt(saa * sbb) : 0;
}

// Pixels at least half inked, grown by a square of the given radius.
std::vector<bool> dilated(const Ink& ink, int radius) {
    // Growth goes into a separate mask while the test reads the original ink, so grown pixels do
    // not grow again.
    std::vector<bool> out(ink.v.size(), false);
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x) {
            if (ink.at(x, y) < 0.5)
                continue;
            for (int yy = std::max(0, y - radius); yy <= std::min(ink.height - 1, y + radius); ++yy)
                for (int xx = std::max(0, x - radius); xx <= std::min(ink.width - 1, x + radius); ++xx)
                    out[std::size_t(yy) * std::size_t(ink.width) + std::size_t(xx)] = true;
        }
    return out;
}

} // namespace

InkMeasures compareInk(const QImage& candidate, const QImage& reference, const InkOptions& o) {
    InkMeasures m;
    const Ink cand = inkOf(candidate), ref = inkOf(reference);
    const auto [c0, c1] = inkedSpan(columns(cand));
    const auto [r0, r1] = inkedSpan(columns(ref));
    // Returns the default measures. Past this point both spans are non-empty, which keeps refMass
    // and the reference width above zero, and equal heights let rows and masks be compared index
    // by index.
    if (c1 <= c0 || r1 <= r0 || cand.height != ref.height)
        return m;

    const double refMass = std::accumulate(ref.v.begin(), ref.v.end(), 0.0);
    m.massRatio = std::accumulate(cand.v.begin(), cand.v.end(), 0.0) / refMass;
    m.widthRatio = double(c1 - c0) / double(r1 - r0);
    m.rowCorrelation = pearson(rows(cand), rows(ref));

    // Stretch the candidate's inked span onto the reference's, so that a small difference in width does not
    // pile up towards the far end of a long line.
    const int width = r1 - r0;
    const QImage span =
        candidate.convertToFormat(QImage::Format_Grayscale8).copy(c0, 0, c1 - c0, cand.height);
    // Only the width changes, so a and b have identical dimensions and their masks share one index
    // formula.
    const Ink a = inkOf(span.scaled(width, cand.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const Ink b = inkOf(reference.convertToFormat(QImage::Format_Grayscale8).copy(r0, 0, width, ref.height));
    const std::vector<double> pa = boxBlur(columns(a), o.smoothing), pb = boxBlur(columns(b), o.smoothing);
    const std::vector<bool> ma = dilated(a, o.dilation), mb = dilated(b, o.dilation);
    const int h = a.height;

    // The candidate's profile and mask, blank outside its span.
    auto profileAt = [&](int x) { return x >= 0 && x < width ? pa[std::size_t(x)] : 0.0; };
    auto maskAt = [&](int x, int y) {
        return x >= 0 && x < width && ma[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    };

    double corrSum = 0, corrWeight = 0;
    std::size_t both = 0, either = 0;
    // Windows overlap by about half; the minimum of 1 keeps the loop advancing when the window is
    // smaller than 2.
    const int step = std::max(1, o.window / 2);
    for (int x0 = 0; x0 < width; x0 += step) {
        const int len = std::min(o.window, width - x0);
        const std::vector<double> wb(pb.begin() + x0, pb.begin() + x0 + len);
        const double weight = std::accumulate(wb.begin(), wb.end(), 0.0);
        double bestCorr = -1;
        std::size_t bestBoth = 0, bestEither = 0;
        // The best correlation and the best overlap are kept independently, so they may come from
        // different shifts.
        for (int s = -o.maxShift; s <= o.maxShift; ++s) {
            std::vector<double> wa(static_cast<std::size_t>(len));
            for (int i = 0; i < len; ++i)
                wa[std::size_t(i)] = profileAt(x0 + s + i);
            bestCorr = std::max(bestCorr, pearson(wa, wb));
            std::size_t n = 0, u = 0;
            for (int y = 0; y < h; ++y)
                for (int i = 0; i < len; ++i) {
                    const bool inA = maskAt(x0 + s + i, y);
                    const bool inB = mb[std::size_t(y) * std::size_t(width) + std::size_t(x0 + i)];
                    n += inA && inB;
                    u += inA || inB;
                }
            // The first shift with a non-empty union is taken as it is, which also avoids dividing
            // by a zero bestEither.
            if (u > 0 && (bestEither == 0 || double(n) / double(u) > double(bestBoth) / double(bestEither))) {
                bestBoth = n;
                bestEither = u;
            }
        }
        // Weighting by the reference's blurred ink keeps blank stretches from affecting the
        // average, and a negative correlation counts as no match.
        corrSum += weight * std::max(0.0, bestCorr);
        corrWeight += weight;
        // Counts are pooled rather than averaging ratios, so windows with more ink weigh more.
        both += bestBoth;
        either += bestEither;
        // Stops once a window touches the right edge, as later ones would only rescore its tail.
        // With width 100 and window 40, starts are 0, 20, 40 and 60.
        if (x0 + len >= width)
            break;
    }
    m.columnCorrelation = corrWeight > 0 ? corrSum / corrWeight : 0;
    m.blurredIoU = either ? double(both) / double(either) : 0;
    return m;
}

} // namespace fonts::test
