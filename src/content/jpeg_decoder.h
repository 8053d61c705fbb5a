#pragma once
// JPEG data decoded with TurboJPEG into a QImage (Format_RGB32).
//
// Decoding is strict: data that TurboJPEG can only decode with a warning (truncated, corrupt) is an error,
// so a damaged picture is reported rather than drawn half grey.

#include <QByteArray>
#include <QImage>

#include <string>

namespace content {

// Pictures larger than this many pixels are refused before any memory is taken for them.
inline constexpr long long kMaxJpegPixels = 64LL * 1024 * 1024;

// `what` names the picture in error messages ("picture S017 of /x/ZPic.dll").
QImage decodeJpeg(const QByteArray& data, const std::string& what, long long maxPixels = kMaxJpegPixels);

} // namespace content
