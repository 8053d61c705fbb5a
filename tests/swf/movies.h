#pragma once
// Small movies for the SWF tests, written by zerbin-content's SWF writer.

#include "media/swf/document.h"
#include "swf/swf_writer.h"

#include <QByteArray>

namespace swf_test {

// 100 × 80 px at 10 fps, white background: a red 40 × 40 square at (10, 10) on frames 0–2, moved to (50, 30)
// on frames 3–4; frame 2 is labelled "two".
QByteArray squareMovie(bool compress = false);

swf::Document parse(const QByteArray& bytes);

// The colour of the pixel at (x, y) of `doc`'s main timeline at `frame`, drawn at `scale` device pixels a
// stage pixel.
QColor pixelAt(const swf::Document& doc, int frame, double x, double y, double scale = 1);

} // namespace swf_test
