#pragma once
// Widths of glyph text in one of the title's glyph fonts, measured as the reader measures them: the bytes drawn
// as the characters U+F000 + byte with QFontMetrics of the font at a pixel size.
//
// Needs a QGuiApplication. When the font file cannot be loaded (the fonts are built by their own target and may
// not exist yet while the builder is developed) the widths come from a rough per-glyph estimate, so the rest of
// the build still runs; real() tells which.

#include <QFont>
#include <QFontMetrics>

#include <filesystem>
#include <optional>
#include <string_view>

namespace zc::book {

class GlyphMeasure {
public:
    GlyphMeasure(const std::filesystem::path& fontFile, int pixelSize);

    int width(std::string_view glyphs) const;
    bool real() const { return m_metrics.has_value(); }
    int pixelSize() const { return m_pixelSize; }

private:
    int m_pixelSize;
    std::optional<QFontMetrics> m_metrics;
};

}  // namespace zc::book
