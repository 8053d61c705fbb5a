/*
 * Runs a timed quiz for one or two players on top of m_quiz, which holds the questions and scores.
 * After the panel's choice, startPlay leads to ShowQandA, which starts the countdown; a click, a
 * key or the timeout then ends the question. An answer goes through Answer1ImgMouseUp, which marks
 * it and starts ElmeeTmr; that timer leads to NextQuestion, and WaitTmr steps in if the sound is
 * still playing. Which timers are enabled decides whether an answer counts, so the order of
 * starting and stopping them matters. Side must be set before Answer1ImgMouseUp is called, as it
 * decides who scores.
 */
#include "games/elmee_form.h"

#include <QJsonArray>
#include <QPainter>

#include "content/app_dir.h"
#include "content/line_file.h"
#include "games/game_pictures.h"
#include "games/layout/elmee_form_layout.h"
#include "games/quake.h"

namespace games {

namespace L = layout::TElmeeForm;
using S = QuestionQuiz::Side;

namespace {
constexpr int kQuestionsFile = 197;
constexpr int kAnswersFile = 198;
constexpr int kSeconds = 15;
}  // namespace

TElmeeForm::TElmeeForm(app::AppContext& context) : TitleScreen(context, 10), m_panel(*this, L::One_TwoPnl) {
    makeBackground("S062");
    fillStrip(AnswersImageList, "S013");
    QuestionLbl = new ui::TextLabel(this, "QuestionLbl", L::QuestionLbl, ui::kTahomaGlyphs, 16);
    QuestionLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int t = 1; t <= 3; ++t) {
        const std::size_t i = static_cast<std::size_t>(t - 1);
        AnswerLbl[i] = new ui::TextLabel(this, QString("Answer%1Lbl").arg(t), L::AnswerLbl[i], ui::kTahomaGlyphs, 15);
        AnswerLbl[i]->setAlignment(Qt::AlignCenter);
        AnswerImg[i] = new ui::ImageControl(this, QString("Answer%1Img").arg(t), L::AnswerImg[i]);
        // The text and the picture of an answer get the same handlers, so either can be pointed at
        // or clicked.
        for (ui::Control* c : {static_cast<ui::Control*>(AnswerLbl[i]), static_cast<ui::Control*>(AnswerImg[i])}) {
            c->setTag(t);
            c->onMouseMove = [this, t](ui::Control&, const ui::MouseArgs&) { Answer1ImgMouseMove(t); };
            c->onMouseUp = [this, t](ui::Control&, const ui::MouseArgs& a) {
                if (a.button == Qt::LeftButton) {
                    Side = S::Right;  // the mouse answers for the right-hand player
                    Answer1ImgMouseUp(t);
                }
            };
        }
    }
    GreenScoreLbl = new ui::TextLabel(this, "GreenScoreLbl", L::GreenScoreLbl, ui::kOthmaniGlyphs, 21);
    BlueScoreLbl = new ui::TextLabel(this, "BlueScoreLbl", L::BlueScoreLbl, ui::kOthmaniGlyphs, 21);
    TimeLbl = new ui::TextLabel(this, "TimeLbl", L::TimeLbl, ui::kOthmaniGlyphs, 24);
    for (ui::TextLabel* l : {GreenScoreLbl, BlueScoreLbl, TimeLbl}) l->setAlignment(Qt::AlignCenter);
    GreenScoreLbl->setColor(QColor(0x2E, 0x9E, 0x3A));
    BlueScoreLbl->setColor(QColor(0x2A, 0x5C, 0xC8));

    const struct {
        // A reference to the member pointer, so the loop below fills in JImg, KImg and the others
        // through the table.
        ui::ImageControl*& img;
        const char* name;
        QRect where;
        char key;
        bool left;
    } keys[] = {{JImg, "JImg", L::JImg, 'J', false}, {KImg, "KImg", L::KImg, 'K', false},
                {LImg, "LImg", L::LImg, 'L', false}, {ZImg, "ZImg", L::ZImg, 'Z', true},
                {XImg, "XImg", L::XImg, 'X', true},  {CImg, "CImg", L::CImg, 'C', true}};
    for (const auto& k : keys) {
        k.img = new ui::ImageControl(this, k.name, k.where);
        k.img->showOwn(keyIndicator(k.where.size(), k.key, k.left));
        k.img->hide();
    }

