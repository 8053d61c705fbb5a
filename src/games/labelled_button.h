#pragma once
// LabelledButtons: the hover and pressed looks of a screen's labelled image buttons. A transparent label
// (…Label) takes the pointer over an image (…Image) that shows the frames; this class keeps the state of all
// the screen's buttons (which image is under the pointer, whether the button went down, whether the pointer
// left while held) and tells the screen what to draw. The button's action itself runs on the label's click
// and double click, so a double click runs it twice.

#include <QString>

#include <functional>
#include <map>

namespace games {

class LabelledButtons {
public:
    struct Frames {
        int hover;
        int down;
    };
    // What the screen draws: a frame into one of its button images, and its HideAllImages (clear every button
    // image except `keep`, hide the exit hover picture).
    std::function<void(const QString& image, int frame)> drawFrame;
    std::function<void(const QString& keep)> hideAll;

    // The button table: upper-cased image names ("NEWGAMEIMAGE") with their frames.
    explicit LabelledButtons(std::map<QString, Frames> table) : m_table(std::move(table)) {}

    // The image of a label ("NewGameLabel" -> "NewGameImage"); its frames become the current ones when the
    // table has it, otherwise they stay as they were.
    QString ImageName(const QString& labelName);

    // Pointer events on a label, (x, y) relative to it.
    void mouseMove(const QString& labelName, int x, int y, int width, int height);
    void mouseDown();
    void mouseUp();
    // The pointer came onto something that resets the buttons (background, time label, another label).
    void backgroundReset();

    const QString& hoverImage() const { return HoverImage; }
    bool buttonDown() const { return ButtonDown; }
    bool hoverShown() const { return HoverShown; }
    bool leftWhileDown() const { return LeftWhileDown; }

private:
    std::map<QString, Frames> m_table;
    QString HoverImage;
    int HoverFrame = 0;
    int DownFrame = 0;
    bool ButtonDown = false;
    bool HoverShown = false;
    bool LeftWhileDown = false;
};

}  // namespace games
