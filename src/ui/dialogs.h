#pragma once
// ui::Dialogs: the platform dialogs the title uses — colour, printer set-up, print, save file, message — behind
// one interface, so tests and drive scripts replace them. The platform ones are opened without nested event
// loops: each answers through its callback when the user closes it.
//
// Save dialogs open in the user's documents folder the first time and in the folder last saved to after that
// (for the run only); the name the user typed, with the default suffix when it has none, is the name the
// dialog checks and asks about before replacing a file.

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace ui {

struct SaveRequest {
    QString title;          // the dialog's caption
    QStringList filters;    // "Windows Arabic Text Files (*.txt)", ...; the first is chosen at first
    QString defaultSuffix;  // without the dot: added to a name typed without one
    QString fileName;       // a path to offer (folder and name), else the start folder below
};

// What a save dialog answers: the path and the file type chosen with it.
struct SaveChoice {
    QString path;  // empty when cancelled
    int filterIndex = 0;  // into SaveRequest::filters
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // done(colour) with an invalid colour when cancelled.
    virtual void chooseColor(QWidget* parent, const QColor& initial, std::function<void(QColor)> done) = 0;
    // done(true) when the user confirmed the printer settings.
    virtual void printerSetup(QWidget* parent, QPrinter& printer, std::function<void(bool)> done) = 0;
    virtual void print(QWidget* parent, QPrinter& printer, std::function<void(bool)> done) = 0;
    virtual void saveFile(QWidget* parent, const SaveRequest& request, std::function<void(SaveChoice)> done) = 0;
    virtual void message(QWidget* parent, const QString& text) = 0;

    // Where a save dialog opens: the documents folder (the home folder when there is none) until a file has
    // been saved, then the folder of the last file chosen.
    QString saveFolder() const;
    void rememberSaveFolder(const QString& chosenPath);

private:
    QString m_lastSaveFolder;
};

// Before a print dialog: a printer that prints to a PDF file without a name yet (as where no printer is
// installed) is offered one in the save dialogs' folder. A printer of the system is left as it is (naming a file
// would turn it into PDF output).
void offerPdfFile(QPrinter& printer, const Dialogs& dialogs);

// The desktop's own dialogs.
std::unique_ptr<Dialogs> platformDialogs();

// Answers every dialog at once with what a test has set; records what was asked.
class ScriptedDialogs final : public Dialogs {
public:
    QColor nextColor;
    bool confirmPrint = true;
    QString nextSavePath;
    int nextSaveFilterIndex = 0;  // the file type the user chooses (into the request's filters)
    QStringList asked;  // "color", "printerSetup", "print", "save", "message: ..."
    SaveRequest lastSave;     // what the last save dialog was given
    QString lastSaveFolder;   // the folder it opened in
    QString pdfPath;    // when set, a confirmed print or printer set-up chooses this PDF file

    void chooseColor(QWidget*, const QColor&, std::function<void(QColor)> done) override;
    void printerSetup(QWidget*, QPrinter&, std::function<void(bool)> done) override;
    void print(QWidget*, QPrinter&, std::function<void(bool)> done) override;
    // Answers nextSavePath as the platform dialog would return it (the default suffix added), with the file
    // type nextSaveFilterIndex.
    void saveFile(QWidget*, const SaveRequest& request, std::function<void(SaveChoice)> done) override;
    void message(QWidget*, const QString& text) override;
};

}  // namespace ui
