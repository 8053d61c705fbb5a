#pragma once
// The title pointer as a QCursor. Needs a QGuiApplication; the parsing itself is in cursor_file.h.

#include <QCursor>

#include <filesystem>

#include "content/cursor_file.h"

namespace content {

QCursor toQCursor(const CursorImage& cursor);
// readCursorFile + toQCursor; ContentError when the file is missing or damaged.
QCursor loadCursor(const std::filesystem::path& path);

} // namespace content
