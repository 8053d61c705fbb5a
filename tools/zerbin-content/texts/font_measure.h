#pragma once
// Widths of glyph text in one of the title's glyph fonts, measured as the title draws it.
//
// The font file is registered with the application for the lifetime of the object and removed again after,
// so a builder and a checker (or two titles) never measure with each other's font. Byte b of glyph text is
// the character U+F000 + b. Needs a QGuiApplication.

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

namespace zc::texts {

class FontMeasure {
  public:
    // Throws std::runtime_error when the file is missing or is not a font.
    explicit FontMeasure(const std::filesystem::path& fontFile);
    ~FontMeasure();
    FontMeasure(const FontMeasure&) = delete;
    FontMeasure& operator=(const FontMeasure&) = delete;

    double width(std::string_view glyphs, int pixelSize) const;
    // Whether the font draws byte b (its code point U+F000 + b is in the font).
    bool hasGlyph(unsigned char b) const;

    static QString glyphString(std::string_view glyphs);

  private:
    const QFontMetricsF& metrics(int pixelSize) const;

    int m_id = -1;
    QFont m_font;
    mutable std::map<int, std::unique_ptr<QFontMetricsF>> m_metrics;
};

}  // namespace zc::texts
