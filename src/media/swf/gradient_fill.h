#pragma once
// swf::fillGradient: fills an outline with a linear or radial gradient straight into the picture's pixels.
//
// QPainter blends a gradient span by span and hands large fills to a pool of threads, whose wake-ups cost
// more than the work for the small shapes of a movie. Here QPainter gives only the outline's antialiased
// coverage (a solid fill into a scratch picture, which it does in the calling thread); the gradient's colour
// at each pixel's centre comes from a table of 1024 colours as QPainter's does (pad, reflect and repeat),
// and is blended source-over with that coverage. Only inside `clip` (device pixels) is drawn. A rectangle
// whose corners fall on whole device pixels (a stage-filling sky) covers each of its pixels wholly and no
// other: it needs no coverage drawn (wholePixelRect()).
// Gives false, drawing nothing, for what it does not do: focal gradients, interpolation in linear RGB, or a
// picture that is not RGB32 / ARGB32_Premultiplied; the caller then paints the fill with QPainter.

#include "media/swf/document.h"
#include "media/swf/subpath_groups.h"

#include <QImage>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>

namespace swf {

// m: shape twips -> device pixels; scratch: kept by the caller from fill to fill; pieces: the path's subpath
// groups, to draw its coverage by (nullptr: drawn whole).
bool fillGradient(QImage& target, const QRegion& clip, const QPainterPath& path, const QTransform& m,
                  const FillStyle& fill, const ColorTransform& cx, QImage& scratch,
                  const SubpathGroups* pieces = nullptr);

// The pixels `path` covers under m when it is one rectangle whose corners lie on whole device pixels: it
// covers them wholly and touches no other. A null rectangle for any other path.
QRect wholePixelRect(const QPainterPath& path, const QTransform& m);

} // namespace swf
