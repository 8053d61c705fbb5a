#pragma once
// The drawing toolkit of the demo title's pictures: one visual language for every recipe.
//
// Palette: night blue and deep teal grounds, gold outlines and ornament, parchment wherever text is read, each
// section with its own accent (Section). Ornament: eight-pointed stars and interlaced bands in thin gold lines at
// low opacity, arches around the main areas. Buttons: a rounded plate with a gold outline; hover = brighter with a
// soft glow; pressed = darker and inset one pixel. Text: Arabic captions in the title's glyph fonts (authored as
// UTF-8 Arabic and shaped by the text engine), English in "Tahoma".
//
// Every function draws with the painter it is given (antialiasing is switched on inside and the painter's state
// is restored before returning). Nothing depends on time or an unseeded generator: a picture drawn twice is the
// same picture. Painting QImages from several threads at once is fine; call loadFonts once before that.
//
// Typical recipe:
//   QImage drawSomething(const PictureSpec& spec) {
//       QImage img = newPicture(spec);
//       QPainter p(&img);
//       paintScreenBackground(p, img.rect(), Section::Oasis, "S060");
//       paintPlate(p, QRectF(153, 43, 140, 39), PlateState::Rest, Section::Oasis);
//       drawArabic(p, QRectF(153, 43, 140, 39), "قصة", 18, ink(PlateState::Rest));
//       return img;
//   }
//   QImage drawButtons(const PictureSpec& spec) {           // a frame strip: one drawing per frame
//       return drawStrip(spec, [](QPainter& p, const QRectF& r, int k) { ... });
//   }

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "pictures/manifest.h"

