#pragma once
// ui::Control: the base of every control of the title's screens.
//
// A control is a child QWidget named after its control name (objectName, e.g. "ExitImg"), with mouse tracking
// on so pointer moves arrive without a button held, and Qt's implicit grab keeping the pointer while a button
// is held. It reports pointer events to handlers the screen sets, in the order the screens rely on:
//   press    -> MouseDown
//   release  -> Click (only when the release is over the control and ends a single press), then MouseUp
//   2nd press of a double click -> MouseDown, DblClick (its release gives MouseUp only)
// Screens never subclass controls for behaviour; they give handlers.

#include <QWidget>

#include <functional>

namespace ui {

struct MouseArgs {
    Qt::MouseButton button = Qt::NoButton;   // the button that changed (NoButton for moves)
    Qt::MouseButtons buttons = Qt::NoButton; // buttons held after the event
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QPoint pos;                              // in the control's own coordinates
};

class Control : public QWidget {
    Q_OBJECT
public:
    using MouseHandler = std::function<void(Control&, const MouseArgs&)>;
    using Handler = std::function<void(Control&)>;

    Control(QWidget* parent, const QString& name, const QRect& geometry);

    // The control's tag, as screens use it to tell the controls of a row apart.
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    MouseHandler onMouseMove, onMouseDown, onMouseUp;
    Handler onClick, onDblClick;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void press(const MouseArgs& a);
    void release(const MouseArgs& a);
    void doubleClick(const MouseArgs& a);

    int m_tag = 0;
    bool m_pressedInside = false;
    bool m_inDoubleClick = false;
};

// A control that stands for two of the title's controls (a click area merged with the picture under it) also
// answers to the other one's name when a screen's control is looked up by name.
void setMergedName(QWidget* control, const QString& otherName);
// The control of the screen with this name, or the one a merged control stands for; null when none.
QWidget* findControl(QWidget* screen, const QString& name);

}  // namespace ui
