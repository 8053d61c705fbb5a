#include "readers/print_layout.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "ui/glyph_text.h"

namespace readers {

PrintLayout::PrintLayout() : m_pages(1) {}

void PrintLayout::add(PrintOp op) { m_pages.back().ops.push_back(std::move(op)); }

void PrintLayout::newPage() { m_pages.emplace_back(); }

namespace {

QString opText(const PrintOp& op) {
    const QByteArray bytes(op.text.data(), static_cast<qsizetype>(op.text.size()));
    return op.font.glyphs ? ui::glyphString(bytes) : QString::fromLatin1(bytes);
}

}  // namespace

void renderPages(const std::vector<PrintPage>& pages, QPainter& painter, const std::function<bool()>& newPage) {
    bool first = true;
    for (const PrintPage& page : pages) {
        if (!first && !newPage()) return;
        first = false;
        for (const PrintOp& op : page.ops) {
            QFont font(op.font.family);
            font.setPointSize(op.font.points);
            font.setKerning(false);
            painter.setFont(font);
            const QFontMetrics metrics(font, painter.device());
            const QString s = opText(op);
            const int left = op.align == PrintAlign::Right ? op.x - metrics.horizontalAdvance(s) : op.x;
            painter.drawText(left, op.y + metrics.ascent(), s);
        }
    }
}

}  // namespace readers
