/*
 * Turns a key event into one character byte, or 0 when it has none, trying letters, control keys,
 * plain ASCII and the Unicode key mapping in that order.
 */
#include "ui/keys.h"

#include <QKeyEvent>

#include "text/unicode_text.h"

namespace ui {

char keyCharacter(const QKeyEvent& e) {
    const int key = e.key();
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    // Letters come from the key code, not the text, so Shift alone decides the case: Shift with
    // Key_C gives 'A' + 2, 'C'.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const bool shift = e.modifiers() & Qt::ShiftModifier;
        return static_cast<char>((shift ? 'A' : 'a') + (key - Qt::Key_A));
    }
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const QString t = e.text();
    if (t.size() != 1) return 0;
    const char16_t c = t[0].unicode();
    if (c >= 32 && c < 127) return static_cast<char>(c);
    try {
        // A character that maps to several keys gives 0, like an unmapped one.
        const std::string k = text::unicodeToKeys(std::u32string(1, c));
        return k.size() == 1 ? k[0] : 0;
    } catch (const text::UnmappedCharacter&) {
        return 0;
    }
}

}  // namespace ui
