// The save panel of both topic readers on the demo title: opening rules, the written file, the scope,
// cancelling, Esc and Enter.
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QFile>
#include <QTemporaryDir>

#include "app/options_form.h"
#include "readers/about_tolvane_form.h"
#include "readers/title_save_text.h"
#include "text/cp1256.h"
#include "readers/titles_form.h"
#include "title_fixture.h"
#include "ui/dialogs.h"
#include "ui/input.h"
#include "ui/panel.h"
#include "ui/text_label.h"

namespace readers {
namespace {

// Puts scripted dialogs into the context before each test. A test sets their answers first
// (nextSavePath, nextSaveFilterIndex, confirmPrint, pdfPath), then sends keys or clicks to the
// reader, and finally checks what was asked and what was written to the temporary directory.
class SavePanel : public app::test::TitleFixture {
protected:
    void SetUp() override {
        TitleFixture::SetUp();
        auto d = std::make_unique<ui::ScriptedDialogs>();
        // Taken before the move: the context owns the dialogs afterwards, and this pointer stays
        // valid as long as it keeps them.
        dialogs = d.get();
        ctx().dialogs = std::move(d);
    }
    void openSayings(int topic) {
        show(3);
        show(4);
        // Set before screen 5 is shown, so that the reader finds its topic when it opens.
        ctx().state.CurrentTopic = topic;
        show(5);
    }
    TopicReader& reader(int tag) { return static_cast<TopicReader&>(*screen(tag)); }
    // r counts the visible list rows from 1. It equals the title number only while the list is not
    // scrolled.
    void choose(int tag, int r) {
        ui::sendClick(control<ui::TextLabel>(tag, QString("ListLbl%1").arg(r).toLatin1().constData()), {100, 12});
    }
    void key(int tag, int k, Qt::KeyboardModifiers m = Qt::NoModifier) { ui::sendKey(screen(tag), k, m); }
    // Returns the lines without their CRLF. A file that cannot be opened or has a bare line feed
    // fails the test, but the reading goes on, so callers have to check the size before they
    // index.
    std::vector<QByteArray> savedLines(const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray all = f.readAll();
        EXPECT_TRUE(all.endsWith("\r\n"));
        QList<QByteArray> parts = all.split('\n');
        std::vector<QByteArray> out;
        // The text after the last line feed is left out: "a\r\nb\r\n" splits into "a\r", "b\r" and
        // "", and gives "a" and "b".
        for (int i = 0; i + 1 < parts.size(); ++i) {
            EXPECT_TRUE(parts[i].endsWith('\r'));
            out.push_back(parts[i].chopped(1));
        }
        return out;
    }

