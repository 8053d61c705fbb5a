/*
 * Builds the panel from child controls and turns hover, keys and clicks into one lit choice, held
 * in m_choice and mirrored by the two highlight pictures. Hovering, an arrow key and a click each
 * light a choice through OnePlayerLblMouseMove. A click or Enter then hides the panel and calls
 * onStart, while moving over the background clears the choice.
 */
#include "games/player_count_panel.h"

#include "app/title_screen.h"
#include "games/layout/one_two_panel_layout.h"
#include "ui/pointer.h"

namespace games {

namespace P = layout::One_TwoPnl;

PlayerCountPanel::PlayerCountPanel(app::TitleScreen& screen, const QRect& where) : m_screen(screen) {
    One_TwoPnl = new ui::Panel(&screen, "One_TwoPnl", where);
    One_TwoPnl->setColor(Qt::black);
    One_TwoBackImg = new ui::ImageControl(One_TwoPnl, "One_TwoBackImg", P::One_TwoBackImg);
    OnePlayerImg = new ui::ImageControl(One_TwoPnl, "OnePlayerImg", P::OnePlayerImg);
    TwoPlayersImg = new ui::ImageControl(One_TwoPnl, "TwoPlayersImg", P::TwoPlayersImg);
    OnePlayerLbl = new ui::ImageControl(One_TwoPnl, "OnePlayerLbl", P::OnePlayerLbl);
    OnePlayerLbl->setTag(1);
    TwoPlayersLbl = new ui::ImageControl(One_TwoPnl, "TwoPlayersLbl", P::TwoPlayersLbl);
    TwoPlayersLbl->setTag(2);
    // The tag doubles as the player count handed to onStart. The handlers capture it here by
    // value, while moveOnto reads it from the label.
    for (ui::ImageControl* label : {OnePlayerLbl, TwoPlayersLbl}) {
        const int choice = label->tag();
        label->onMouseMove = [this, choice](ui::Control&, const ui::MouseArgs&) { OnePlayerLblMouseMove(choice); };
        label->onClick = [this, choice](ui::Control&) { OnePlayerLblClick(choice); };
    }
    One_TwoBackImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { One_TwoBackImgMouseMove(); };
    One_TwoPnl->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { One_TwoBackImgMouseMove(); };
    TwoPlayersImg->hide();  // the first showing lights one player
    One_TwoPnl->hide();
}

void PlayerCountPanel::show() {
    One_TwoBackImg->showPicture(m_screen.LoadPicture("S133"), "S133");
    OnePlayerImg->showPicture(m_screen.LoadPicture("S134"), "S134");
    TwoPlayersImg->showPicture(m_screen.LoadPicture("S135"), "S135");
    One_TwoPnl->show();
    One_TwoPnl->raise();
}

void PlayerCountPanel::hide() { One_TwoPnl->hide(); }

bool PlayerCountPanel::visible() const { return !One_TwoPnl->isHidden(); }

// isHidden reports a control's own hidden flag, not that of its parent, so the answer still holds
// after the panel has been hidden.
bool PlayerCountPanel::twoPlayers() const { return !TwoPlayersImg->isHidden(); }

void PlayerCountPanel::OnePlayerLblMouseMove(int choice) {
    OnePlayerImg->setVisible(choice == 1);
    TwoPlayersImg->setVisible(choice == 2);
    m_choice = choice;
}

void PlayerCountPanel::One_TwoBackImgMouseMove() {
    OnePlayerImg->hide();
    TwoPlayersImg->hide();
    m_choice = 0;
    if (onBackground) onBackground();
}

// Lights the choice first so that twoPlayers() agrees with it, and hides the panel before onStart
// because the callback expects it gone.
void PlayerCountPanel::OnePlayerLblClick(int choice) {
    OnePlayerLblMouseMove(choice);
    hide();
    if (onStart) onStart(choice);
}

void PlayerCountPanel::moveOnto(ui::ImageControl* label) {
    ui::Pointer::instance().moveTo(label->mapToGlobal(QPoint(label->width() / 2, label->height() / 2)));
    // Where the platform cannot place the pointer (or the move went elsewhere), the choice is lit all the same.
    OnePlayerLblMouseMove(label->tag());
}

// Returns false while hidden, leaving the key to the caller.
bool PlayerCountPanel::keyDown(int key) {
    if (!visible()) return false;
    if (key == Qt::Key_Right) moveOnto(OnePlayerLbl);
    else if (key == Qt::Key_Left) moveOnto(TwoPlayersLbl);
    else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // With no choice lit, Enter is still reported as handled but starts nothing.
        if (m_choice == 1 || m_choice == 2) OnePlayerLblClick(m_choice);
    } else return false;
    return true;
}

}  // namespace games
