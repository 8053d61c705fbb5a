/*
 * Tracks one pointer over many buttons and reports each change of look through two callbacks,
 * either of which may be unset. mouseMove picks the current button and its frames, and mouseDown
 * and mouseUp act on that choice, so a move has to come first.
 */
#include "games/labelled_button.h"

namespace games {

QString LabelledButtons::ImageName(const QString& labelName) {
    QString name = labelName.trimmed();
    // The search ignores case but the replacement keeps the rest of the name: "NewGameLabel"
    // matches at 7 and becomes "NewGameImage", looked up as "NEWGAMEIMAGE".
    const int at = name.toUpper().indexOf("LABEL");
    if (at >= 0) name.replace(at, 5, "Image");
    const auto it = m_table.find(name.toUpper());
    if (it != m_table.end()) {
        HoverFrame = it->second.hover;
        DownFrame = it->second.down;
    }
    return name;
}

void LabelledButtons::mouseMove(const QString& labelName, int x, int y, int width, int height) {
    const QString previous = HoverImage;
    HoverImage = ImageName(labelName);
    // A press or hover must not carry over from one button to another.
    if (!HoverImage.isEmpty() && HoverImage != previous) backgroundReset();
    if (hideAll) hideAll(HoverImage);
    if (x >= 0 && x <= width - 1 && y >= 0 && y <= height - 1) {
        // HoverShown lets the hover frame be drawn once, not on every move.
        if (!ButtonDown && !HoverShown) {
            HoverShown = true;
            if (drawFrame) drawFrame(HoverImage, HoverFrame);
        }
        // Coming back with the button still held restores the pressed look.
        if (LeftWhileDown) {
            LeftWhileDown = false;
            mouseDown();
        }
    } else if (ButtonDown) {
        LeftWhileDown = true;
        if (hideAll) hideAll(QString());
    }
}

void LabelledButtons::mouseDown() {
    ButtonDown = true;
    if (drawFrame && !HoverImage.isEmpty()) drawFrame(HoverImage, DownFrame);
}

void LabelledButtons::mouseUp() {
    if (LeftWhileDown) {
        // Released off the button: the press is over, so coming back later shows the hover look, not a
        // pressed button with no button held.
        ButtonDown = false;
        LeftWhileDown = false;
        HoverShown = false;
        if (hideAll) hideAll(QString());
    } else if (ButtonDown && HoverShown) {
        ButtonDown = false;
        LeftWhileDown = false;
        if (drawFrame) drawFrame(HoverImage, HoverFrame);
    }
}

// HoverImage is kept; with HoverShown false, the next move onto the same label draws its hover
// frame again.
void LabelledButtons::backgroundReset() {
    ButtonDown = false;
    HoverShown = false;
    LeftWhileDown = false;
    if (hideAll) hideAll(QString());
}

}  // namespace games
