#pragma once
// JPEG encoding of the drawn pictures with TurboJPEG (the same library the title decodes with).
//
// Output depends only on the pixels and the settings, so a rebuild gives the same bytes.

#include <QByteArray>
#include <QImage>

namespace zc::pictures {

// Encodes `image` (any format; converted to RGB32 first) at `quality` (1..100). Large pictures use 4:2:0
// chroma; small ones (buttons, captions) keep full chroma so thin coloured lines stay sharp. Throws
// std::runtime_error when TurboJPEG fails.
QByteArray encodeJpeg(const QImage& image, int quality = 88);

}  // namespace zc::pictures
