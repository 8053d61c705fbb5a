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
    if (family != kTahomaGlyphs && family != kOthmaniGlyphs) return QString::fromLatin1(caption).trimmed();
    const auto font = family == kOthmaniGlyphs ? text::GlyphFont::Othmani : text::GlyphFont::Tahoma;
    const std::u32string u = text::glyphsToUnicode(std::string_view(caption.constData(), std::size_t(caption.size())), font);
    // Composed form, in the canonical order of marks (a vowel before the shadda), as other programs expect.
    return QString::fromUcs4(u.data(), qsizetype(u.size())).normalized(QString::NormalizationForm_C).trimmed();
}

QFont titleFont(const QString& family, int pixelSize, bool bold) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

}  // namespace ui
