#pragma once
// The pictures of the tile puzzles and the matching game: the 400 x 400 working picture and its 80 x 80
// tiles, the resting face of a button that appears only after a loss, the matching game's mark of a matched
// card and the raster operation that merges it.

#include <QImage>

namespace games {

// The puzzle picture at the top left of a 400 x 400 working picture (a larger one is cut, a smaller one
// leaves white).
QImage puzzleWorkingPicture(const QImage& picture);
// Tile k (1..25) of the working picture.
QImage puzzleTile(const QImage& working, int k);
// The resting face of a button, drawn from its hover frame (a quieter copy of it).
QImage restingFace(const QImage& hoverFrame);
// The mark merged onto a matched card: white where the card stays as it is, dark where it lights up.
QImage matchedOverlay();
// Each colour channel c of `card` becomes c OR (NOT o), with o the overlay's pixel at the same place.
void orInverted(QImage& card, const QImage& overlay);

} // namespace games
