#pragma once
// Printed PDF pages as a person sees them: rendered by poppler's pdftoppm into grey pictures, so tests can ask
// where ink fell (outside the printable area, across the boundary of two rows), and read by pdftotext for
// what a viewer copies and searches. Tests skip where pdftoppm is
// missing (scripts/install-deps installs poppler-utils).
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace app::test {

inline bool havePdftoppm() { return !QStandardPaths::findExecutable("pdftoppm").isEmpty(); }

// Page `page` (1-based) of the PDF at `dpi`, in 8-bit grey; a null image when it cannot be rendered.
inline QImage renderPdfPage(const QString& pdf, int page, int dpi) {
    QTemporaryDir dir;
    const QString base = dir.filePath("page");
    QProcess p;
    p.start("pdftoppm", {"-r", QString::number(dpi), "-gray", "-png", "-singlefile", "-f", QString::number(page), "-l",
                         QString::number(page), pdf, base});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QImage(base + ".png").convertToFormat(QImage::Format_Grayscale8);
}

inline bool inked(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 160; }

// The text of page `page` as poppler reads it (right-to-left runs in reading order), without the direction
// marks it puts around them.
inline QString pdfPageText(const QString& pdf, int page) {
    QProcess p;
    p.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (char16_t mark = 0x202A; mark <= 0x202E; ++mark) text.remove(QChar(mark));
    return text;
}

// Inked pixels outside `area` (in the picture's pixels).
inline int inkOutside(const QImage& img, const QRect& area) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!area.contains(x, y) && inked(img, x, y)) ++n;
    return n;
}

// Inked pixels on one pixel row between x0 and x1.
inline int inkOnRow(const QImage& img, int y, int x0, int x1) {
    int n = 0;
    for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x)
        if (inked(img, x, y)) ++n;
    return n;
}

}  // namespace app::test
