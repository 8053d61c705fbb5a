// The printouts of both topic readers as pages: printed to a PDF file through the print panel, rendered with
// pdftoppm and looked at. No ink falls outside the printable area, the first page of the about-the-maker
// printout holds its 33 lines whole (the last one included), no line reaches across into the next row, and
// the PDF's text reads as Arabic.
#include <QPrinter>
#include <QTemporaryDir>

#include "app/options_form.h"
#include "content/maker.h"
#include "pdf_pages.h"
#include "readers/pdf_text_layer.h"
#include "title_fixture.h"
#include "ui/dialogs.h"
#include "ui/input.h"
#include "ui/panel.h"
#include "ui/text_label.h"

namespace readers {
namespace {

struct PrintCase {
    const char* name;
    int tag;         // the reader's screen
    int firstRow;    // the row of the page's first line
    int pageLines;   // lines on the first page
};

class PrintedPages : public app::test::TitleFixture, public ::testing::WithParamInterface<PrintCase> {
protected:
    void SetUp() override {
        if (!app::test::havePdftoppm()) GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
        TitleFixture::SetUp();
        auto d = std::make_unique<ui::ScriptedDialogs>();
        dialogs = d.get();
        ctx().dialogs = std::move(d);
    }
    ui::ScriptedDialogs* dialogs = nullptr;
    QTemporaryDir out;
};

TEST_P(PrintedPages, InkStaysInThePrintableAreaAndInsideItsRows) {
    const PrintCase& c = GetParam();
    show(3);
    if (c.tag == 5) {
        show(4);
        ctx().state.CurrentTopic = 3;
    }
    show(c.tag);
    ui::sendClick(control<ui::TextLabel>(c.tag, "ListLbl1"), {100, 12});
    ui::sendKey(screen(c.tag), Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(control<ui::Panel>(c.tag, "PrintPnl")->isVisible());
    ui::sendClick(control(c.tag, "PrintAllTitlesLbl"), {5, 5});
    const QString pdf = out.filePath("printout.pdf");
    dialogs->pdfPath = pdf;
    ui::sendClick(control(c.tag, "GoPrintLbl"), {5, 5});
    ASSERT_TRUE(QFileInfo::exists(pdf));

    constexpr int dpi = 72;
    const QImage page = app::test::renderPdfPage(pdf, 1, dpi);
    ASSERT_FALSE(page.isNull());
    const QPrinter& printer = ctx().options->printer();
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);  // points = pixels at 72 dpi
    const QRect printable = area.toAlignedRect().adjusted(-1, -1, 1, 1);
    EXPECT_EQ(app::test::inkOutside(page, printable), 0) << "ink past the printable area";

    // The rows of the page: h = H div 33 in printer pixels, here in points.
    const double h = (printer.pageLayout().paintRectPixels(printer.resolution()).height() / 33) * 72.0 /
                     printer.resolution();
    const int x0 = printable.left(), x1 = printable.right();
    for (int row = c.firstRow; row <= c.firstRow + c.pageLines; ++row) {
        const int boundary = qRound(area.top() + h * row);
        EXPECT_EQ(app::test::inkOnRow(page, boundary, x0, x1), 0) << "a line crosses the top of row " << row;
    }
    // The last line of the page is there, whole, in its row.
    const int lastTop = qRound(area.top() + h * (c.firstRow + c.pageLines - 1));
    int ink = 0;
    for (int y = lastTop + 1; y < qRound(lastTop + h); ++y) ink += app::test::inkOnRow(page, y, x0, x1);
    EXPECT_GT(ink, 0) << "the page's last line is missing";

    // The text layer reads as Arabic: the banner's label, then the producer's name, in reading order (where the
    // colon and space between them go is the reader's bidi choice).
    const QString text = app::test::pdfPageText(pdf, 1);
    const qsizetype label = text.indexOf(QString::fromStdU32String(U"إنتاج"));
    const qsizetype producer = text.indexOf(QString::fromStdU32String(std::u32string(content::maker::kPublisherArabic)));
    EXPECT_GE(label, 0) << text.left(400).toStdString();
    EXPECT_GT(producer, label) << text.left(400).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Readers, PrintedPages,
                         ::testing::Values(PrintCase{"AboutTheMaker", 20, 0, 33}, PrintCase{"Sayings", 5, 2, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the text-layer rewrite does not recognise it hands back untouched: no PDF, a PDF cut short, a PDF
// without the glyph fonts.
TEST(PdfTextLayer, AnythingItDoesNotRecogniseComesBackUnchanged) {
    const QByteArray cases[] = {QByteArray(), QByteArray("plain text"),
                                QByteArray("%PDF-1.4\n1 0 obj\n<< /ToUnicode 2 0 R /BaseFont /TolvaneTahoma-Regular >>\n"),
                                QByteArray("%PDF-1.4\n1 0 obj\n<<>>\nendobj\nxref\n0 2\n0000000000 65535 f \n"
                                           "0000000009 00000 n \ntrailer\n<< /Size 2 >>\nstartxref\n31\n%%EOF\n")};
    for (const QByteArray& pdf : cases) EXPECT_EQ(withArabicTextLayer(pdf), pdf) << pdf.toStdString();
}

}  // namespace
}  // namespace readers
