/*
 * Runs the quiz as a loop of movies and timers. The player-count panel starts play, ShowFlash
 * deals a turn into the three panes, and mouse, keys and the clock all answer through
 * MafLbl1Click, which scores and starts ShowNextTmr for the next turn. answersClosed guards each
 * of these routes, so a turn is scored once at most. m_side has to be set before an answer, since
 * it picks both the score and the result movie. A new game and the closing of the form both go
 * through reset.
 */
#include "games/know_persons_form.h"

#include <QJsonArray>
#include <QKeyEvent>

#include "content/app_dir.h"
#include "games/layout/know_persons_form_layout.h"
#include "games/quake.h"

namespace games {

namespace L = layout::TKnowPersonsForm;

namespace {
// File numbers that dataFile turns into paths: this one and the next four are movies, the last
// three sounds. The result movies differ by answering side as well as by right or wrong; the
// sounds do not depend on the side.
constexpr int kQuietPane = 910;
constexpr int kRightRightSide = 911, kWrongRightSide = 912, kRightLeftSide = 913, kWrongLeftSide = 914;
constexpr int kTurnSound = 296, kRightSound = 298, kWrongSound = 300;
}  // namespace

TKnowPersonsForm::TKnowPersonsForm(app::AppContext& context) : TitleScreen(context, 14), m_panel(*this, L::One_TwoPnl) {
    makeBackground("S080");
    fillStrip(L1List, "S021");
    fillStrip(L2List, "S022");
    fillStrip(L3List, "S023");
    fillStrip(R1List, "S024");
    fillStrip(R2List, "S025");
    fillStrip(R3List, "S026");
    fillStrip(BallList, "S027");
    fillStrip(KeysList, "S028");
    // The exit look: the oasis exit button's hover frame, of the same size.
    fillStrip(ExitList, "S039");

    for (int n = 1; n <= 3; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        MafSwPnl[i] = new ui::VideoPanel(this, QString("MafSw%1").arg(n), L::MafSw[i]);
        // The click label has the same rectangle as the panel, so the panel must let mouse events
        // pass.
        MafSwPnl[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        MafSwPnl[i]->hide();
        MafSw[i] = context.media->createMovie(QString("TKnowPersonsForm.MafSw%1").arg(n));
        MafSw[i]->setDisplay(MafSwPnl[i]);
        MafSw[i]->setInputEnabled(false);
        MafLbl[i] = new ui::ImageControl(this, QString("MafLbl%1").arg(n), L::MafLbl[i]);
        MafLbl[i]->onClick = [this, n](ui::Control&) {
            m_side = Side::Right;  // the mouse answers for the right-hand player
            MafLbl1Click(n);
        };
        MafLbl[i]->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { HideAllImages(); };
    }
    ZImg = new ui::ImageControl(this, "ZImg", L::ZImg);
    XImg = new ui::ImageControl(this, "XImg", L::XImg);
    CImg = new ui::ImageControl(this, "CImg", L::CImg);
    JImg = new ui::ImageControl(this, "JImg", L::JImg);
    KImg = new ui::ImageControl(this, "KImg", L::KImg);
    LImg = new ui::ImageControl(this, "LImg", L::LImg);
    LLight = {new ui::ImageControl(this, "LLight1Img", L::LLight1Img), new ui::ImageControl(this, "LLight2Img", L::LLight2Img),
              new ui::ImageControl(this, "LLight3Img", L::LLight3Img)};
    RLight = {new ui::ImageControl(this, "RLight1Img", L::RLight1Img), new ui::ImageControl(this, "RLight2Img", L::RLight2Img),
              new ui::ImageControl(this, "RLight3Img", L::RLight3Img)};
    GreenScoreLbl = new ui::TextLabel(this, "GreenScoreLbl", L::GreenScoreLbl, ui::kOthmaniGlyphs, 21);
    BlueScoreLbl = new ui::TextLabel(this, "BlueScoreLbl", L::BlueScoreLbl, ui::kOthmaniGlyphs, 21);
    for (ui::TextLabel* l : {GreenScoreLbl, BlueScoreLbl}) l->setAlignment(Qt::AlignCenter);
    GreenScoreLbl->setColor(QColor(0x2E, 0x9E, 0x3A));
    BlueScoreLbl->setColor(QColor(0x2A, 0x5C, 0xC8));

    NewGameImg = new ui::ImageControl(this, "NewGameImg", L::NewGameImg);
    NewGameImg->hide();
    BallImg = new ui::ImageControl(this, "BallImg", L::BallImg);
    NewGameLbl = new ui::ImageControl(this, "NewGameLbl", L::NewGameLbl);
    // The handlers use timers created further down; they reach them through this when an event
    // arrives, after the constructor is done.
    NewGameLbl->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) {
        NewGameTmr->stop();
        BallImg->hide();
        if (!m_panel.visible()) NewGameImg->show();
    };
    NewGameLbl->onClick = [this](ui::Control&) { NewGameLblClick(); };

    ExitImg = new ui::ImageControl(this, "ExitImg", L::ExitImg);
    ExitImg->hide();
    ExitLbl = new ui::ImageControl(this, "ExitLbl", L::ExitLbl);
    ExitLbl->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) {
        if (m_panel.visible()) return;
        ExitImg->showFrame(ExitList, 0);
        ExitImg->show();
    };
    ExitLbl->onClick = [this](ui::Control&) {
        if (!m_panel.visible()) Close();
    };
    m_panel.onStart = [this](int) { startPlay(); };
    m_panel.onBackground = [this] { HideAllImages(); };

