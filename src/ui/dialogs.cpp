/*
 * Asks the user for colours, printers and save paths and shows messages, either through Qt dialogs
 * or from preset answers. PlatformDialogs opens a dialog that deletes itself on closing and passes
 * the result to `done` later, while ScriptedDialogs notes the request and calls `done` before it
 * returns. Both share the remembered save folder of the Dialogs base. A printer passed to the Qt
 * dialogs must outlive them, since they work on it directly.
 */
#include "ui/dialogs.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>

namespace ui {
namespace {

class PlatformDialogs final : public Dialogs {
public:
    void chooseColor(QWidget* parent, const QColor& initial, std::function<void(QColor)> done) override {
        auto* d = new QColorDialog(initial, parent);
        d->setAttribute(Qt::WA_DeleteOnClose);
        // Cancelling gives an invalid QColor, so the caller can tell it from a chosen colour with
        // isValid().
        QObject::connect(d, &QColorDialog::finished, d, [d, done](int result) {
            done(result == QDialog::Accepted ? d->selectedColor() : QColor());
        });
        d->open();
    }
    void printerSetup(QWidget* parent, QPrinter& printer, std::function<void(bool)> done) override {
        // The print dialog opens on its printer page: the choice of printer (or of a PDF file, the one choice
        // where no printer is installed), its properties and the paper. Its range and copies apply to no print.
        auto* d = new QPrintDialog(&printer, parent);
        d->setWindowTitle(QStringLiteral("Printer Setup"));
        // This replaces the whole option set, so whatever is not listed, such as page ranges, is
        // switched off.
        d->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        // Choosing prints nothing: its button says so.
        if (auto* buttons = d->findChild<QDialogButtonBox*>())
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("&OK"));
        d->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(d, &QDialog::finished, d, [done](int result) { done(result == QDialog::Accepted); });
        d->open();
    }
    void print(QWidget* parent, QPrinter& printer, std::function<void(bool)> done) override {
        auto* d = new QPrintDialog(&printer, parent);
        // The printouts are printed whole: no page range or selection to offer.
        d->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
        d->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(d, &QDialog::finished, d, [done](int result) { done(result == QDialog::Accepted); });
        d->open();
    }
    void saveFile(QWidget* parent, const SaveRequest& request, std::function<void(SaveChoice)> done) override {
        auto* d = new QFileDialog(parent, request.title);
        d->setAcceptMode(QFileDialog::AcceptSave);
        d->setFileMode(QFileDialog::AnyFile);
        d->setNameFilters(request.filters);
        // The dialog adds the suffix to a typed name before it checks for an existing file, so the question
        // is asked about the file that will be written.
        d->setDefaultSuffix(request.defaultSuffix);
        d->setOption(QFileDialog::DontConfirmOverwrite, false);
        d->setOption(QFileDialog::ReadOnly, false);
        d->setSizeGripEnabled(true);
        // A request with a file name opens in that file's folder with the name filled in;
        // otherwise the remembered or default folder is used.
        if (request.fileName.isEmpty()) {
            d->setDirectory(saveFolder());
        } else {
            d->setDirectory(QFileInfo(request.fileName).absolutePath());
            d->selectFile(QFileInfo(request.fileName).fileName());
        }
        d->setAttribute(Qt::WA_DeleteOnClose);
        // The request and the callback are copied, as the references end when this method returns.
        // `this` is captured too, so the Dialogs object must still exist when the dialog finishes.
        QObject::connect(d, &QFileDialog::finished, d, [this, d, request, done](int result) {
            SaveChoice c;
            if (result == QDialog::Accepted && !d->selectedFiles().isEmpty()) {
                c.path = d->selectedFiles().first();
                // indexOf() gives -1 when the selected filter is not among the requested ones;
                // that becomes 0, the first filter.
                c.filterIndex = std::max(0, static_cast<int>(request.filters.indexOf(d->selectedNameFilter())));
                rememberSaveFolder(c.path);
            }
            done(c);
        });
        d->open();
    }
    void message(QWidget* parent, const QString& text) override {
        auto* box = new QMessageBox(QMessageBox::Information, "Zerbin", text, QMessageBox::Ok, parent);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
};

}  // namespace

// The folder of the last save comes first, then the documents folder if it exists as a directory,
// then the home folder.
QString Dialogs::saveFolder() const {
    if (!m_lastSaveFolder.isEmpty()) return m_lastSaveFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// Keeps the folder and drops the file name. An empty path leaves the earlier folder in place.
void Dialogs::rememberSaveFolder(const QString& chosenPath) {
    if (!chosenPath.isEmpty()) m_lastSaveFolder = QFileInfo(chosenPath).absolutePath();
}

// Acts only on PDF output that has no file name yet, so a name already set is kept.
void offerPdfFile(QPrinter& printer, const Dialogs& dialogs) {
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
        printer.setOutputFileName(QDir(dialogs.saveFolder()).filePath(QStringLiteral("Zerbin.pdf")));
}

std::unique_ptr<Dialogs> platformDialogs() { return std::make_unique<PlatformDialogs>(); }

// `done` runs inside this call, so the caller must be ready for the answer before asking.
void ScriptedDialogs::chooseColor(QWidget*, const QColor&, std::function<void(QColor)> done) {
    asked << "color";
    done(nextColor);
}
void ScriptedDialogs::printerSetup(QWidget*, QPrinter& printer, std::function<void(bool)> done) {
    asked << "printerSetup";
    // The printer is switched to the PDF file only on a confirmed answer with a path; otherwise it
    // is passed back untouched.
    if (confirmPrint && !pdfPath.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    }
    done(confirmPrint);
}
void ScriptedDialogs::print(QWidget*, QPrinter& printer, std::function<void(bool)> done) {
    asked << "print";
    if (confirmPrint && !pdfPath.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    }
    done(confirmPrint);
}
void ScriptedDialogs::saveFile(QWidget*, const SaveRequest& request, std::function<void(SaveChoice)> done) {
    asked << "save";
    lastSave = request;
    // Taken before rememberSaveFolder() below changes the folder, so it records where the dialog
    // would have opened, not where the file went.
    lastSaveFolder = request.fileName.isEmpty() ? saveFolder() : QFileInfo(request.fileName).absolutePath();
    SaveChoice c;
    c.path = nextSavePath;
    // Mirrors the default suffix of the Qt dialog: with the suffix "bmp", "page" becomes
    // "page.bmp", while "page.txt" stays as it is.
    if (!c.path.isEmpty() && !request.defaultSuffix.isEmpty() && QFileInfo(c.path).suffix().isEmpty())
        c.path += "." + request.defaultSuffix;
    // An empty nextSavePath plays a cancelled dialog: the folder is not remembered and the choice
    // goes back without a path.
    if (!c.path.isEmpty()) {
        c.filterIndex = nextSaveFilterIndex;
        rememberSaveFolder(c.path);
    }
    done(c);
}
void ScriptedDialogs::message(QWidget*, const QString& text) { asked << "message: " + text; }

}  // namespace ui
