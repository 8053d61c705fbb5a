#pragma once
// Small pictures the game screens compose for themselves: the lit key caps of the quizzes' answer keys and
// the hover look of a button drawn as a brightened copy of the background under it.

#include <QImage>
#include <QSize>

namespace games {

// A lit key cap with its letter; blue for the left-hand player, green for the right-hand one.
QImage keyIndicator(QSize size, char letter, bool leftPlayer);
// The background under a button, brightened and outlined in gold.
QImage hoverGlow(const QImage& under);

}  // namespace games
