/*
 * Registers a font file with Qt and measures glyph bytes with it, after shifting them to the code
 * points the font uses. Metrics are built on first use for a pixel size and kept, so even const
 * calls change the cache.
 */
#include "texts/font_measure.h"

#include <QFontDatabase>
#include <QStringList>

#include <stdexcept>

#include "content/regular_file.h"

namespace zc::texts {

FontMeasure::FontMeasure(const std::filesystem::path& fontFile) {
    // Qt would block on a FIFO put in the font's place.
    if (const auto problem = content::regularFileProblem(fontFile))
        throw std::runtime_error(fontFile.string() + " " + *problem);
    m_id = QFontDatabase::addApplicationFont(QString::fromStdString(fontFile.string()));
    const QStringList families = m_id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(m_id);
    // A negative id from Qt also ends here, through the empty family list.
    if (families.isEmpty())
        throw std::runtime_error("cannot load the font " + fontFile.string());
    m_font = QFont(families.front());
    // Only this font: a missing glyph must not be measured from a fallback font.
    m_font.setStyleStrategy(QFont::NoFontMerging);
}

FontMeasure::~FontMeasure() {
    // Members outlive the destructor's body, so the metrics are dropped by hand before their font
    // is unregistered.
    m_metrics.clear();
    if (m_id >= 0)
        QFontDatabase::removeApplicationFont(m_id);
}

QString FontMeasure::glyphString(std::string_view glyphs) {
    QString s;
    s.reserve(static_cast<qsizetype>(glyphs.size()));
    // Byte 0xC1 becomes U+F0C1; without the unsigned cast a negative char would land below U+F000.
    for (char c : glyphs)
        s.append(QChar(0xF000 + static_cast<unsigned char>(c)));
    return s;
}

const QFontMetricsF& FontMeasure::metrics(int pixelSize) const {
    auto& slot = m_metrics[pixelSize];
    if (!slot) {
        QFont f = m_font;
        f.setPixelSize(pixelSize);
        slot = std::make_unique<QFontMetricsF>(f);
    }
    return *slot;
}

double FontMeasure::width(std::string_view glyphs, int pixelSize) const {
    return metrics(pixelSize).horizontalAdvance(glyphString(glyphs));
}

bool FontMeasure::hasGlyph(unsigned char b) const {
    return metrics(16).inFontUcs4(0xF000u + b);
}

}  // namespace zc::texts
