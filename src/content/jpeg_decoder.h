#pragma once
// JPEG data decoded with TurboJPEG into a QImage (Format_RGB32).
//
// Decoding is strict: data that TurboJPEG can only decode with a warning (truncated, corrupt) is an error,
// so a damaged picture is reported rather than drawn half grey.

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <string>

namespace content {

// The largest picture the title can use: no screen shows more than 800 x 600 at once, the widest strips hold
// their frames side by side (some 16 000 pixels of the demo title) and the tallest picture, the map, scrolls
// through some 1 300 rows. A picture beyond either bound (a small file can declare 8192 x 8192, 256 MB once
// decoded) is refused from its header, before any memory is taken for it or any time spent decoding it.
inline constexpr long long kMaxJpegPixels = 8LL * 1024 * 1024;
inline constexpr int kMaxJpegHeight = 2400;

// The picture's size as its header gives it; ContentError when the data is no JPEG picture.
QSize jpegSize(const QByteArray& data, const std::string& what);

// `what` names the picture in error messages ("picture S017 of /x/ZPic.dll").
QImage decodeJpeg(const QByteArray& data, const std::string& what, long long maxPixels = kMaxJpegPixels);

} // namespace content
