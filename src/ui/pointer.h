#pragma once
// ui::Pointer: the system pointer as the screens use it.
//
// Menus move the real pointer by program (the keyboard walks the items by placing the pointer on them) and read
// its position back (Enter acts on the item under the pointer); Esc is refused while the left button is held.
// The pointer is one per process, like the system pointer it stands for, so this is a process-wide object. It
// watches every mouse event of the application (real ones and those that drive scripts and tests synthesise),
// so position and buttons agree on every platform, the offscreen one included.

#include <QObject>
#include <QPoint>

namespace ui {

class Pointer : public QObject {
    Q_OBJECT
public:
    static Pointer& instance();

    QPoint pos() const;  // global position
    bool isKnown() const { return m_known; }  // an event or a move by program has placed it
    bool leftHeld() const { return m_leftDown; }
    // Moves the system pointer (where the platform allows it) and delivers the resulting move to the control
    // under it at once; that control takes the accessible focus.
    void moveTo(QPoint global);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Pointer();
    QPoint m_pos;
    bool m_known = false;
    bool m_leftDown = false;
};

}  // namespace ui
