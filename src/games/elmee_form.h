#pragma once
// TElmeeForm: the question quiz. Forty questions with three answers each, in a random order without end,
// 15 seconds a question, for one player against the clock or two players at one keyboard (Z X C on the left,
// J K L on the right). A right answer scores a point, a wrong one loses a point; after an answer the marks
// stay a second and the next question waits for the effect sound to end.

#include <array>
#include <memory>

#include "app/title_screen.h"
#include "games/player_count_panel.h"
#include "games/question_quiz.h"
#include "media/player.h"
#include "ui/text_label.h"

namespace games {

class TElmeeForm final : public app::TitleScreen {
    Q_OBJECT
public:
    explicit TElmeeForm(app::AppContext& context);

    void FormShow() override;
    void FormPaint() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void HideAllImages() override;
    QJsonObject fields() const override;

    void startPlay();
    void ShowQandA();
    void Answer1ImgMouseUp(int t);
    void TimerTmrTimer();
    void ElmeeTmrTimer();
    void NextQuestion();
    void NewGameLblClick();

    const QuestionQuiz& quiz() const { return m_quiz; }
    PlayerCountPanel& playerCount() { return m_panel; }
    media::Player& effectPlayer() { return *EffectMP; }

private:
    bool answersClosed() const;
    void answerKey(QuestionQuiz::Side side, ui::ImageControl* indicator, int t);
    void Answer1ImgMouseMove(int t);
    void showScores();
    void showNextQuestion();
    void showBackground();
    void playEffect(bool right);

    ui::TextLabel* QuestionLbl;
    std::array<ui::TextLabel*, 3> AnswerLbl{};
    std::array<ui::ImageControl*, 3> AnswerImg{};
    ui::TextLabel* GreenScoreLbl;
    ui::TextLabel* BlueScoreLbl;
    ui::TextLabel* TimeLbl;
    ui::ImageControl *JImg, *KImg, *LImg, *ZImg, *XImg, *CImg;
    ui::ImageControl* NewGameLbl;
    ui::ImageControl* NewGameImg;
    ui::Timer* TimerTmr;
    ui::Timer* ElmeeTmr;
    // Polls for the end of the effect sound before the next question, keeping the window alive meanwhile.
    ui::Timer* WaitTmr;
    std::unique_ptr<media::Player> EffectMP;
    ui::ImageList AnswersImageList{"AnswersImageList", QSize(73, 73)};
    PlayerCountPanel m_panel;

    QuestionQuiz m_quiz;
    QuestionQuiz::Side Side = QuestionQuiz::Side::Right;
    int m_seconds = 15;
};

}  // namespace games
