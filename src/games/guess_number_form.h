#pragma once
// TGuessNumberForm: the number guessing game. Seven different digits are hidden in order; the player drags
// the seven sorted cards into the next row of a 5 x 7 grid, one row per attempt, and every full row shows
// which digits are in their place. A win is graded by the attempts used, five wrong rows lose, and the game
// has 100 seconds in all.

#include <array>

#include "app/title_screen.h"
#include "games/deferred_drop.h"
#include "games/guess_number_game.h"
#include "games/labelled_button.h"
#include "ui/panel.h"
#include "ui/text_label.h"

namespace games {

class TGuessNumberForm final : public app::TitleScreen {
    Q_OBJECT
public:
    static constexpr int kTimeLimit = 100;

    explicit TGuessNumberForm(app::AppContext& context);

    void FormShow() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void HideAllImages() override;
    void HideAllImages(const QString& keepName);
    QJsonObject fields() const override;

    void NewGameLabelClick();
    void ImageH1V1DragDrop(int row, int column, int sourceCard);
    void Timer1Timer();

    const GuessNumberGame& game() const { return m_game; }
    // Starts the current game over with a known secret (drive scripts and tests).
    void setSecret(const std::array<int, 7>& digits);

private:
    void showCards();
    void CheckNum(GuessNumberGame::Outcome outcome);
    void showFeedback(int kind, std::function<void()> then = {});
    void backgroundReset();
    void NumImg1MouseDown(int card, QPoint at);
    void NumImg1MouseMove(int card, const ui::MouseArgs& a);
    void NumImg1MouseUp(int card);
    void ImageH1V1MouseMove(int row, int column);
    ui::ImageControl* cellAt(int row, int column) const {
        return m_cells[static_cast<std::size_t>((row - 1) * 7 + column - 1)];
    }

    std::array<ui::Panel*, 7> NumPnl{};
    std::array<ui::ImageControl*, 7> NumImg{};
    std::array<ui::ImageControl*, 35> m_cells{};
    ui::TextLabel* TimeLabel;
    ui::ImageControl* NewGameImage;
    ui::ImageControl* NewGameLabel;
    ui::ImageControl* ExitLbl;
    ui::Timer* Timer1;
    ui::ImageList CardsImageList{"CardsImageList", QSize(48, 48)};
    ui::ImageList NewGameImageList{"NewGameImageList", QSize(120, 29)};
    ui::ImageList ExitImageList{"ExitImageList", QSize(36, 36)};

    GuessNumberGame m_game;
    LabelledButtons m_buttons;
    DeferredDrop m_drag;
    int m_secondsLeft = kTimeLimit;
};

}  // namespace games
