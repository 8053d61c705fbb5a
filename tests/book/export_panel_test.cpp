// The save and print panels on the reader: the dialogs answered by a script, the file written (or not) and
// the message for a path that cannot be written, the chosen set from the number chooser, and printing the
// demo title to a PDF file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QPrinter>

#include "book/book_save.h"
#include "book/export_panel.h"
#include "pdf_pages.h"
#include "reader_fixture.h"
#include "readers/text_export.h"
#include "readers/title_save_text.h"
#include "text/cp1256.h"
#include "text/export.h"
#include "ui/dialogs.h"

namespace book {
namespace {

class ExportPanelTest : public ReaderTest {
protected:
    void startScripted(const std::map<int, std::vector<std::string>>& files = {}) {
        start(files);
        auto d = std::make_unique<ui::ScriptedDialogs>();
        dialogs = d.get();
        title->context().dialogs = std::move(d);
    }
    QByteArray readFile(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    ui::ScriptedDialogs* dialogs = nullptr;
};

TEST_F(ExportPanelTest, CtrlSThenEnterSavesTheCurrentSupplication) {
    startScripted({{101, {"\xC8\xC8\xC8"}}});
    dialogs->nextSavePath = m_dir.filePath("doaa");
    key(Qt::Key_S, Qt::ControlModifier);
    key(Qt::Key_Return);
    EXPECT_EQ(dialogs->asked, QStringList{"save"});
    EXPECT_EQ(dialogs->lastSave.title, "Save Files (Zerbin)");
    const QByteArray file = readFile(m_dir.filePath("doaa.txt"));
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(file.startsWith(QByteArray::fromStdString(readers::saveArabicProductLine() + "\r\n")));
    EXPECT_TRUE(file.endsWith(QByteArray::fromStdString(text::SaveOthmaniString("\xC8\xC8\xC8") + "\r\n")));
    EXPECT_FALSE(file.endsWith("\r\n\r\n"));
}

// The second file type writes the same lines, banner and line ends in UTF-8; the code page stays the default.
TEST_F(ExportPanelTest, AUtf8SaveHoldsTheSameTextAsTheCodePageSave) {
    startScripted();
    ExportPanel& p = reader()->savePanel();
    for (int tag = 2; tag <= 5; ++tag) p.Check1LblClick(tag);  // the commentaries and the English too
    dialogs->nextSavePath = m_dir.filePath("cp.txt");
    p.GoLblClick();
    EXPECT_EQ(dialogs->lastSave.filters.mid(0, 2),
              (QStringList{"Windows Arabic Text Files (*.txt)", "Text, UTF-8 (*.txt)"}));
    dialogs->nextSavePath = m_dir.filePath("utf8.txt");
    dialogs->nextSaveFilterIndex = 1;
    p.GoLblClick();
    const QByteArray cp = readFile(m_dir.filePath("cp.txt")), utf8 = readFile(m_dir.filePath("utf8.txt"));
    ASSERT_GT(cp.count("\r\n"), 10);
    EXPECT_NE(cp, utf8);
    EXPECT_EQ(text::decodeUtf8(utf8.toStdString()), text::decodeCp1256(cp.toStdString()));
    EXPECT_EQ(utf8.count("\r\n"), cp.count("\r\n"));
    EXPECT_TRUE(QString::fromUtf8(utf8).contains(QString::fromUtf8("\u0627")));  // Arabic letters, not bytes
}

TEST_F(ExportPanelTest, ACancelledDialogWritesNothing) {
    startScripted();
    key(Qt::Key_S, Qt::ControlModifier);
    reader()->savePanel().GoLblClick();
    EXPECT_EQ(dialogs->asked, QStringList{"save"});
    EXPECT_TRUE(QDir(m_dir.path()).entryList({"*.txt"}).isEmpty());
}

TEST_F(ExportPanelTest, AnUnwritablePathGivesAMessage) {
    startScripted();
    dialogs->nextSavePath = m_dir.filePath("no/such/dir/out.txt");
    reader()->savePanel().GoLblClick();
    ASSERT_EQ(dialogs->asked.size(), 2);
    EXPECT_TRUE(dialogs->asked[1].startsWith("message: ")) << dialogs->asked[1].toStdString();
    EXPECT_TRUE(dialogs->asked[1].contains("no/such/dir/out.txt"));
}

TEST_F(ExportPanelTest, TheChosenSetComesFromTheNumberChooser) {
    startScripted();
    ExportPanel& p = reader()->savePanel();
    p.ThisDoaaLblClick(2);
    EXPECT_FALSE(get<ui::Panel>("List5NumsPnl")->isHidden());
    EXPECT_TRUE(p.chosenSupplications().empty());
    NumberGrid& grid = p.numbers();
    ui::sendClick(&grid, grid.cellRect(40).center());
    ui::sendClick(&grid, grid.cellRect(3).center());
    ui::sendClick(&grid, grid.cellRect(12).center());
    ui::sendClick(&grid, grid.cellRect(12).center());
    EXPECT_EQ(p.chosenSupplications(), (std::vector<int>{3, 40}));
    EXPECT_FALSE(caption("List5NumsLbl").isEmpty());
    p.ThisDoaaLblClick(3);
    EXPECT_TRUE(get<ui::Panel>("List5NumsPnl")->isHidden());
    EXPECT_EQ(p.chosenSupplications().size(), 84u);
    EXPECT_EQ(get("List5AllDoaaImg")->source(), "S007");
    EXPECT_FALSE(get("List5ThisDoaaImg")->hasPicture());
}

TEST_F(ExportPanelTest, PartsToggleWithTheirCheckBoxes) {
    startScripted();
    ExportPanel& p = reader()->printPanel();
    EXPECT_EQ(p.checks(), (PartChecks{true, false, false, false, false}));
    click(get("List6Check3Lbl"));
    click(get("List6Check1Lbl"));
    EXPECT_EQ(p.checks(), (PartChecks{false, false, true, false, false}));
    EXPECT_EQ(get("List6Check3Img")->source(), reader()->checkImages().pictureName() + "#1");
}

TEST_F(ExportPanelTest, PrintsTheDemoTitleToAPdfFile) {
    startScripted();
    QPrinter& printer = reader()->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = m_dir.filePath("book.pdf");
    printer.setOutputFileName(path);
    ExportPanel& p = reader()->printPanel();
    p.ThisDoaaLblClick(2);
    p.numbers().toggle(1);
    p.numbers().toggle(2);
    p.Check1LblClick(2);
    p.Check1LblClick(5);
    key(Qt::Key_P, Qt::ControlModifier);
    key(Qt::Key_Return);
    const QByteArray pdf = readFile(path);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Supplication 2's text starts a page of its own.
    EXPECT_GE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 2);
    if (qEnvironmentVariableIsSet("ZERBIN_KEEP_PDF")) QFile::copy(path, qEnvironmentVariable("ZERBIN_KEEP_PDF"));
    if (!app::test::havePdftoppm()) return;
    // The first page as printed: no ink past the printable area, and its text reads as the book's Arabic.
    const QImage page = app::test::renderPdfPage(path, 1, 72);
    ASSERT_FALSE(page.isNull());
    const QRect printable = printer.pageLayout().paintRect(QPageLayout::Point).toAlignedRect().adjusted(-1, -1, 1, 1);
    EXPECT_EQ(app::test::inkOutside(page, printable), 0);
    EXPECT_TRUE(app::test::pdfPageText(path, 1).contains(QString::fromStdU32String(U"صحيفة أدعية زربين")));
}

// Without a usable printer the go button offers the print dialog (where a PDF file can be chosen) instead of a
// print that cannot start; cancelling it prints nothing and says nothing.
TEST_F(ExportPanelTest, WithoutAPrinterTheGoButtonAsksForOne) {
    startScripted();
    // As on a machine without printers: PDF output with no file chosen.
    QPrinter& printer = reader()->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString());
    const QString path = m_dir.filePath("asked.pdf");
    dialogs->pdfPath = path;
    key(Qt::Key_P, Qt::ControlModifier);
    key(Qt::Key_Return);
    EXPECT_EQ(dialogs->asked, QStringList{"print"});
    EXPECT_TRUE(readFile(path).startsWith("%PDF"));