    LLightTmr = new ui::Timer(this, "LLightTmr", 100, [this] {
        lightStep(LLightStep, LLight, {&L1List, &L2List, &L3List});
    });
    RLightTmr = new ui::Timer(this, "RLightTmr", 100, [this] {
        lightStep(RLightStep, RLight, {&R1List, &R2List, &R3List});
    });
    NewGameTmr = new ui::Timer(this, "NewGameTmr", 150, [this] {
        BallImg->showFrame(BallList, BallFrame);
        // Frames run from 0 to 9 and wrap, so one round of the ball takes ten ticks, or 1.5
        // seconds.
        BallFrame = BallFrame >= 9 ? 0 : BallFrame + 1;
    });
    ShowNextTmr = new ui::Timer(this, "ShowNextTmr", 1000, [this] { ShowNextTmrTimer(); });
    TimerTmr = new ui::Timer(this, "TimerTmr", 2000, [this] { TimerTmrTimer(); });
    // Nothing may tick before a game starts: startPlay starts four of these, and ShowNextTmr waits
    // for an answer.
    for (ui::Timer* t : {LLightTmr, RLightTmr, NewGameTmr, ShowNextTmr, TimerTmr}) t->stop();
    EffectMP = context.media->createPlayer("TKnowPersonsForm.EffectMP");
    showScores();
}

TKnowPersonsForm::~TKnowPersonsForm() {
    // Members are destroyed only after this body, so each movie lets go of its panel while both
    // still exist.
    for (auto& m : MafSw) m->setDisplay(nullptr);
    // The flag is still set here only if the form goes without a FormClose after its last
    // FormShow.
    if (m_filtering) context().stack->host()->window()->removeEventFilter(this);
}

QString TKnowPersonsForm::dataFile(int n) const {
    return QString::fromStdString(content::dataPath(state().AppDir, n).string());
}

void TKnowPersonsForm::FormShow() {
    BackImg->lower();
    m_panel.show();
    for (ui::VideoPanel* p : MafSwPnl) p->show();
    m_green = m_blue = 0;
    showScores();
    NewGameImg->showPicture(LoadPicture("S136"), "S136");
    BallImg->show();
    // Esc closes on its release too; key releases are not previewed by the stack, so the window is watched.
    if (!m_filtering) {
        context().stack->host()->window()->installEventFilter(this);
        m_filtering = true;
    }
    TitleScreen::FormShow();
}

// Acts only while this form is on top, so an Esc released over another screen is left alone.
// Releases made by auto-repeat are skipped, because the key is still held then.
bool TKnowPersonsForm::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && isOnTop()) {
        const auto* e = static_cast<QKeyEvent*>(event);
        if (e->key() == Qt::Key_Escape && !e->isAutoRepeat()) {
            Close();
            return true;
        }
    }
    return false;
}

// Hiding the panel opens the game to answers, as answersClosed holds while it is visible. The
// clock starts after ShowFlash, so its first two seconds count from the start of the turn.
void TKnowPersonsForm::startPlay() {
    m_panel.hide();
    m_green = m_blue = 0;
    showScores();
    ShowFlash();
    for (ui::Timer* t : {TimerTmr, NewGameTmr, LLightTmr, RLightTmr}) t->start();
}

void TKnowPersonsForm::setMovie(int paneNumber, int file) {
    media::Movie& m = pane(paneNumber);
    m.setMovie(dataFile(file));
    // A looping movie would keep isPlaying true, and answersClosed would then never let an answer
    // in.
    m.setLoop(false);
}

