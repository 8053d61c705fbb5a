/*
 * Builds image controls whose pointer events are passed on to state kept elsewhere. The handlers
 * hold `buttons`, `exitImg` and `frames` by reference, so these must live as long as the label,
 * while the callbacks are stored as copies.
 */
#include "games/button_label.h"

namespace games {

ui::ImageControl* makeButtonLabel(QWidget* screen, const QString& name, const QRect& place, int tag,
                                  LabelledButtons& buttons, std::function<void()> action,
                                  std::function<void()> beforeMove) {
    auto* label = new ui::ImageControl(screen, name, place);
    label->setTag(tag);
    label->onMouseMove = [&buttons, beforeMove](ui::Control& c, const ui::MouseArgs& a) {
        // `beforeMove` may be empty and is tested; `action` is called untested, so it has to be
        // set.
        if (beforeMove)
            beforeMove();
        // The button is identified by the control's object name, and the position is relative to
        // the label.
        buttons.mouseMove(c.objectName(), a.pos.x(), a.pos.y(), c.width(), c.height());
    };
    label->onMouseDown = [&buttons](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton)
            buttons.mouseDown();
    };
    label->onMouseUp = [&buttons](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton)
            buttons.mouseUp();
    };
    // A double click runs the action a second time, as the title's buttons do.
    label->onClick = label->onDblClick = [action](ui::Control&) { action(); };
    return label;
}

ui::ImageControl* makeStillExitLabel(QWidget* screen, const QRect& place, ui::ImageControl& exitImg,
                                     const ui::ImageList& frames, std::function<void()> reset,
                                     std::function<void()> close) {
    auto* label = new ui::ImageControl(screen, "ExitLbl", place);
    label->onMouseMove = [&exitImg, &frames, reset](ui::Control&, const ui::MouseArgs&) {
        if (exitImg.hasPicture())
            return;
        // `reset` has to run first; after showFrame it could clear the picture just shown.
        reset();
        exitImg.showFrame(frames, 0);
    };
    label->onClick = [close](ui::Control&) { close(); };
    return label;
}

} // namespace games
