#include "book/glyph_measure.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <iostream>

#include "content/regular_file.h"
#include "text/glyph_table.h"

namespace zc::book {

GlyphMeasure::GlyphMeasure(const std::filesystem::path& fontFile, int pixelSize) : m_pixelSize(pixelSize) {
    // Qt would block on a FIFO put in the font's place.
    const int id = content::regularFileProblem(fontFile) ? -1
                   : QFontDatabase::addApplicationFont(QString::fromStdString(fontFile.string()));
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    if (families.isEmpty()) {
        std::cerr << "zerbin-content: cannot load " << fontFile.string() << "; text widths are estimated\n";
        return;
    }
    QFont font(families.front());
    font.setPixelSize(pixelSize);
    // Every glyph must come from this font; a fallback font would measure something that is never drawn.
    font.setStyleStrategy(QFont::NoFontMerging);
    m_metrics.emplace(font);
}

int GlyphMeasure::width(std::string_view glyphs) const {
    if (m_metrics) {
        QString s;
        s.reserve(static_cast<qsizetype>(glyphs.size()));
        for (char c : glyphs) s.append(QChar(0xF000 + static_cast<unsigned char>(c)));
        return m_metrics->horizontalAdvance(s);
    }
    double w = 0;
    for (char c : glyphs) {
        const auto b = static_cast<text::Byte>(c);
        if (text::isMarkCode(b)) continue;
        w += b == ' ' ? 0.25 : (b == text::code::kashida ? 0.3 : 0.45);
    }
    return static_cast<int>(w * m_pixelSize);
}

}  // namespace zc::book