void TKnowPersonsForm::setMovieAll(const QString& path) {
    for (auto& m : MafSw) {
        m->setMovie(path);
        m->setLoop(false);
    }
}

// The right pane is kept twice: as tag 1 on its label, which the answer code reads, and in m_turn,
// which the clock uses. With rightPane 2 the tags become 0, 1, 0 and files[1] goes to pane 2.
void TKnowPersonsForm::ShowFlash() {
    m_side = Side::Right;
    m_turn = PersonsTurn::draw(context().random);
    for (int n = 1; n <= 3; ++n) {
        MafLbl[static_cast<std::size_t>(n - 1)]->setTag(n == m_turn.rightPane ? 1 : 0);
        setMovie(n, m_turn.files[static_cast<std::size_t>(n - 1)]);
    }
    playSound(kTurnSound);
    for (ui::VideoPanel* p : MafSwPnl) p->setEnabled(false);
}

void TKnowPersonsForm::playSound(int n) {
    EffectMP->setFileName(dataFile(n));
    EffectMP->open();
    EffectMP->play();
}

// The enabled ShowNextTmr stands for "already answered": it runs from the scoring of one turn
// until the next is dealt.
bool TKnowPersonsForm::answersClosed() const {
    if (m_panel.visible() || ShowNextTmr->enabled()) return true;
    for (const auto& m : MafSw)
        if (m->isPlaying()) return true;
    return false;
}

void TKnowPersonsForm::MafLbl1Click(int n) {
    if (answersClosed()) return;
    // All panes go quiet first, then the chosen one gets its result movie; the other way round the
    // result would be overwritten.
    setMovieAll(dataFile(kQuietPane));
    const bool right = MafLbl[static_cast<std::size_t>(n - 1)]->tag() == 1;
    // A reference, so the point lands in the field itself. A right answer from the left side plays
    // movie 913 and adds 1 to m_blue; a wrong one plays 914 and takes 1 away, which can bring the
    // score below zero.
    int& score = m_side == Side::Right ? m_green : m_blue;
    if (right) setMovie(n, m_side == Side::Right ? kRightRightSide : kRightLeftSide);
    else setMovie(n, m_side == Side::Right ? kWrongRightSide : kWrongLeftSide);
    score += right ? 1 : -1;
    showScores();
    playSound(right ? kRightSound : kWrongSound);
    ShowNextTmr->start();
    // No clock tick may fall into the pause; ShowNextTmrTimer starts the clock again.
    TimerTmr->stop();
}

// Stopping the timer makes the pause happen once per answer. It stops only after ShowFlash, so
// answers stay closed until the new turn is in place.
void TKnowPersonsForm::ShowNextTmrTimer() {
    for (ui::ImageControl* k : {ZImg, XImg, CImg, JImg, KImg, LImg}) k->clear();
    ShowFlash();
    ShowNextTmr->stop();
    TimerTmr->start();
}

// A tick that finds a movie still playing scores nothing. If the panes end 5 seconds into a turn,
// the ticks at 2 and 4 seconds only shake, and the one at 6 seconds takes the turn.
void TKnowPersonsForm::TimerTmrTimer() {
    if (m_panel.twoPlayers()) return;
    if (!answersClosed()) {
        // MafLbl1Click reads the side from m_side, so it is switched for the length of the call
        // and then put back.
        const Side before = m_side;
        m_side = Side::Left;
        MafLbl1Click(m_turn.rightPane);
        m_side = before;
    }
    Quake(*this);
}

void TKnowPersonsForm::showScores() {
    GreenScoreLbl->setCaption(QByteArray::number(m_green));
    BlueScoreLbl->setCaption(QByteArray::number(m_blue));
}

// Lights one side's three lamps in turn, one frame per tick. Step 9 draws frame 9 of the first
// lamp, step 10 frame 0 of the second, step 29 frame 9 of the third; step 30 falls back to 0. A
// round is 30 ticks, or 3 seconds, and frame 0 of the first strip is not drawn.
void TKnowPersonsForm::lightStep(int& step, const std::array<ui::ImageControl*, 3>& lights,
                                 const std::array<const ui::ImageList*, 3>& strips) {
    ++step;
    if (step >= 1 && step <= 9) lights[0]->showFrame(*strips[0], step);
    else if (step >= 10 && step <= 19) lights[1]->showFrame(*strips[1], step - 10);
    else if (step >= 20 && step <= 29) lights[2]->showFrame(*strips[2], step - 20);
    else step = 0;  // a pause of one tick: nothing is drawn, every lamp keeps its last frame
}

