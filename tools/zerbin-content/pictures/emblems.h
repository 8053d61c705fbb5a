#pragma once
// Small line emblems of the title's sections and tools, drawn into any square: the book, the biography, the
// oasis, options, the maker, the map and the program. Thin strokes in one colour, so they sit on plates,
// lanterns and map boxes alike.

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace zc::pictures {

enum class Emblem { Book, Biography, Oasis, Options, Maker, Map, Program };

// Draws the emblem centred in the largest square inside `r`. `stroke` scales with the square when < 0.
void paintEmblem(QPainter& p, const QRectF& r, Emblem emblem, const QColor& color, double stroke = -1);

}  // namespace zc::pictures
