#pragma once
// TTataboq2Form: the matching game. Sixteen face-down cards each hide a piece of the set chosen in the
// matching menu; the player turns two at a time to find the eight pairs within 100 seconds. A found pair is
// lit by the matched-card mark; a wrong pair turns back after a second or at the next press. Every ending
// starts a new game. The rules are TataboqCards'; this screen draws them. It is not on the history.

#include <array>
#include <random>

#include "app/title_screen.h"
#include "games/tataboq_cards.h"
#include "media/player.h"
#include "ui/text_label.h"

namespace games {

class TTataboq2Form final : public app::TitleScreen {
    Q_OBJECT
  public:
    explicit TTataboq2Form(app::AppContext& context);

    void FormShow() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void HideAllImages() override;
    QJsonObject fields() const override;

    void NewGame();
    void Image1MouseDown(int t);
    void SleepTmrTimer();
    void TimerTmrTimer();

    const TataboqCards& cards() const { return m_cards; }

  private:
    void MakeRandom();
    void CheckFinished();
    void showFeedback(int kind);
    void showPiece(int t);
    void markMatched(int t);

    std::array<ui::ImageControl*, TataboqCards::kCards> Image{};
    ui::ImageControl* AllImg;
    ui::ImageControl* OverImg;
    ui::ImageControl* TitleImg;
    ui::ImageControl* NewGameImg;
    ui::TextLabel* TimeLbl;
    ui::Timer* TimerTmr;
    ui::Timer* SleepTmr;
    std::unique_ptr<media::Player> EffectMP;
    ui::ImageList TitleImageList{"TitleImageList", QSize(200, 27)};
    ui::ImageList NewGameImageList{"NewGameImageList", QSize(147, 34)};

    TataboqCards m_cards;
    // The deals of one showing. Seeded at each showing from the title's generator without advancing it: the
    // matching menu's draws of the background stay the title's own sequence, and a seeded title deals alike.
    QImage m_table; // the background with the set picture at its place: the pieces are cut from it
    int m_secondsLeft = TataboqCards::kTimeLimit;
};

} // namespace games
