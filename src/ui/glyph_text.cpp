#include "ui/glyph_text.h"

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

QFont titleFont(const QString& family, int pixelSize, bool bold) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

}  // namespace ui
