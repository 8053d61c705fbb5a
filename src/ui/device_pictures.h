#pragma once
// ui::devicePicture: a picture at a display's device resolution, made once and kept while it is in use.
//
// At a display scale above 1 a picture painted at its own size is scaled by the painter at every paint: a page
// turn over a book background at scale 3.5 scales 800x600 pixels to 2800x2100 for the rows it repaints. Drawn
// from a copy already at device resolution, a paint only copies pixels. The copies are made as the painter
// would draw them (nearest pixel: whole steps stay exact, as the title's pictures always looked), carry the
// scale as their device pixel ratio, and are kept in a small cache bounded by their bytes, the least recently
// painted dropped first, so a title whose screens all hold backgrounds does not hold each one at every scale.

#include <QImage>

#include <cstddef>

namespace ui {

// The picture scaled by `scale` (its device pixel ratio set to it); the picture itself at scale 1.
QImage devicePicture(const QImage& picture, qreal scale);

// The bound of the cache, in bytes of the device copies.
inline constexpr std::size_t kDevicePictureBytes = 48u * 1024 * 1024;

}  // namespace ui
