#pragma once
// The shared drawing vocabulary of the title's videos and animations, in the look of the whole title: night
// blue and deep teal grounds, thin gold ornament (eight-pointed stars, interlaced bands, pointed arches),
// parchment for every place text is read, dusk skylines of domes and palms.
//
// Fonts: Amiri for Arabic and the Tahoma-metric font for Latin text. loadFonts() must run once on the main
// thread before frames are drawn on others; drawing itself is safe on any thread (it paints QImages only).

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>

namespace zc::media::art {

inline const QColor kNight{0x0F, 0x23, 0x40};
inline const QColor kTeal{0x0E, 0x4A, 0x52};
inline const QColor kGold{0xC9, 0xA5, 0x4A};
inline const QColor kParchment{0xF3, 0xE9, 0xD2};
inline const QColor kParchmentEdge{0xE6, 0xD6, 0xB0};
inline const QColor kInk{0x1E, 0x16, 0x10};
inline const QColor kEmerald{0x1F, 0x6E, 0x52};
inline const QColor kSand{0xD9, 0xB9, 0x82};
inline const QColor kTurquoise{0x2A, 0xA6, 0xA0};
inline const QColor kDusk{0xE0, 0x9A, 0x4E};

void loadFonts();
QFont arabicFont(double pixels, bool bold = false);
QFont latinFont(double pixels, bool bold = false);

// Smoothstep from 0 at `a` to 1 at `b`.
double ease(double t, double a, double b);
QColor mix(const QColor& a, const QColor& b, double t);

void verticalGradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom);
// An eight-pointed star (two squares turned by 45°) of outer radius r.
QPainterPath starPath(QPointF centre, double r, double rotation = 0);
// A tiling of eight-pointed stars as thin lines over `area`.
void starTiling(QPainter& p, const QRectF& area, double cell, const QColor& colour, double opacity, double rotation = 0);
// A pointed (two-centred) arch filling `r`: straight sides, an ogive top.
QPainterPath archPath(const QRectF& r);
void archFrame(QPainter& p, const QRectF& r, const QColor& outline, double width);
void parchment(QPainter& p, const QRectF& r, double radius);
// Stars scattered over `area`, each twinkling at its own pace (time t in seconds).
void nightStars(QPainter& p, const QRectF& area, int count, std::uint32_t seed, double t);
void crescent(QPainter& p, QPointF centre, double r, const QColor& colour);
// A skyline of domes, minarets and flat roofs standing on `baseline`, with a few lit windows.
void skyline(QPainter& p, const QRectF& area, double baseline, const QColor& colour, std::uint32_t seed,
             const QColor& windows);
void palm(QPainter& p, QPointF base, double height, double sway, const QColor& trunk, const QColor& leaves);
void dunes(QPainter& p, const QRectF& area, double horizon, const QColor& near, const QColor& far);
// Text inside `r`, shrunk until it fits; Arabic runs right to left by itself.
void fittedText(QPainter& p, const QRectF& r, const QString& text, QFont font, const QColor& colour, int flags);
// A soft round glow of `colour`.
void glow(QPainter& p, QPointF centre, double r, const QColor& colour, double strength);

}  // namespace zc::media::art
