#include "readers/print_layout.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>

#include "ui/glyph_text.h"

namespace readers {

PrintLayout::PrintLayout() : m_pages(1) {}

void PrintLayout::add(PrintOp op) { m_pages.back().ops.push_back(std::move(op)); }

void PrintLayout::newPage() { m_pages.emplace_back(); }

namespace {

QFont fontOf(const PrintFont& f) {
    QFont font(f.family);
    font.setPointSize(f.points);
    font.setKerning(false);
    // As on the screen: glyph text takes no glyph from another font (ui/glyph_text.h).
    if (ui::isGlyphFamily(f.family)) font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// The font's ink extents in em: its head table's yMax and -yMin over unitsPerEm, which cover every glyph it
// holds; the nominal ascent and descent where the table cannot be read.
struct InkExtent {
    double ascent = 0;
    double descent = 0;
};

InkExtent inkExtent(const QFont& font) {
    static QHash<QString, InkExtent> cache;
    if (auto it = cache.constFind(font.family()); it != cache.constEnd()) return *it;
    InkExtent e;
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray head = raw.fontTable("head");
    auto be16 = [&head](int at) {
        return static_cast<qint16>((static_cast<quint8>(head[at]) << 8) | static_cast<quint8>(head[at + 1]));
    };
    if (head.size() >= 54 && be16(18) > 0) {
        const double upem = static_cast<quint16>(be16(18));
        e = {be16(42) / upem, -be16(38) / upem};
    } else {
        const QFontMetricsF m(font);
        const double em = m.height() > 0 ? font.pointSizeF() * 96.0 / 72.0 : 1.0;
        e = {m.ascent() / em, m.descent() / em};
    }
    cache.insert(font.family(), e);
    return e;
}

QString opText(const PrintOp& op) {
    const QByteArray bytes(op.text.data(), static_cast<qsizetype>(op.text.size()));
    return op.font.glyphs ? ui::glyphString(bytes) : QString::fromLatin1(bytes);
}

}  // namespace

int baselineOf(const PrintOp& op, const QPainter& painter) {
    const QFont font = fontOf(op.font);
    const InkExtent ink = inkExtent(font);
    // The em on this device: points at the device's resolution.
    const double em = op.font.points * painter.device()->logicalDpiY() / 72.0;
    const double ascent = ink.ascent * em;
    const double descent = ink.descent * em;
    if (op.rowHeight <= 0) return op.y + qRound(ascent);
    return op.y + qRound((op.rowHeight + ascent - descent) / 2.0);
}

void renderPages(const std::vector<PrintPage>& pages, QPainter& painter, const std::function<bool()>& newPage) {
    bool first = true;
    for (const PrintPage& page : pages) {
        if (!first && !newPage()) return;
        first = false;
        for (const PrintOp& op : page.ops) {
            const QFont font = fontOf(op.font);
            painter.setFont(font);
            const QFontMetrics metrics(font, painter.device());
            const QString s = opText(op);
            const int left = op.align == PrintAlign::Right ? op.x - metrics.horizontalAdvance(s) : op.x;
            painter.drawText(left, baselineOf(op, painter), s);
        }
    }
}

}  // namespace readers
