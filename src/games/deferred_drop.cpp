#include "games/deferred_drop.h"

namespace games {

void DeferredDrop::press(int source, QPoint inPiece, QPoint home, bool hasPicture) {
    Press = inPiece;
    DragSource = source;
    Home = home;
    Dragging = hasPicture;
    DropArmed = true;
}

std::optional<QPoint> DeferredDrop::dragMove(QPoint inPiece, QPoint holder) {
    // Every move first resets the buttons, which abandons a pending drop; a drag in progress arms it again.
    DropArmed = false;
    if (!Dragging) return std::nullopt;
    DropArmed = true;
    return holder + inPiece - Press;
}

QPoint DeferredDrop::release() {
    Dragging = false;
    return Home;
}

bool DeferredDrop::moveOverCell() {
    if (!DropArmed || Dragging) return false;
    DropArmed = false;
    return true;
}

}  // namespace games
