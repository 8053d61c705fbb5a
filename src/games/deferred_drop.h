#pragma once
// DeferredDrop: dragging a piece (an image filling a small holder panel) with the drop decided after the
// button is released. While the button is held the holder follows the pointer; the release sends it home;
// the first pointer move after that decides: over a drop cell the drop happens, over anything else it is
// abandoned.

#include <QPoint>

#include <optional>

namespace games {

class DeferredDrop {
public:
    // Left press on piece `source` at `inPiece`, its holder standing at `home`. A piece without a picture is
    // not dragged (but a drop is still armed, as a press always arms one).
    void press(int source, QPoint inPiece, QPoint home, bool hasPicture);
    // A move with the button held, `inPiece` relative to the piece, the holder now at `holder`: where the
    // holder goes (nothing when the piece is not dragged).
    std::optional<QPoint> dragMove(QPoint inPiece, QPoint holder);
    // The release: where the holder returns to.
    QPoint release();
    // The first move after the release over a drop cell: whether the drop handler runs now.
    bool moveOverCell();
    // The pointer went over something that resets the screen's buttons.
    void abandon() { DropArmed = false; }

    int source() const { return DragSource; }
    bool dragging() const { return Dragging; }
    bool dropArmed() const { return DropArmed; }

private:
    int DragSource = 0;
    QPoint Press;
    QPoint Home;
    bool Dragging = false;
    bool DropArmed = false;
};

}  // namespace games
