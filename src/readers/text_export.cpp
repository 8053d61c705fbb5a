#include "readers/text_export.h"

#include <QSaveFile>

namespace readers {

QByteArray exportBytes(std::vector<std::string> lines) {
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    QByteArray out;
    for (const std::string& line : lines) {
        out.append(line.data(), static_cast<qsizetype>(line.size()));
        out.append("\r\n", 2);
    }
    return out;
}

ExportResult writeExportFile(const QString& path, const std::vector<std::string>& lines) {
    const QByteArray bytes = exportBytes(lines);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {false, QStringLiteral("The file \"%1\" cannot be written: %2").arg(path, file.errorString())};
    }
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return {false, QStringLiteral("The file \"%1\" could not be written completely: %2").arg(path, why)};
    }
    if (!file.commit()) {
        return {false, QStringLiteral("The file \"%1\" could not be saved: %2").arg(path, file.errorString())};
    }
    return {true, {}};
}

}  // namespace readers
