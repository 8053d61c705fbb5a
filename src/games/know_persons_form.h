#pragma once
// TKnowPersonsForm: the persons quiz. Each turn three panes play three short animations of persons, one of
// them a person of knowledge; when all three have stopped the player picks that pane (mouse, or J K L; Z X C
// for the left-hand player with two players). A result animation replaces the chosen pane and the next turn
// follows a second later. Alone, the player races a two-second clock that shakes the screen on every tick and
// gives the left-hand side the point.

#include <array>
#include <memory>

#include "app/title_screen.h"
#include "games/persons_turn.h"
#include "games/player_count_panel.h"
#include "media/movie.h"
#include "media/player.h"
#include "ui/text_label.h"
#include "ui/video_panel.h"

namespace games {

class TKnowPersonsForm final : public app::TitleScreen {
    Q_OBJECT
public:
    enum class Side { Right, Left };

    explicit TKnowPersonsForm(app::AppContext& context);
    ~TKnowPersonsForm() override;

    void FormShow() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void HideAllImages() override;
    QJsonObject fields() const override;

    void startPlay();
    void ShowFlash();
    void MafLbl1Click(int pane);
    void ShowNextTmrTimer();
    void TimerTmrTimer();
    void NewGameLblClick();

    PlayerCountPanel& playerCount() { return m_panel; }
    media::Movie& pane(int n) { return *MafSw[static_cast<std::size_t>(n - 1)]; }
    media::Player& effectPlayer() { return *EffectMP; }
    const PersonsTurn& turn() const { return m_turn; }
    int score(Side side) const { return side == Side::Right ? m_green : m_blue; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool answersClosed() const;
    void answerKey(Side side, ui::ImageControl* mark, int firstFrame, int pane);
    void playSound(int n);
    void setMovie(int paneNumber, int file);
    void setMovieAll(const QString& path);
    void showScores();
    void reset();
    void lightStep(int& step, const std::array<ui::ImageControl*, 3>& lights,
                   const std::array<const ui::ImageList*, 3>& strips);
    QString dataFile(int n) const;

    std::array<ui::VideoPanel*, 3> MafSwPnl{};
    std::array<std::unique_ptr<media::Movie>, 3> MafSw;
    std::array<ui::ImageControl*, 3> MafLbl{};
    ui::ImageControl *ZImg, *XImg, *CImg, *JImg, *KImg, *LImg;
    std::array<ui::ImageControl*, 3> LLight{}, RLight{};
    ui::ImageControl* BallImg;
    ui::ImageControl* NewGameLbl;
    ui::ImageControl* NewGameImg;
    ui::ImageControl* ExitLbl;
    ui::TextLabel* GreenScoreLbl;
    ui::TextLabel* BlueScoreLbl;
    ui::Timer *LLightTmr, *RLightTmr, *NewGameTmr, *ShowNextTmr, *TimerTmr;
    std::unique_ptr<media::Player> EffectMP;
    PlayerCountPanel m_panel;

    ui::ImageList L1List{"LLight1List", QSize(30, 30)}, L2List{"LLight2List", QSize(73, 5)},
        L3List{"LLight3List", QSize(33, 33)};
    ui::ImageList R1List{"RLight1List", QSize(30, 30)}, R2List{"RLight2List", QSize(73, 5)},
        R3List{"RLight3List", QSize(33, 33)};
    ui::ImageList BallList{"BallImageList", QSize(37, 36)};
    ui::ImageList KeysList{"KeysImageList", QSize(57, 64)};
    ui::ImageList ExitList{"ExitImageList", QSize(36, 36)};

    PersonsTurn m_turn;
    Side m_side = Side::Right;
    int m_green = 0;
    int m_blue = 0;
    int LLightStep = 0;
    int RLightStep = 0;
    int BallFrame = 0;
    bool m_filtering = false;
};

}  // namespace games
