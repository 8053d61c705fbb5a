#pragma once
// The character a key event types, as the title's typed input expects it: the Latin key character of a US
// layout with Caps Lock off (letters follow Shift only), with an active Arabic layout's letters mapped back to
// the keys that type them; Backspace 8, Enter 13, Esc 27. 0 when the event types nothing.

class QKeyEvent;

namespace ui {

char keyCharacter(const QKeyEvent& e);

}  // namespace ui
