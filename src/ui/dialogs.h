#pragma once
// ui::Dialogs: the platform dialogs the title uses — colour, printer set-up, print, save file, message — behind
// one interface, so tests and drive scripts replace them. The platform ones are opened without nested event
// loops: each answers through its callback when the user closes it.

#include <QColor>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace ui {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // done(colour) with an invalid colour when cancelled.
    virtual void chooseColor(QWidget* parent, const QColor& initial, std::function<void(QColor)> done) = 0;
    // done(true) when the user confirmed the printer settings.
    virtual void printerSetup(QWidget* parent, QPrinter& printer, std::function<void(bool)> done) = 0;
    virtual void print(QWidget* parent, QPrinter& printer, std::function<void(bool)> done) = 0;
    // done(path), empty when cancelled. `title` is the dialog's caption; filter like "Text files (*.txt)".
    virtual void saveFile(QWidget* parent, const QString& title, const QString& suggested, const QString& filter,
                          std::function<void(QString)> done) = 0;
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
    QStringList asked;  // "color", "printerSetup", "print", "save", "message: ..."
    QString saveTitle;  // the caption the last save dialog was given
    QString pdfPath;    // when set, a confirmed print goes to this PDF file

    void chooseColor(QWidget*, const QColor&, std::function<void(QColor)> done) override;
    void printerSetup(QWidget*, QPrinter&, std::function<void(bool)> done) override;
    void print(QWidget*, QPrinter&, std::function<void(bool)> done) override;
    void saveFile(QWidget*, const QString& title, const QString&, const QString&,
                  std::function<void(QString)> done) override;
    void message(QWidget*, const QString& text) override;
};

}  // namespace ui
