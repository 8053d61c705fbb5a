/*
 * Encodes lines of text and writes them to a file the user picks. saveTextFile opens the dialog
 * and leaves the rest to its callback: the chosen filter becomes a file type, exportBytes joins
 * the encoded lines, and writeExportFile passes them on and returns the outcome.
 */
#include "readers/text_export.h"

#include "content/safe_write.h"
#include "text/export.h"
#include "ui/dialogs.h"

namespace readers {

QStringList textFileFilters() {
    return {QStringLiteral("Windows Arabic Text Files (*.txt)"), QStringLiteral("Text, UTF-8 (*.txt)"),
            QStringLiteral("All Files (*)")};
}

TextFileType textFileTypeOfFilter(int filterIndex) {
    // Index 1 alone means UTF-8; any other index, "All Files" at 2 included, falls back to Windows
    // Arabic.
    return filterIndex == 1 ? TextFileType::Utf8 : TextFileType::WindowsArabic;
}

QByteArray exportBytes(std::vector<std::string> lines, TextFileType type) {
    // At most one empty line goes: "a", "", "" is written as "a", CR LF, CR LF.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    lines = text::encodeSavedLines(std::move(lines), type == TextFileType::Utf8 ? text::SaveEncoding::Utf8
                                                                                : text::SaveEncoding::Cp1256);
    QByteArray out;
    for (const std::string& line : lines) {
        out.append(line.data(), static_cast<qsizetype>(line.size()));
        out.append("\r\n", 2);
    }
    return out;
}

ExportResult writeExportFile(const QString& path, const std::vector<std::string>& lines, TextFileType type) {
    const content::WriteResult r = content::writeFileSafely(path, exportBytes(lines, type));
    return {r.ok, r.error};
}

void saveTextFile(ui::Dialogs& dialogs, QWidget* parent, std::function<std::vector<std::string>()> lines,
                  std::function<void(const QString&)> report) {
    ui::SaveRequest request;
    request.title = QStringLiteral("Save Files (Zerbin)");
    request.filters = textFileFilters();
    request.defaultSuffix = QStringLiteral("txt");
    // Both functions are moved into the callback, which therefore does not depend on
    // saveTextFile's parameters still existing.
    dialogs.saveFile(parent, request, [lines = std::move(lines), report = std::move(report)](const ui::SaveChoice& c) {
        if (c.path.isEmpty()) return;
        const ExportResult r = writeExportFile(c.path, lines(), textFileTypeOfFilter(c.filterIndex));
        // `report` may be empty; a failure then passes silently.
        if (!r.ok && report) report(r.error);
    });
}

}  // namespace readers
