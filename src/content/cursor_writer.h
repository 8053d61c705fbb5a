#pragma once
// CursorWriter: a Windows cursor file (.cur) made from a picture with alpha and a hotspot.
//
// The file holds one 32-bit image (alpha kept, the AND mask set where alpha is zero), which every cursor
// reader, ours included, understands. The demo-title builder uses it for Zerbin.cur.

#include <QByteArray>
#include <QImage>
#include <QPoint>

#include <filesystem>

namespace content {

class CursorWriter {
  public:
    // The image is at most 256x256 and not empty, the hotspot lies inside it; otherwise
    // std::invalid_argument.
    static QByteArray write(const QImage& image, QPoint hotspot);
    // write() saved to a file; throws ContentError when the file cannot be written.
    static void writeFile(const std::filesystem::path& path, const QImage& image, QPoint hotspot);
};

} // namespace content