    NewGameImg = new ui::ImageControl(this, "NewGameImg", L::NewGameImg);
    // The glow is made from the piece of the background that lies under the button.
    NewGameImg->showOwn(hoverGlow(LoadPicture("S062").copy(L::NewGameImg)));
    NewGameImg->hide();
    NewGameLbl = new ui::ImageControl(this, "NewGameLbl", L::NewGameLbl);
    NewGameLbl->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) {
        if (!m_panel.visible()) NewGameImg->show();
    };
    NewGameLbl->onClick = [this](ui::Control&) { NewGameLblClick(); };
    makeAnimatedExit(L::ExitImg);

    m_panel.onStart = [this](int) { startPlay(); };
    m_panel.onBackground = [this] { HideAllImages(); };

    TimerTmr = new ui::Timer(this, "TimerTmr", 1000, [this] { TimerTmrTimer(); });
    ElmeeTmr = new ui::Timer(this, "ElmeeTmr", 1000, [this] { ElmeeTmrTimer(); });
    // Polls until the effect has ended, then stops itself before moving on, so one wait brings one
    // question.
    WaitTmr = new ui::Timer(this, "WaitTmr", ui::Timer::kShortestInterval, [this] {
        if (EffectMP->mode() == media::Mode::Playing) return;
        WaitTmr->stop();
        showNextQuestion();
    });
    // answersClosed reads the enabled state of these timers, so they have to be off until play
    // begins.
    TimerTmr->stop();
    ElmeeTmr->stop();
    WaitTmr->stop();
    EffectMP = context.media->createPlayer("TElmeeForm.EffectMP");
    showScores();
}

void TElmeeForm::FormShow() {
    BackImg->lower();
    m_quiz.setContent(content::readLines(content::dataPath(state().AppDir, kQuestionsFile)),
                      content::readLines(content::dataPath(state().AppDir, kAnswersFile)));
    m_quiz.start(context().random);
    // Shown before showBackground, which picks the grey or the coloured picture by the panel's
    // visibility.
    m_panel.show();
    showBackground();
    TitleScreen::FormShow();
}

void TElmeeForm::showBackground() {
    const QImage back = LoadPicture(m_backPicture);
    // While the player-count panel asks, the quiz behind it is drawn without colour.
    if (m_panel.visible()) BackImg->showOwn(back.convertToFormat(QImage::Format_Grayscale8));
    else BackImg->showPicture(back, m_backPicture);
}

void TElmeeForm::FormPaint() { showBackground(); }

void TElmeeForm::startPlay() {
    m_panel.hide();
    showBackground();
    // FormShow has already started the quiz once behind the panel; this start gives the chosen
    // game fresh scores.
    m_quiz.start(context().random);
    showScores();
    ShowQandA();
}

void TElmeeForm::showScores() {
    // Green belongs to the right-hand player, blue to the left-hand one.
    GreenScoreLbl->setCaption(QByteArray::number(m_quiz.score(S::Right)));
    BlueScoreLbl->setCaption(QByteArray::number(m_quiz.score(S::Left)));
}

void TElmeeForm::ShowQandA() {
    // The right-hand side is the default; answerKey and the timeout set Side again before they
    // answer.
    Side = S::Right;
    m_seconds = kSeconds;
    TimeLbl->setCaption(QByteArray::number(m_seconds));
    TimerTmr->start();
    QuestionLbl->setCaption(QByteArray::fromStdString(m_quiz.questionText()));
    for (int t = 1; t <= 3; ++t)
        AnswerLbl[static_cast<std::size_t>(t - 1)]->setCaption(QByteArray::fromStdString(m_quiz.answerText(t)));
}

