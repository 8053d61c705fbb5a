/*
 * Turns laid-out pages into either a PDF file or a job on a system printer, with one drawing
 * routine for both. printPages picks the route from the printer's output format. Each route begins
 * a QPainter on its device, passes a callback that starts that device's next page, and ends the
 * painter before judging the result. A failure on the way returns its sentence at once.
 */
#include "readers/print_output.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "content/safe_write.h"
#include "readers/pdf_text_layer.h"

namespace readers {

namespace {

void drawAll(const std::vector<PrintPage>& pages, QPainter& painter, const std::function<bool()>& newPage) {
    painter.setPen(Qt::black);
    renderPages(pages, painter, newPage);
}

// The PDF as the printer would write it (page, margins, resolution, title), kept in memory until it is whole.
QString printPdf(const std::vector<PrintPage>& pages, QPrinter& printer) {
    const QString path = printer.outputFileName();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the lives of the painter and then the writer before buffer.data()
        // is read, so nothing is still writing to the buffer.
        QPdfWriter pdf(&buffer);
        // Page layout and resolution must be set before begin(), since they fix the first page.
        pdf.setPageLayout(printer.pageLayout());
        pdf.setResolution(printer.resolution());
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        pdf.setPdfVersion(printer.pdfVersion());
        QPainter painter;
        if (!painter.begin(&pdf)) return QStringLiteral("The PDF file \"%1\" could not be started.").arg(path);
        drawAll(pages, painter, [&pdf] { return pdf.newPage(); });
        if (!painter.end()) return QStringLiteral("The PDF file \"%1\" could not be finished.").arg(path);
    }
    const content::WriteResult r = content::writeFileSafely(path, withArabicTextLayer(buffer.data()));
    return r.ok ? QString() : r.error;
}

}  // namespace

bool printNeedsDialog(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) return true;
    // A valid printer object without a name still counts as having no printer.
    return !printer.isValid() || printer.printerName().isEmpty();
}

QString printPages(const std::vector<PrintPage>& pages, QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        if (printer.outputFileName().isEmpty()) return QStringLiteral("No file was chosen for the printout.");
        return printPdf(pages, printer);
    }
    const QString name = printer.printerName();
    QPainter painter;
    if (!painter.begin(&printer)) return QStringLiteral("The printer \"%1\" could not start printing.").arg(name);
    drawAll(pages, painter, [&printer] { return printer.newPage(); });
    // The printer can report an error although end() succeeded, so both are checked.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return QStringLiteral("The printer \"%1\" could not print the pages.").arg(name);
    return {};
}

}  // namespace readers