namespace zc::pictures {

// ---- Palette ----------------------------------------------------------------------------------------------
namespace palette {
inline constexpr QRgb nightBlue = 0xFF0F2340;      // grounds
inline constexpr QRgb deepTeal = 0xFF0E4A52;       // grounds, second colour of gradients
inline constexpr QRgb gold = 0xFFC9A54A;           // outlines, ornament, active marks
inline constexpr QRgb lightGold = 0xFFE8CC7A;      // highlights of gold
inline constexpr QRgb parchment = 0xFFF3E9D2;      // text areas
inline constexpr QRgb parchmentEdge = 0xFFE6D6B0;  // text areas, shaded edge
inline constexpr QRgb ink = 0xFF1A1208;            // reading text on parchment (contrast > 14:1)
inline constexpr QRgb redInk = 0xFF9E1B1B;         // terms on parchment (contrast > 7:1)
inline constexpr QRgb emerald = 0xFF2F8F6B;        // accent: biography and sayings
inline constexpr QRgb sand = 0xFFD9B77E;           // accent: oasis and games
inline constexpr QRgb turquoise = 0xFF3DB5AE;      // accent: oasis and games
inline constexpr QRgb silverBlue = 0xFFA9BCD0;     // accent: about screens
}  // namespace palette

// The section a picture belongs to; it picks the accent. Shell = main menu, options, map, intro, dialogs.
enum class Section { Shell, Book, Sayings, Oasis, About };

struct Accent {
    QColor primary;    // plates' glow, lit outlines, section ornaments
    QColor secondary;  // a second colour for gradients and small details
};
Accent accent(Section section);
// The section of a screen class of the manifest ("TZerbinForm" -> Book, "TVahaForm" -> Oasis, …).
Section sectionOf(const QString& screenClass);

// ---- Pictures and strips ----------------------------------------------------------------------------------
// An opaque picture of the PictureSpec's whole size (the whole strip for strips), filled night blue.
QImage newPicture(const PictureSpec& spec);
// Draws a frame strip: `frame` is called once per frame k = 0 … frames−1 with the painter translated and clipped
// to that frame, so `r` is always (0, 0, frame width, frame height).
using FrameDrawer = std::function<void(QPainter& p, const QRectF& r, int k)>;
QImage drawStrip(const PictureSpec& spec, const FrameDrawer& frame);
// The phase of frame k of an n-frame loop, in [0, 1): frame n would equal frame 0, so the loop joins smoothly.
// Use it for angles (2π·phase), pulsing glows (sin) and offsets.
inline double loopPhase(int k, int n) { return n > 0 ? double(k % n) / n : 0.0; }
// A smooth 0..1 step (ease in and out) for sequences that settle on a still last frame.
double smoothStep(double t);
// A generator seeded from a stable hash of `key` (use the picture name, plus a suffix per use).
std::mt19937 seededRng(std::string_view key);

// ---- Grounds and ornament ---------------------------------------------------------------------------------
// The ground of a screen: a night-blue to deep-teal gradient tinted by the section, with a soft vignette.
void paintBackdrop(QPainter& p, const QRectF& r, Section section);
// A lattice of eight-pointed stars joined by interlaced bands, thin gold lines at `opacity` (0..1). `cell` is the
// lattice pitch in pixels (40–90 look right on a screen).
void paintStarLattice(QPainter& p, const QRectF& r, double cell, double opacity, const QColor& line = QColor(palette::gold));
// One eight-pointed star (two overlapping squares) centred at c with outer radius `radius`; filled when `fill`
// is valid, outlined when `line` is valid.
void paintStar(QPainter& p, QPointF c, double radius, const QColor& fill, const QColor& line, double lineWidth = 1.0);
// A pointed (four-centred) arch whose springing line is at `r`'s lower part: the arch rises to r.top(), its legs
// run down to r.bottom(). Outline only, in `line`, doubled with a fine inner line.
void paintArch(QPainter& p, const QRectF& r, const QColor& line = QColor(palette::gold), double width = 2.0);
// The path of the same arch (for clipping or filling a niche).
QPainterPath archPath(const QRectF& r);
// A gold band along the inside of `r`: a fine double line with small stars at the corners.
void paintBorder(QPainter& p, const QRectF& r, Section section, double inset = 6.0);
// The standard ground of a full screen: backdrop, star lattice at low opacity and the border. `key` seeds the
// small variations so different screens do not look stamped.
void paintScreenBackground(QPainter& p, const QRectF& r, Section section, std::string_view key);

// ---- Buttons and panes ------------------------------------------------------------------------------------
enum class PlateState { Rest, Hover, Pressed };
// A rounded plate with a gold outline (radius < 0: chosen from the height). Hover: brighter, soft glow around
// it; pressed: darker, drawn one pixel lower-right, with an inner shadow.
void paintPlate(QPainter& p, const QRectF& r, PlateState state, Section section, double radius = -1);
// The exit button as every screen shows it: a round tile with a gold ring around an eight-pointed star and a
// cross. `phase` (0..1) turns the star; the star repeats every eighth of a turn, so phase 1 looks like phase 0
// and an animation over loopPhase(k, n) joins. Rest for backgrounds, Hover for animation frames, Pressed for
// pressed frames.
void paintExitButton(QPainter& p, const QRectF& r, PlateState state, double phase = 0);
// A plate with a caption (Arabic over a small English line, see drawCaption), in the caption colour of the state.
void paintButton(QPainter& p, const QRectF& r, PlateState state, Section section, std::string_view arabicUtf8,
                 const QString& english, double arabicPixelSize = 16);
// The caption colour that reads well on a plate in that state.
QColor captionColor(PlateState state);
// A soft glow (blurred halo) of `color` around `r`, `spread` pixels wide.
void paintGlow(QPainter& p, const QRectF& r, const QColor& color, double spread, double radius = 6);
// A parchment area for reading text: parchment shaded to its edge colour, thin gold rule; no ornament inside.
void paintParchment(QPainter& p, const QRectF& r, double radius = 6);
// A floating panel (search, save, print, lists): dark plate with a gold frame and a parchment inside inset by
// `margin`; returns the parchment rectangle.
QRectF paintPanel(QPainter& p, const QRectF& r, Section section, double margin = 8);

// ---- Text ---------------------------------------------------------------------------------------------------
// Registers TolvaneT.ttf, TOthmani.TTF and TAHOMA.TTF from `dir` with the application's font database (once per
// process; later calls with the same folder do nothing). Throws std::runtime_error when a font is missing.
void loadFonts(const std::filesystem::path& dir);
enum class GlyphFace { Tahoma, Othmani };  // families "TolvaneTahoma" and "TolvaneOthmani"
QFont glyphFont(GlyphFace face, double pixelSize);
QFont englishFont(double pixelSize, bool bold = false);  // family "Tahoma"
// Glyph bytes (display order) as the characters that draw them: byte b -> U+F000 + b.
QString glyphString(std::string_view glyphBytes);
// UTF-8 Arabic (reading order) -> glyph bytes in display order, shaped by the text engine.
std::string arabicGlyphs(std::string_view utf8);
// Draws glyph bytes in `r` with the given alignment; the size shrinks from `pixelSize` until the text fits the
// width. Glyph text is never shaped or reordered by Qt: one byte is one glyph.
void drawGlyphs(QPainter& p, const QRectF& r, std::string_view glyphBytes, GlyphFace face, double pixelSize,
                const QColor& color, Qt::Alignment align = Qt::AlignCenter);
// Arabic from UTF-8 (reading order), shaped and drawn as glyph text.
void drawArabic(QPainter& p, const QRectF& r, std::string_view utf8, double pixelSize, const QColor& color,
                Qt::Alignment align = Qt::AlignCenter, GlyphFace face = GlyphFace::Tahoma);
// English in Tahoma, shrunk like drawGlyphs to fit the width (single line).
void drawEnglish(QPainter& p, const QRectF& r, const QString& text, double pixelSize, const QColor& color,
                 Qt::Alignment align = Qt::AlignCenter, bool bold = false);
// A button caption: Arabic on top and a small English line under it, both centred in `r` (english may be empty,
// then the Arabic is centred alone).
void drawCaption(QPainter& p, const QRectF& r, std::string_view arabicUtf8, const QString& english, const QColor& color,
                 double arabicPixelSize = 16);

// ---- Generic pictures ---------------------------------------------------------------------------------------
// The themed picture for a manifest entry without a specific recipe: a screen ground, panel or plate sized to
// the PictureSpec (for strips: one plate per frame, hover and pressed frames told apart by their position in the
// strip), captioned with the picture's role in English.
QImage drawGenericPicture(const PictureSpec& spec);

}  // namespace zc::pictures