// No answer counts while the panel asks, while a result is being shown, while the effect is
// awaited, or when the countdown is off.
bool TElmeeForm::answersClosed() const {
    return m_panel.visible() || ElmeeTmr->enabled() || WaitTmr->enabled() || !TimerTmr->enabled();
}

void TElmeeForm::Answer1ImgMouseUp(int t) {
    if (answersClosed()) return;
    const bool right = m_quiz.answer(t, Side);
    // The strip is used in groups of three, one frame per answer: 0 to 2 left player right, 3 to 5
    // left player wrong, 6 to 8 hover, 9 to 11 right player right, 12 to 14 right player wrong. A
    // wrong answer 2 from the right-hand player gives 2 + 11 = 13.
    const int frame = right ? (Side == S::Right ? t + 8 : t - 1) : (Side == S::Right ? t + 11 : t + 2);
    AnswerImg[static_cast<std::size_t>(t - 1)]->showFrame(AnswersImageList, frame);
    showScores();
    playEffect(right);
    // Keeps the mark on screen for a second and closes the question to further answers meanwhile.
    ElmeeTmr->start();
    TimerTmr->stop();
}

void TElmeeForm::playEffect(bool right) {
    // Both ends of the distribution are included: a right answer plays one of files 927 to 934, a
    // wrong one one of 915 to 926.
    const int n = right ? 927 + std::uniform_int_distribution<int>(0, 7)(context().random)
                        : 915 + std::uniform_int_distribution<int>(0, 11)(context().random);
    EffectMP->setFileName(QString::fromStdString(content::dataPath(state().AppDir, n).string()));
    EffectMP->open();
    EffectMP->play();
}

void TElmeeForm::ElmeeTmrTimer() {
    for (ui::ImageControl* img : AnswerImg) img->clear();
    for (ui::ImageControl* k : {JImg, KImg, LImg, ZImg, XImg, CImg}) k->hide();
    // Stopped before moving on, since answersClosed would otherwise refuse answers to the next
    // question and this handler would fire again.
    ElmeeTmr->stop();
    NextQuestion();
}

void TElmeeForm::NextQuestion() {
    // The next question waits for the effect to end; the window stays alive while it plays.
    if (EffectMP->mode() == media::Mode::Playing) {
        // The countdown stays off during the wait; ShowQandA starts it again with the full time.
        TimerTmr->stop();
        WaitTmr->start();
        return;
    }
    showNextQuestion();
}

void TElmeeForm::showNextQuestion() {
    m_quiz.NextQuestion(context().random);
    ShowQandA();
}

void TElmeeForm::TimerTmrTimer() {
    if (m_panel.visible()) return;
    // Fifteen ticks take the display from 15 to 0; the sixteenth finds 0 and ends the question, so
    // the 0 stays visible for a second too.
    if (m_seconds > 0) {
        TimeLbl->setCaption(QByteArray::number(--m_seconds));
        return;
    }
    Quake(*this);
    if (!m_panel.twoPlayers()) {
        // With one player, the left side is played by the program: on a timeout it gives the right
        // answer and takes the score.
        Side = S::Left;
        if (const int t = m_quiz.rightAnswer()) {
            // TimerTmr must still be enabled here, because answersClosed would reject the call if
            // it were stopped first. Answer1ImgMouseUp stops it.
            Answer1ImgMouseUp(t);
            return;
        }
        // No answer is marked right: nobody scores, the quiz goes on.
        TimerTmr->stop();
        NextQuestion();
        return;
    }
    // With two players a timeout counts against both. No answer is marked, so ElmeeTmr is skipped
    // and the next question follows directly.
    m_quiz.bothLose();
    showScores();
    TimerTmr->stop();
    NextQuestion();
}

void TElmeeForm::NewGameLblClick() {
    HideAllImages();
    // Stops the countdown behind the panel; the scores stay on screen until startPlay resets them.
    TimerTmr->stop();
    m_panel.show();
    showBackground();
}

void TElmeeForm::Answer1ImgMouseMove(int t) {
    if (m_panel.visible() || ElmeeTmr->enabled()) return;
    ui::ImageControl* img = AnswerImg[static_cast<std::size_t>(t - 1)];
    // An answer that already shows a picture is left as it is, so repeated moves do not redraw it.
    if (!img->hasPicture()) img->showFrame(AnswersImageList, t + 5);
}

