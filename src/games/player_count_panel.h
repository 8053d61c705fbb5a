#pragma once
// PlayerCountPanel: the panel of the two quizzes that asks for one or two players. The pointer over a choice
// lights it; Right and Left move the pointer onto the one-player and two-player choices; Enter or a click on a
// choice starts play. The lit choice is the mode of play and stays lit between showings.

#include <QImage>

#include <functional>

#include "ui/image_control.h"
#include "ui/panel.h"

namespace app {
class TitleScreen;
}

namespace games {

class PlayerCountPanel {
public:
    // Builds One_TwoPnl with its pictures and labels on `screen` at `where`.
    PlayerCountPanel(app::TitleScreen& screen, const QRect& where);

    // Play starts with the choice (1 one player, 2 two players); the panel is already hidden.
    std::function<void(int choice)> onStart;
    // The pointer went over the panel's background (the screen clears its buttons).
    std::function<void()> onBackground;

    // Shows the panel with its pictures loaded again.
    void show();
    void hide();
    bool visible() const;
    // Right, Left and Enter while the panel shows; true when the key was one of them.
    bool keyDown(int key);

    bool twoPlayers() const;
    int PanelChoice() const { return m_choice; }
    ui::Panel* panel() const { return One_TwoPnl; }

private:
    void OnePlayerLblMouseMove(int choice);
    void One_TwoBackImgMouseMove();
    void OnePlayerLblClick(int choice);
    void moveOnto(ui::ImageControl* label);

    app::TitleScreen& m_screen;
    ui::Panel* One_TwoPnl;
    ui::ImageControl* One_TwoBackImg;
    ui::ImageControl* OnePlayerImg;
    ui::ImageControl* TwoPlayersImg;
    ui::ImageControl* OnePlayerLbl;
    ui::ImageControl* TwoPlayersLbl;
    int m_choice = 0;
};

}  // namespace games
