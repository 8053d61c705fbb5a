#pragma once
// ui::Dialogs: the platform dialogs the title uses — colour, printer set-up, print, save file, message — behind
// one interface, so tests and drive scripts replace them. The platform ones are opened without nested event
// loops: each answers through its callback when the user closes it.

#include <QColor>
#include <QString>

#include <functional>
#include <memory>

#include "text/export.h"

class QPrinter;
class QWidget;

namespace ui {

// The save dialogs' second file type: the same text in UTF-8 instead of the code page.
inline constexpr const char* kUtf8TextFilter = "Text, UTF-8 (*.txt)";

// What a save dialog answers: the path (empty when cancelled) and the file type chosen with it (one of the
// filter's entries as given). It converts to the path for callers that need nothing else.
struct SavedFile {
    QString path;
    QString fileType;
    operator QString() const { return path; }
    text::SaveEncoding encoding() const {
        return fileType == QLatin1String(kUtf8TextFilter) ? text::SaveEncoding::Utf8 : text::SaveEncoding::Cp1256;
    }
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // done(colour) with an invalid colour when cancelled.
    virtual void chooseColor(QWidget* parent, const QColor& initial, std::function<void(QColor)> done) = 0;
    // done(true) when the user confirmed the printer settings.
    virtual void printerSetup(QWidget* parent, QPrinter& printer, std::function<void(bool)> done) = 0;
    virtual void print(QWidget* parent, QPrinter& printer, std::function<void(bool)> done) = 0;
    // done(path and file type), the path empty when cancelled. `title` is the dialog's caption; filter like
    // "Text files (*.txt);;All files (*)", its first entry chosen at first.
    virtual void saveFile(QWidget* parent, const QString& title, const QString& suggested, const QString& filter,
                          std::function<void(SavedFile)> done) = 0;
    virtual void message(QWidget* parent, const QString& text) = 0;
};

// The desktop's own dialogs.
std::unique_ptr<Dialogs> platformDialogs();

// Answers every dialog at once with what a test has set; records what was asked.
class ScriptedDialogs final : public Dialogs {
public:
    QColor nextColor;
    bool confirmPrint = true;
    QString nextSavePath;
    QString nextSaveFileType;  // empty: the filter's first entry
    QStringList asked;  // "color", "printerSetup", "print", "save", "message: ..."
    QString saveTitle;  // the caption the last save dialog was given
    QString saveFilter;  // the file types it offered
    QString pdfPath;    // when set, a confirmed print goes to this PDF file

    void chooseColor(QWidget*, const QColor&, std::function<void(QColor)> done) override;
    void printerSetup(QWidget*, QPrinter&, std::function<void(bool)> done) override;
    void print(QWidget*, QPrinter&, std::function<void(bool)> done) override;
    void saveFile(QWidget*, const QString& title, const QString&, const QString& filter,
                  std::function<void(SavedFile)> done) override;
    void message(QWidget*, const QString& text) override;
};

}  // namespace ui