    printer.setOutputFileName(QString());
    dialogs->confirmPrint = false;
    key(Qt::Key_Return);
    EXPECT_EQ(dialogs->asked, (QStringList{"print", "print"}));
}

// Every print to a file asks for its file: a second print offers the last one (with the dialog's question
// before replacing it) instead of writing over it unasked; a cancelled second print leaves both files.
TEST_F(ExportPanelTest, EveryPrintToAFileAsksForItsFile) {
    startScripted();
    QPrinter& printer = reader()->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString());
    const QString first = m_dir.filePath("first.pdf");
    const QString second = m_dir.filePath("second.pdf");
    dialogs->pdfPath = first;
    key(Qt::Key_P, Qt::ControlModifier);
    key(Qt::Key_Return);
    const QByteArray firstPdf = readFile(first);
    ASSERT_TRUE(firstPdf.startsWith("%PDF"));
    dialogs->pdfPath = second;
    key(Qt::Key_Return);
    EXPECT_EQ(dialogs->asked, (QStringList{"print", "print"}));
    EXPECT_TRUE(readFile(second).startsWith("%PDF"));
    EXPECT_EQ(readFile(first), firstPdf);
    dialogs->confirmPrint = false;
    key(Qt::Key_Return);
    EXPECT_EQ(dialogs->asked.size(), 3);
    EXPECT_EQ(readFile(first), firstPdf);
}

// Before the print dialog a PDF output without a name is offered one in the save folder; a printer of the system
// is left as it is (a file name would turn it into PDF output).
TEST_F(ExportPanelTest, OnlyAPdfOutputIsOfferedAFile) {
    startScripted();
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    ui::offerPdfFile(pdf, *dialogs);
    EXPECT_EQ(QFileInfo(pdf.outputFileName()).absolutePath(), dialogs->saveFolder());
    QPrinter native(QPrinter::HighResolution);
    native.setOutputFormat(QPrinter::NativeFormat);
    if (native.outputFormat() != QPrinter::NativeFormat) GTEST_SKIP() << "no printer installed to stay native";
    ui::offerPdfFile(native, *dialogs);
    EXPECT_EQ(native.outputFormat(), QPrinter::NativeFormat);
    EXPECT_TRUE(native.outputFileName().isEmpty());
}

// The save dialog: the file types and suffix of the text files, the documents folder the first time, the
// folder of the last saved file afterwards.
TEST_F(ExportPanelTest, TheSaveDialogOpensInDocumentsThenInTheLastFolder) {
    startScripted({{101, {"\xC8\xC8\xC8"}}});
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString start = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath("kept")));
    dialogs->nextSavePath = m_dir.filePath("kept/doaa");
    key(Qt::Key_S, Qt::ControlModifier);
    key(Qt::Key_Return);
    EXPECT_EQ(dialogs->lastSaveFolder, start);
    EXPECT_EQ(dialogs->lastSave.defaultSuffix, "txt");
    EXPECT_EQ(dialogs->lastSave.filters, readers::textFileFilters());
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath("kept/doaa.txt")));
    key(Qt::Key_Return);
    EXPECT_EQ(dialogs->lastSaveFolder, m_dir.filePath("kept"));
}

}  // namespace
}  // namespace book
