#pragma once
// Drawing glyph text: byte b is the character U+F000 + b of the title's glyph fonts, one glyph per byte, drawn
// left to right as stored. Latin text (English) is 8-bit text drawn as Latin-1.

#include <QByteArray>
#include <QFont>
#include <QString>

namespace ui {

inline constexpr const char* kTahomaGlyphs = "TolvaneTahoma";
inline constexpr const char* kOthmaniGlyphs = "TolvaneOthmani";
inline constexpr const char* kTahoma = "Tahoma";

QString glyphString(const QByteArray& bytes);
// Back from what glyphString made (for captions read from labels).
QByteArray glyphBytes(const QString& s);
// What a caption says, for the desktop (screen readers, the clipboard): glyph text of that font family read
// back as Unicode in reading order with its marks (composed form), Latin text as Latin-1; spaces around it
// trimmed.
QString unicodeText(const QByteArray& caption, const QString& family);

bool isGlyphFamily(const QString& family);
// A font of the title at a pixel size, with no hinting or kerning surprises between measuring and drawing;
// glyph text takes no glyph from any other font.
QFont titleFont(const QString& family, int pixelSize, bool bold = false);
// Changes a title font's family, with what goes with the family (as titleFont makes it).
void setTitleFamily(QFont& font, const QString& family);

}  // namespace ui
