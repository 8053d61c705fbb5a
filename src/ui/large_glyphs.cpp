#include "ui/large_glyphs.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>

#include <list>
#include <unordered_map>

namespace ui {
namespace {

// One glyph filled at one device scale in one colour; `offset` is its picture's top left from the glyph's origin.
struct GlyphPicture {
    QImage image;
    QPoint offset;
};

struct Key {
    QString font;  // the face and its size (QFont::key of the run's font)
    quint32 glyph;
    qreal scale;
    QRgb colour;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const {
        return qHash(k.font) ^ (std::size_t(k.glyph) * 0x9E3779B1u) ^ qHash(k.scale) ^ (std::size_t(k.colour) << 1);
    }
};

class GlyphPictures {
public:
    const GlyphPicture& get(const QRawFont& font, const QString& fontKey, quint32 glyph, qreal scale, const QColor& colour) {
        const Key key{fontKey, glyph, scale, colour.rgba()};
        if (const auto it = m_index.find(key); it != m_index.end()) {
            m_entries.splice(m_entries.begin(), m_entries, it->second);
            return it->second->second;
        }
        m_entries.emplace_front(key, fill(font, glyph, scale, colour));
        m_index.emplace(key, m_entries.begin());
        m_bytes += bytesOf(m_entries.front().second);
        while (m_bytes > kLargeGlyphBytes && m_entries.size() > 1) {
            m_bytes -= bytesOf(m_entries.back().second);
            m_index.erase(m_entries.back().first);
            m_entries.pop_back();
        }
        return m_entries.front().second;
    }

private:
    static std::size_t bytesOf(const GlyphPicture& g) { return static_cast<std::size_t>(g.image.sizeInBytes()); }

    // The outline filled as the raster engine fills it when it draws the glyph as a path: antialiased, scaled.
    static GlyphPicture fill(const QRawFont& font, quint32 glyph, qreal scale, const QColor& colour) {
        const QPainterPath path = QTransform::fromScale(scale, scale).map(font.pathForGlyph(glyph));
        const QRect bounds = path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
        if (path.isEmpty() || bounds.isEmpty()) return {};
        QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-bounds.topLeft());
        p.fillPath(path, colour);
        p.end();
        return {image, bounds.topLeft()};
    }

    std::list<std::pair<Key, GlyphPicture>> m_entries;  // most recently drawn first
    std::unordered_map<Key, std::list<std::pair<Key, GlyphPicture>>::iterator, KeyHash> m_index;
    std::size_t m_bytes = 0;
};

GlyphPictures& pictures() {
    static GlyphPictures cache;
    return cache;
}

}  // namespace

bool drawsLargeGlyphs(const QPainter& painter, const QFont& font) {
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster) return false;
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxScale || !qFuzzyCompare(t.m11(), t.m22()) || t.m11() <= 0) return false;
    const qreal px = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * painter.device()->logicalDpiY() / 72;
    return px * t.m11() > kLargestCachedGlyph;
}

void drawLargeText(QPainter& painter, const QRectF& r, int flags, const QString& text) {
    if (!drawsLargeGlyphs(painter, painter.font()) || text.contains(QChar('\n')) || (flags & Qt::TextWordWrap)) {
        painter.drawText(r, flags, text);
        return;
    }
    // The line laid out as QPainter::drawText lays out a single line: no wrapping, its height the ascent and
    // descent, centred or put at an edge of the rectangle.
    QTextLayout layout(text, painter.font(), painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(painter.layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return;
    }
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const Qt::Alignment align = QStyle::visualAlignment(painter.layoutDirection(), Qt::Alignment(flags));
    const qreal height = line.ascent() + line.descent();
    qreal yoff = 0, xoff = 0;
    if (align & Qt::AlignBottom) yoff = r.height() - height;
    else if (align & Qt::AlignVCenter) yoff = (r.height() - height) / 2;
    if (align & Qt::AlignRight) xoff = r.width() - line.horizontalAdvance();
    else if (align & Qt::AlignHCenter) xoff = (r.width() - line.horizontalAdvance()) / 2;
    const QPointF origin(r.x() + xoff, r.y() + yoff);

    const QTransform device = painter.deviceTransform();
    const qreal scale = device.m11();
    painter.save();
    // Cut to the rectangle when the line is wider or taller (as drawText does; its test takes the ink's width).
    const qreal width = line.naturalTextWidth();
    const qreal bx = align & Qt::AlignRight ? r.width() - width : align & Qt::AlignHCenter ? (r.width() - width) / 2 : 0;
    if (!r.contains(QRectF(r.x() + bx, origin.y(), width, height))) painter.setClipRect(r, Qt::IntersectClip);
    // From here on the painter's units are device pixels, its origin where the transform put the rectangle's.
    const QPointF at = device.map(QPointF(0, 0));
    painter.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale), true);
    const QColor colour = painter.pen().color();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QString fontKey = font.familyName() + '/' + font.styleName() + '/' + QString::number(font.pixelSize()) +
                                '/' + QString::number(font.weight());
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const GlyphPicture& g = pictures().get(font, fontKey, glyphs[i], scale, colour);
            if (g.image.isNull()) continue;
            // The glyph's origin in device pixels, rounded to a whole one; drawn relative to the painter's origin.
            const QPointF d = device.map(origin + places[i]);
            const QPoint whole(qRound(d.x()), qRound(d.y()));
            painter.drawImage(QPointF(whole + g.offset) - at, g.image);
        }
    }
    painter.restore();
}

}  // namespace ui
