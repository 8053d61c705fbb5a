#pragma once
// swf::buildShape: turns shape records into the outlines a player fills and strokes.
//
// Each edge of a record list borders up to two fills (fill 0 on its left, fill 1 on its right) and may carry
// a line. The edges of each fill are gathered (fill 0's reversed, so every fill's region lies on the same
// side) and joined end to end into closed contours; lines become one path per line style. New styles start a
// new layer, drawn above the one before.
// morphRecords() interpolates a morph shape's start and end records at a ratio 0..1.

#include "media/swf/document.h"

namespace swf {

Shape buildShape(const QRectF& bounds, const std::vector<ShapeRecord>& records, std::vector<FillStyle> fills,
                 std::vector<LineStyle> lines);

// The morph at `ratio` (0 = start, 1 = end) as a plain shape.
Shape morphAt(const MorphShape& morph, double ratio);

} // namespace swf
