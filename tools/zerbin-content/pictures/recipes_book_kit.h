#pragma once
// Drawing parts shared by the recipes of the book reader, the topic readers and the games: the small
// controls that the backgrounds show at rest and their strips show lit or pressed (step arrows, check boxes,
// option rings, close boxes, media buttons, progress troughs, caption slots, row panes).
//
// A button whose frames appear on one background takes that background's pixels under its frames
// (PictureSet::region), so a lit frame differs from the resting look only in the button itself. A button
// whose frames appear on several backgrounds stands in a flat well (paintWell) that every such background
// draws alike.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <string_view>

#include "pictures/recipes.h"
#include "pictures/theme.h"

namespace zc::pictures::kit {

// The flat ground of buttons shared by several backgrounds.
inline constexpr QRgb wellColor = 0xFF0A1A2E;
void paintWell(QPainter& p, const QRectF& r, double radius = 4);

// A button plate with an Arabic caption and, when given, a small English line.
void paintButton(QPainter& p, const QRectF& r, PlateState state, Section section, std::string_view arabic,
                 const QString& english = {}, double arabicPx = 14);

enum class Arrow { Up, Down, Left, Right };
// A filled triangle pointing `dir`, centred in `r`, `size` pixels across (0: from r).
void paintArrow(QPainter& p, const QRectF& r, Arrow dir, const QColor& color, double size = 0);
// A small plate with an arrow: the step buttons of lists and gauges and the page and supplication arrows.
void paintStepButton(QPainter& p, const QRectF& r, Arrow dir, PlateState state, Section section);
// A two-headed arrow (« or ») for moving by a whole supplication or title.
void paintDoubleArrow(QPainter& p, const QRectF& r, Arrow dir, const QColor& color);

// The resting look of a paged line view's gauge with its two small arrows: a dark groove around the bar,
// the arrows as small plates.
void paintGaugeRest(QPainter& p, const QRectF& gauge, const QRectF& up, const QRectF& down, Section section);

// Parchment for rows of text, with faint rules between rows of height `rowHeight` (0: none).
void paintRowsPane(QPainter& p, const QRectF& r, double rowHeight = 0, double radius = 6);
// A small parchment slot for a number or a time.
void paintSlot(QPainter& p, const QRectF& r);
// A recessed trough around a progress bar's place.
void paintTrough(QPainter& p, const QRectF& r);

// Check boxes and option rings on parchment.
enum class BoxState { Rest, Hover, Ticked };
void paintCheckBox(QPainter& p, const QRectF& r, BoxState state);
void paintOptionRing(QPainter& p, const QRectF& r); // the empty place of an option dot (S007 fills it)
void paintOptionDot(QPainter& p, const QRectF& r);  // the dot itself

// The close button of a floating panel: a small plate with a cross.
void paintCloseBox(QPainter& p, const QRectF& r, PlateState state);

enum class MediaIcon { Play, Pause, Stop };
void paintMediaIcon(QPainter& p, const QRectF& r, MediaIcon icon, const QColor& color);
// A round media button (play/pause faces).
void paintMediaButton(QPainter& p, const QRectF& r, MediaIcon icon, PlateState state, Section section);

// A strip whose frame k is drawn over the pixels of background `bg` at `places[k]` (same size as a frame).
QImage stripOver(const PictureSpec& spec, PictureSet& set, const QString& bg, const QRect* places,
                 const FrameDrawer& frame);
// A strip whose frames all sit at one place of one background.
QImage stripOver(const PictureSpec& spec, PictureSet& set, const QString& bg, const QRect& place,
                 const FrameDrawer& frame);

// Colour helpers.
QColor mixColors(const QColor& a, const QColor& b, double t);
QColor withAlpha(QColor c, double alpha);

} // namespace zc::pictures::kit
