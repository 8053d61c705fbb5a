#pragma once
// The Windows cursor file (.cur) read into a picture with its hotspot (the writer is cursor_writer.h).
//
// A cursor file is an icon directory of type 2 whose entries carry the hotspot; each image is either a
// device-independent bitmap (1, 4, 8, 24 or 32 bits per pixel, followed by the 1-bit AND mask) or a PNG file.
// A bitmap without alpha is made transparent where its AND mask is set and its colour black; a masked pixel
// with a colour would invert the screen, which a picture cannot do, so it is drawn opaque black.
// The reader is pure (no QGuiApplication needed); making a QCursor from the result is cursor_loader.h.

#include <QByteArray>
#include <QImage>
#include <QPoint>

#include <filesystem>
#include <string>

namespace content {

struct CursorImage {
    QImage image;   // Format_ARGB32, transparent where the cursor shows the screen
    QPoint hotspot; // inside the image
};

// Reads the largest image of the file (ties: the first). Throws ContentError naming `origin` on any damage.
CursorImage readCursor(const QByteArray& bytes, const std::string& origin = "cursor data");
CursorImage readCursorFile(const std::filesystem::path& path);

} // namespace content
