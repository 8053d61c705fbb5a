#pragma once
// The SWF record types shared by the tag readers: colours, rectangles, matrices, colour transforms, styles
// and shape records, each read through a BitReader (so each is checked against its tag's end).

#include "media/swf/bit_reader.h"
#include "media/swf/document.h"

namespace swf {

Rgba readRgb(BitReader& in);
Rgba readRgba(BitReader& in);
QRectF readRect(BitReader& in);
QTransform readMatrix(BitReader& in);
ColorTransform readCxform(BitReader& in, bool withAlpha);

// shapeVersion 1..4 as DefineShape, DefineShape2, 3, 4.
std::vector<FillStyle> readFillStyles(BitReader& in, int shapeVersion);
std::vector<LineStyle> readLineStyles(BitReader& in, int shapeVersion);
// Records up to the end record; styles for new-style records are read as the shape version says.
std::vector<ShapeRecord> readShapeRecords(BitReader& in, int shapeVersion);
// Reads and checks the same records without keeping them (a movie validated, not made ready to draw).
void skipShapeRecords(BitReader& in, int shapeVersion);

// morphVersion 1 or 2.
void readMorphStyles(BitReader& in, int morphVersion, MorphShape& morph);

} // namespace swf
