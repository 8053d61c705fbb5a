#include "ui/dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace ui {
namespace {

class PlatformDialogs final : public Dialogs {
public:
    void chooseColor(QWidget* parent, const QColor& initial, std::function<void(QColor)> done) override {
        auto* d = new QColorDialog(initial, parent);
        d->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(d, &QColorDialog::finished, d, [d, done](int result) {
            done(result == QDialog::Accepted ? d->selectedColor() : QColor());
        });
        d->open();
    }
    void printerSetup(QWidget* parent, QPrinter& printer, std::function<void(bool)> done) override {
        auto* d = new QPageSetupDialog(&printer, parent);
        d->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(d, &QDialog::finished, d, [done](int result) { done(result == QDialog::Accepted); });
        d->open();
    }
    void print(QWidget* parent, QPrinter& printer, std::function<void(bool)> done) override {
        auto* d = new QPrintDialog(&printer, parent);
        d->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(d, &QDialog::finished, d, [done](int result) { done(result == QDialog::Accepted); });
        d->open();
    }
    void saveFile(QWidget* parent, const QString& title, const QString& suggested, const QString& filter,
                  std::function<void(SavedFile)> done) override {
        auto* d = new QFileDialog(parent, title, suggested, filter);
        d->setAcceptMode(QFileDialog::AcceptSave);
        d->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(d, &QFileDialog::finished, d, [d, done](int result) {
            const bool chosen = result == QDialog::Accepted && !d->selectedFiles().isEmpty();
            done({chosen ? d->selectedFiles().first() : QString(), d->selectedNameFilter()});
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

std::unique_ptr<Dialogs> platformDialogs() { return std::make_unique<PlatformDialogs>(); }

void ScriptedDialogs::chooseColor(QWidget*, const QColor&, std::function<void(QColor)> done) {
    asked << "color";
    done(nextColor);
}
void ScriptedDialogs::printerSetup(QWidget*, QPrinter&, std::function<void(bool)> done) {
    asked << "printerSetup";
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
void ScriptedDialogs::saveFile(QWidget*, const QString& title, const QString&, const QString& filter,
                               std::function<void(SavedFile)> done) {
    asked << "save";
    saveTitle = title;
    saveFilter = filter;
    done({nextSavePath, nextSaveFileType.isEmpty() ? filter.section(";;", 0, 0) : nextSaveFileType});
}
void ScriptedDialogs::message(QWidget*, const QString& text) { asked << "message: " + text; }

}  // namespace ui
