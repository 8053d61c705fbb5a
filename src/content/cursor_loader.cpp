/*
 * Turns a parsed cursor picture into a QCursor by way of a QPixmap, keeping its hotspot.
 */
#include "content/cursor_loader.h"

#include <QPixmap>

namespace content {

QCursor toQCursor(const CursorImage& cursor) {
    return QCursor(QPixmap::fromImage(cursor.image), cursor.hotspot.x(), cursor.hotspot.y());
}

QCursor loadCursor(const std::filesystem::path& path) {
    return toQCursor(readCursorFile(path));
}

} // namespace content
