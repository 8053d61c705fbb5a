#pragma once
// Writing exported text files. The save panels of the book and of the topic readers build their lines (code
// page 1256 bytes, already converted) and hand them here with the file type the user chose in the save dialog;
// this is the one place that knows the file types the dialogs offer and how each is encoded: the code page as
// made, or the same characters in UTF-8 (text::encodeSavedLines). Every line is followed by CR LF and a final
// empty line is dropped. The file is written through content::writeFileSafely:
// complete, or the old file left as it was and a sentence naming the file and the reason.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace ui {
class Dialogs;
}

namespace readers {

struct ExportResult {
    bool ok = false;
    QString error;  // a sentence for the user when ok is false
};

// The file types of the save dialogs, in the order they are offered (the first is chosen at first).
enum class TextFileType { WindowsArabic, Utf8 };

// The dialog's filters, one per type ("Windows Arabic Text Files (*.txt)", "Text, UTF-8 (*.txt)") and then
// "All Files" (which writes the first type).
QStringList textFileFilters();
TextFileType textFileTypeOfFilter(int filterIndex);

// The file's bytes: every line followed by "\r\n", without a final empty line, in the type's encoding.
QByteArray exportBytes(std::vector<std::string> lines, TextFileType type = TextFileType::WindowsArabic);

// Writes the lines to `path` safely.
ExportResult writeExportFile(const QString& path, const std::vector<std::string>& lines,
                             TextFileType type = TextFileType::WindowsArabic);

// The save of both readers: the save dialog ("Save Files (Zerbin)", the types above, ".txt" added to a name
// typed without an extension before the dialog checks it), then the lines written to the chosen file; a
// failure is reported through `report`. A cancelled dialog does nothing. `lines` is asked after the dialog.
void saveTextFile(ui::Dialogs& dialogs, QWidget* parent, std::function<std::vector<std::string>()> lines,
                  std::function<void(const QString&)> report);

}  // namespace readers