    QTemporaryDir out;
    ui::ScriptedDialogs* dialogs = nullptr;
};

TEST_F(SavePanel, NothingOpensWhileThePageIsEmpty) {
    openSayings(3);
    key(5, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(control<ui::Panel>(5, "SavePnl")->isVisible());
}

TEST_F(SavePanel, SavesTheChosenTitleUnderTheBanner) {
    openSayings(3);
    choose(5, 2);
    key(5, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(control<ui::Panel>(5, "SavePnl")->isVisible());
    EXPECT_EQ(control(5, "SaveImg")->source(), "S010#5");
    EXPECT_EQ(control(5, "SaveThisTitleImg")->source(), "S007");
    dialogs->nextSavePath = out.filePath("topic3");  // no extension: .txt is added
    key(5, Qt::Key_Return);
    EXPECT_TRUE(dialogs->asked.contains("save"));
    const auto lines = savedLines(out.filePath("topic3.txt"));
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0].toStdString(), saveArabicProductLine());
    EXPECT_EQ(lines[3].toStdString(), saveRuleLine());
    EXPECT_TRUE(lines[4].startsWith('\xAB') && lines[4].endsWith('\xBB')) << "the title header";
    EXPECT_TRUE(lines[4].contains(" / "));
    // The 5 is the four banner lines and the header; a page of 7 display lines may give 4
    // paragraphs when full lines are joined.
    EXPECT_LE(lines.size() - 5, reader(5).page().size()) << "paragraphs are never more than the display lines";
    EXPECT_TRUE(control<ui::Panel>(5, "SavePnl")->isVisible()) << "saving leaves the panel open";
}

TEST_F(SavePanel, TheUtf8FileTypeWritesTheSameLinesInUtf8) {
    openSayings(3);
    choose(5, 2);
    key(5, Qt::Key_S, Qt::ControlModifier);
    dialogs->nextSavePath = out.filePath("cp.txt");
    key(5, Qt::Key_Return);
    EXPECT_EQ(dialogs->lastSave.filters.value(1), "Text, UTF-8 (*.txt)");
    // The panel is still open after the first save, so a second Return saves again. Filter index 1
    // is the second file type, as the list counts from 0.
    dialogs->nextSavePath = out.filePath("utf8");
    dialogs->nextSaveFilterIndex = 1;
    key(5, Qt::Key_Return);
    const auto cp = savedLines(out.filePath("cp.txt")), utf8 = savedLines(out.filePath("utf8.txt"));
    ASSERT_EQ(utf8.size(), cp.size());
    // The bytes of the two files differ wherever the text leaves ASCII, so the lines are compared
    // after decoding.
    for (std::size_t i = 0; i < cp.size(); ++i)
        EXPECT_EQ(text::decodeUtf8(utf8[i].toStdString()), text::decodeCp1256(cp[i].toStdString())) << i;
}

TEST_F(SavePanel, AllTitlesWriteOneHeaderPerTitle) {
    openSayings(3);
    choose(5, 1);
    ui::sendClick(control(5, "SaveImg"), {5, 5});
    ui::sendClick(control(5, "SaveAllTitlesLbl"), {5, 5});
    EXPECT_EQ(control(5, "SaveAllTitlesImg")->source(), "S007");
    EXPECT_FALSE(control(5, "SaveThisTitleImg")->hasPicture());
    dialogs->nextSavePath = out.filePath("all.txt");
    ui::sendClick(control(5, "GoSaveLbl"), {5, 5});
    int headers = 0;
    // \xAB opens a title header, so the count holds as long as no paragraph of the demo title
    // begins with that byte.
    for (const QByteArray& l : savedLines(out.filePath("all.txt")))
        if (l.startsWith('\xAB')) ++headers;
    EXPECT_EQ(headers, static_cast<int>(reader(5).titles().size()));
}

TEST_F(SavePanel, ACancelledDialogWritesNothing) {
    openSayings(3);
    choose(5, 2);
    key(5, Qt::Key_S, Qt::ControlModifier);
    // An empty path makes the scripted dialog answer as if it had been cancelled.
    dialogs->nextSavePath.clear();
    key(5, Qt::Key_Return);
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

TEST_F(SavePanel, EscapeClosesThePanelBeforeTheScreen) {
    openSayings(3);
    choose(5, 2);
    key(5, Qt::Key_S, Qt::ControlModifier);
    // Escape works from the top down: the first press closes the panel and clears its button's
    // picture, and the next closes the reader.
    key(5, Qt::Key_Escape);
    EXPECT_FALSE(control<ui::Panel>(5, "SavePnl")->isVisible());
    EXPECT_FALSE(control(5, "SaveImg")->hasPicture());
    EXPECT_TRUE(screen(5)->isVisible());
    key(5, Qt::Key_Escape);
    EXPECT_FALSE(screen(5)->isVisible());
}

TEST_F(SavePanel, TheAboutReaderSavesByItsButtonButNeverByEnter) {
    show(3);
    show(20);
    choose(20, 3);
    key(20, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(control<ui::Panel>(20, "SavePnl")->isVisible());
    dialogs->nextSavePath = out.filePath("maker.txt");
    key(20, Qt::Key_Return);
    // The path was set before Return, so a save started by it would have gone through and shown up
    // here.
    EXPECT_FALSE(dialogs->asked.contains("save"));
    ui::sendClick(control(20, "GoSaveLbl"), {5, 5});
    const auto lines = savedLines(out.filePath("maker.txt"));
    ASSERT_GE(lines.size(), 5u);
    // The prefix has 15 bytes and the opening mark one, which makes the 16 compared here; the
    // title follows.
    EXPECT_EQ(lines[4].toStdString().substr(0, 16), "\xAB" + makerHeaderPrefix());
}

TEST_F(SavePanel, PrintPanelPrintsToThePrinterAndClosesTheSavePanel) {
    openSayings(3);
    choose(5, 3);
    key(5, Qt::Key_S, Qt::ControlModifier);
    key(5, Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(control<ui::Panel>(5, "SavePnl")->isVisible());
    ASSERT_TRUE(control<ui::Panel>(5, "PrintPnl")->isVisible());
    EXPECT_EQ(control(5, "PrintImg")->source(), "S010#3");
    QPrinter& printer = ctx().options->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.filePath("print.pdf"));
    // The refusal comes first, while the file does not exist yet; after a real print its absence
    // could no longer be checked.
    dialogs->confirmPrint = false;
    key(5, Qt::Key_Return);
    EXPECT_TRUE(dialogs->asked.contains("print"));
    EXPECT_FALSE(QFile::exists(out.filePath("print.pdf"))) << "a cancelled print dialog prints nothing";
    dialogs->confirmPrint = true;
    ui::sendClick(control(5, "GoPrintLbl"), {5, 5});
    EXPECT_GT(QFileInfo(out.filePath("print.pdf")).size(), 0);
}

// The printer set-up of the options chooses what every print panel prints on: here a PDF file, which the
// sayings reader's print then writes (its print dialog offers that file).
TEST_F(SavePanel, ThePrinterChosenInTheOptionsIsTheOneThePrintPanelUses) {
    const QString chosen = out.filePath("chosen.pdf");
    dialogs->pdfPath = chosen;
    ctx().options->PrinterSettingsImgClick();
    EXPECT_EQ(dialogs->asked, QStringList{"printerSetup"});
    // Cleared so that the print dialog brings no path of its own: the PDF can then only come from
    // the printer set in the options.
    dialogs->pdfPath.clear();
    openSayings(3);
    choose(5, 2);
    key(5, Qt::Key_P, Qt::ControlModifier);
    ui::sendClick(control(5, "GoPrintLbl"), {5, 5});
    EXPECT_EQ(dialogs->asked, (QStringList{"printerSetup", "print"}));
    QFile pdf(chosen);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

}  // namespace
}  // namespace readers
