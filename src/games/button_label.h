#pragma once
// The transparent label of a labelled image button, wired to the screen's LabelledButtons: pointer moves,
// the left press and release go to the button state; the action is the caller's, on click and double click.

#include <functional>

#include "games/labelled_button.h"
#include "ui/image_control.h"

namespace games {

// `beforeMove` runs first on every pointer move over the label (a screen with pieces abandons a pending
// drop).
ui::ImageControl* makeButtonLabel(QWidget* screen, const QString& name, const QRect& place, int tag,
                                  LabelledButtons& buttons, std::function<void()> action,
                                  std::function<void()> beforeMove = {});

} // namespace games
