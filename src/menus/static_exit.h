#pragma once
// The still exit button of the oasis menu and the program map: while the pointer is over it, it shows frame 0
// of its strip (the other buttons are left as they are); a left-button press shows frame 1; a click closes.

#include <functional>

#include "ui/image_control.h"
#include "ui/image_list.h"

namespace menus {

// Wires the hover and press looks of `exit`; `onMove` runs first on every pointer move over it (KeyIndex).
void wireStaticExit(ui::ImageControl& exit, const ui::ImageList& frames, std::function<void()> onMove);

} // namespace menus
