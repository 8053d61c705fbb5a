#pragma once
// Compares the ink of two renderings of the same line, black on white, drawn at the same size and baseline.
//
// The measures are chosen to survive what legitimately differs between a line drawn glyph by glyph and the
// same line shaped by a full shaper (kerning, contextual letter variants, mark positioning), while still
// telling apart a line whose letters do not join or whose marks sit on the wrong letters:
//   massRatio          total ink of the candidate over that of the reference
//   widthRatio         width of the inked columns, candidate over reference
//   rowCorrelation     Pearson correlation of the row ink profiles (same baseline, so rows line up)
//   columnCorrelation  the candidate is stretched to the reference's inked width; then, for each stretch of
//                      `window` columns (half overlapping), the best Pearson correlation of the smoothed
//                      column ink profiles while the candidate slides by up to `maxShift` columns; the mean
//                      over the stretches, weighted by the reference's ink in each. A contextual variant
//                      narrower than the plain letters shifts everything after it a little; the slide absorbs
//                      such shifts, which are shorter than a letter.
//   blurredIoU         over the same stretches and slides, intersection over union of the inked pixels (at
//                      least half black) dilated by a square of radius `dilation`, summed over the stretches

#include <QImage>

namespace fonts::test {

struct InkMeasures {
    double massRatio = 0;
    double widthRatio = 0;
    double columnCorrelation = 0;
    double rowCorrelation = 0;
    double blurredIoU = 0;
};

struct InkOptions {
    int smoothing = 4; // box radius of the column profiles
    int dilation = 4;  // square radius of the IoU masks
    int window = 80;   // columns compared at a time
    int maxShift = 16; // how far a stretch may slide to line up
};

// Both images must have the same height; they are read as 8-bit grey.
InkMeasures compareInk(const QImage& candidate, const QImage& reference, const InkOptions& options);

} // namespace fonts::test
