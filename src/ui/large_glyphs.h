#pragma once
// ui::drawLargeText: one line of text whose glyphs are too large for Qt's glyph cache, drawn from glyph pictures
// made once at the device scale.
//
// Qt's raster engine keeps glyphs only up to 64 device pixels (QT_MAX_CACHED_GLYPH_SIZE); larger ones it fills
// as outlines at every paint, which for the book's 32-pixel text at scale 3.5 (112 device pixels) makes a page
// turn some twenty times slower than at scale 2. Raising that limit does not help on Qt 6.4: its FreeType engine
// refuses glyph pictures whose offsets exceed a byte, and such text is then not drawn at all. Here each glyph's
// outline is filled once, at the device scale and in the pen's colour, the same fill the engine would make at
// every paint, and later paints copy it to the glyph's place rounded to a whole device pixel (a shift of at most
// half a device pixel from the outline's own place). The pictures are kept in a cache bounded by their bytes,
// the least recently drawn dropped first.

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <cstddef>

namespace ui {

// The size in device pixels above which Qt's raster engine draws glyphs as outlines.
inline constexpr qreal kLargestCachedGlyph = 64;

// Whether text in this font, drawn by this painter, would be filled as outlines, and drawLargeText can draw it:
// a raster painter whose transform only scales (equally both ways) and moves.
bool drawsLargeGlyphs(const QPainter& painter, const QFont& font);

// Draws the text in the painter's font and pen colour where QPainter::drawText(rect, flags, text) puts it, for
// one line (flags: alignment only). Where drawsLargeGlyphs is false, or the text has more than one line, it is
// QPainter::drawText itself.
void drawLargeText(QPainter& painter, const QRectF& rect, int flags, const QString& text);

// The bound of the glyph pictures, in bytes.
inline constexpr std::size_t kLargeGlyphBytes = 16u * 1024 * 1024;

}  // namespace ui
