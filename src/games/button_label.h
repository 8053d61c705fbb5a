#pragma once
// The transparent label of a labelled image button, wired to the screen's LabelledButtons: pointer moves,
// the left press and release go to the button state; the action is the caller's, on click and double click.
// Also the tile puzzles' still exit: a picture and the label over it.

#include <functional>

#include "games/labelled_button.h"
#include "ui/image_control.h"
#include "ui/image_list.h"

namespace games {

// `beforeMove` runs first on every pointer move over the label (a screen with pieces abandons a pending
// drop).
ui::ImageControl* makeButtonLabel(QWidget* screen, const QString& name, const QRect& place, int tag,
                                  LabelledButtons& buttons, std::function<void()> action,
                                  std::function<void()> beforeMove = {});

// The exit label over `exitImg`: under the pointer the picture shows frame 0 of `frames` (after `reset` has
// cleared the other looks; nothing is redrawn while it already shows), a click runs `close`.
ui::ImageControl* makeStillExitLabel(QWidget* screen, const QRect& place, ui::ImageControl& exitImg,
                                     const ui::ImageList& frames, std::function<void()> reset,
                                     std::function<void()> close);

} // namespace games
