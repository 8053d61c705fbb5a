#include "ui/glyph_text.h"

#include "text/unicode_text.h"

namespace ui {

QString glyphString(const QByteArray& bytes) {
    QString s;
    s.reserve(bytes.size());
    for (char c : bytes) s.append(QChar(0xF000 + static_cast<unsigned char>(c)));
    return s;
}

QByteArray glyphBytes(const QString& s) {
    QByteArray out;
    out.reserve(s.size());
    for (QChar c : s) out.append(static_cast<char>(c.unicode() >= 0xF000 ? c.unicode() - 0xF000 : c.unicode()));
    return out;
}

QString unicodeText(const QByteArray& caption, const QString& family) {
    if (!isGlyphFamily(family)) return QString::fromLatin1(caption).trimmed();
    const auto font = family == kOthmaniGlyphs ? text::GlyphFont::Othmani : text::GlyphFont::Tahoma;
    const std::u32string u = text::glyphsToUnicode(std::string_view(caption.constData(), std::size_t(caption.size())), font);
    // Composed form, in the canonical order of marks (a vowel before the shadda), as other programs expect.
    return QString::fromUcs4(u.data(), qsizetype(u.size())).normalized(QString::NormalizationForm_C).trimmed();
}

bool isGlyphFamily(const QString& family) { return family == kTahomaGlyphs || family == kOthmaniGlyphs; }

void setTitleFamily(QFont& font, const QString& family) {
    font.setFamily(family);
    // Glyph text is drawn from the glyph font alone: no other font has the title's glyphs at those code points,
    // and searching the system's fonts for each one a glyph font lacks (all of them when its file is missing)
    // made every paint of a page of glyph text cost tens of milliseconds.
    font.setStyleStrategy(isGlyphFamily(family) ? QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging)
                                                : QFont::PreferAntialias);
}

QFont titleFont(const QString& family, int pixelSize, bool bold) {
    QFont f;
    setTitleFamily(f, family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setKerning(false);
    return f;
}

}  // namespace ui