// With the panel up only the exit picture is hidden, so the idle ball does not start moving behind
// it.
void TKnowPersonsForm::HideAllImages() {
    ExitImg->hide();
    if (m_panel.visible()) return;
    NewGameImg->hide();
    NewGameTmr->start();
    BallImg->show();
}

void TKnowPersonsForm::answerKey(Side side, ui::ImageControl* mark, int firstFrame, int n) {
    if (answersClosed()) return;
    m_side = side;
    // Each key owns two frames, right then wrong: K starts at 8, so it shows 8 for a right pick
    // and 9 for a wrong one. The mark stays until ShowNextTmrTimer or reset clears it.
    mark->showFrame(KeysList, firstFrame + (MafLbl[static_cast<std::size_t>(n - 1)]->tag() == 1 ? 0 : 1));
    MafLbl1Click(n);
}

// The panel sees the key first. While answers are closed the rest goes straight to the base class,
// Ctrl+N included. With one player Z, X and C are swallowed without effect.
void TKnowPersonsForm::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    if (m_panel.keyDown(key)) return;
    if (!answersClosed()) {
        const bool two = m_panel.twoPlayers();
        switch (key) {
        case Qt::Key_N:
            if (modifiers == Qt::ControlModifier) {
                NewGameLblClick();
                return;
            }
            break;
        case Qt::Key_Z: if (two) answerKey(Side::Left, ZImg, 0, 1); return;
        case Qt::Key_X: if (two) answerKey(Side::Left, XImg, 2, 2); return;
        case Qt::Key_C: if (two) answerKey(Side::Left, CImg, 4, 3); return;
        case Qt::Key_J: answerKey(Side::Right, JImg, 6, 1); return;
        case Qt::Key_K: answerKey(Side::Right, KImg, 8, 2); return;
        case Qt::Key_L: answerKey(Side::Right, LImg, 10, 3); return;
        default: break;
        }
    }
    TitleScreen::FormKeyDown(key, modifiers);
}

// Both lights start over in the next game, but BallFrame is kept, so the ball goes on from where
// it stopped.
void TKnowPersonsForm::reset() {
    for (ui::Timer* t : {LLightTmr, RLightTmr, NewGameTmr, ShowNextTmr, TimerTmr}) t->stop();
    for (ui::ImageControl* l : LLight) l->clear();
    for (ui::ImageControl* l : RLight) l->clear();
    BallImg->clear();
    for (ui::ImageControl* k : {ZImg, XImg, CImg, JImg, KImg, LImg}) k->clear();
    NewGameImg->hide();
    ExitImg->hide();
    // Not a movie of the title: the panes go empty.
    setMovieAll("Window");
    EffectMP->close();
    LLightStep = RLightStep = 0;
}

// The order matters: HideAllImages starts the ball timer, which reset then stops, and it would
// return early if the panel were already showing.
void TKnowPersonsForm::NewGameLblClick() {
    NewGameImg->hide();
    HideAllImages();
    reset();
    m_panel.show();
}

void TKnowPersonsForm::FormClose() {
    reset();
    if (m_filtering) {
        context().stack->host()->window()->removeEventFilter(this);
        m_filtering = false;
    }
    m_panel.hide();
    for (ui::VideoPanel* p : MafSwPnl) p->hide();
    TitleScreen::FormClose();
}

QJsonObject TKnowPersonsForm::fields() const {
    QJsonObject o = TitleScreen::fields();
    o["GreenScore"] = QString::fromLatin1(GreenScoreLbl->caption());
    o["BlueScore"] = QString::fromLatin1(BlueScoreLbl->caption());
    o["RightPane"] = m_turn.rightPane;
    QJsonArray panes;
    // Only the file name is reported, so the result does not depend on the folder the program runs
    // from.
    for (const auto& m : MafSw) panes.append(QJsonObject{{"movie", QString::fromStdString(std::filesystem::path(m->movie().toStdString()).filename().string())}, {"playing", m->isPlaying()}});
    o["Panes"] = panes;
    o["PanelVisible"] = m_panel.visible();
    o["PanelChoice"] = m_panel.PanelChoice();
    o["TwoPlayers"] = m_panel.twoPlayers();
    o["ShowNextTmr"] = ShowNextTmr->enabled();
    o["TimerTmr"] = TimerTmr->enabled();
    o["Effect"] = EffectMP->fileName();
    return o;
}

}  // namespace games
