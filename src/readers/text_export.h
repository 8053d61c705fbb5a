#pragma once
// Writing exported text files: lines of code page 1256 bytes (already converted), each followed by CR LF.
// A final empty line is dropped. The file is written through QSaveFile, so a failed write never leaves a
// half-written file behind and an existing file is only replaced once the new one is complete.

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace readers {

struct ExportResult {
    bool ok = false;
    QString error;  // a sentence for the user when ok is false
};

// The file's bytes: every line followed by "\r\n", without a final empty line.
QByteArray exportBytes(std::vector<std::string> lines);

// Writes the lines to `path` atomically.
ExportResult writeExportFile(const QString& path, const std::vector<std::string>& lines);

}  // namespace readers