void TElmeeForm::HideAllImages() {
    TitleScreen::HideAllImages();
    // While a result is shown, a pointer move must not wipe the mark; ElmeeTmrTimer clears it when
    // the second is over.
    if (ElmeeTmr->enabled()) return;
    NewGameImg->hide();
    for (ui::ImageControl* img : AnswerImg) img->clear();
}

void TElmeeForm::answerKey(S side, ui::ImageControl* indicator, int t) {
    // Checked before the indicator is shown: a refused key would otherwise leave it on screen with
    // no ElmeeTmr run to hide it.
    if (answersClosed()) return;
    Side = side;
    indicator->show();
    Answer1ImgMouseUp(t);
}

void TElmeeForm::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    // The panel gets the key first, and a key it accepts goes no further.
    if (m_panel.keyDown(key)) return;
    if (!m_panel.visible() && !ElmeeTmr->enabled()) {
        const bool two = m_panel.twoPlayers();
        switch (key) {
        case Qt::Key_N:
            if (modifiers == Qt::ControlModifier) {
                NewGameLblClick();
                return;
            }
            break;
        // Each hand's three keys run 3, 2, 1 from left to right. With one player, Z, X and C do
        // nothing but are still kept from the base class.
        case Qt::Key_Z: if (two) answerKey(S::Left, ZImg, 3); return;
        case Qt::Key_X: if (two) answerKey(S::Left, XImg, 2); return;
        case Qt::Key_C: if (two) answerKey(S::Left, CImg, 1); return;
        case Qt::Key_J: answerKey(S::Right, JImg, 3); return;
        case Qt::Key_K: answerKey(S::Right, KImg, 2); return;
        case Qt::Key_L: answerKey(S::Right, LImg, 1); return;
        default: break;
        }
    }
    TitleScreen::FormKeyDown(key, modifiers);
}

void TElmeeForm::FormClose() {
    QuestionLbl->setCaption({});
    for (ui::TextLabel* l : AnswerLbl) l->setCaption({});
    // Starting the quiz again resets it, so the scores shown next belong to a new game.
    m_quiz.start(context().random);
    showScores();
    m_seconds = kSeconds;
    TimeLbl->setCaption(QByteArray::number(m_seconds));
    // ElmeeTmr has to stop before HideAllImages, which otherwise returns early and leaves the
    // answer marks. Stopping WaitTmr keeps a pending question from appearing after the screen has
    // closed.
    ElmeeTmr->stop();
    TimerTmr->stop();
    WaitTmr->stop();
    HideAllImages();
    EffectMP->close();
    m_panel.hide();
    TitleScreen::FormClose();
}

QJsonObject TElmeeForm::fields() const {
    QJsonObject o = TitleScreen::fields();
    o["QuestionPos"] = m_quiz.QuestionPos();
    o["Question"] = m_quiz.question();
    o["RightAnswer"] = m_quiz.rightAnswer();
    // The scores and the time are read from the labels, so they report what is on screen rather
    // than what m_quiz holds.
    o["GreenScore"] = QString::fromLatin1(GreenScoreLbl->caption());
    o["BlueScore"] = QString::fromLatin1(BlueScoreLbl->caption());
    o["TimeLbl"] = QString::fromLatin1(TimeLbl->caption());
    o["PanelVisible"] = m_panel.visible();
    o["PanelChoice"] = m_panel.PanelChoice();
    o["TwoPlayers"] = m_panel.twoPlayers();
    o["TimerTmr"] = TimerTmr->enabled();
    o["ElmeeTmr"] = ElmeeTmr->enabled();
    o["Waiting"] = WaitTmr->enabled();
    QJsonArray marks;
    for (ui::ImageControl* img : AnswerImg) marks.append(img->source());
    o["Marks"] = marks;
    o["Effect"] = EffectMP->fileName();
    return o;
}

}  // namespace games
