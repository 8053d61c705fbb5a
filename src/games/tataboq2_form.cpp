/*
 * Plays a game of finding pairs against a clock: a card turned up shows its piece of a table
 * picture made from the background and the chosen set. A press goes to TataboqCards, whose answer
 * tells which cards to turn back, mark or leave open. Two timers work together: TimerTmr counts
 * the game down, and SleepTmr gives a wrong pair its moment before it is turned back. A finished
 * game and one out of time both pass through the feedback dialog into a new deal.
 */
#include "games/tataboq2_form.h"

#include <QJsonArray>
#include <QPainter>

#include <algorithm>

#include "content/app_dir.h"
#include "games/card_pictures.h"
#include "games/layout/tataboq2_form_layout.h"
#include "games/quake.h"

namespace games {

namespace L = layout::TTataboq2Form;

namespace {
constexpr int kFeedbackTag = 19;
constexpr int kMatchSound = 935;
constexpr int kSets = 9;
} // namespace

TTataboq2Form::TTataboq2Form(app::AppContext& context) : TitleScreen(context, 13) {
    makeBackground("S068");
    fillStrip(TitleImageList, "S016");
    fillStrip(NewGameImageList, "S017");

    // Stays hidden: it only holds the set's picture, which FormShow paints into m_table.
    AllImg = new ui::ImageControl(this, "AllImg", L::AllImg);
    AllImg->hide();
    // Also never shown itself; markMatched takes its picture as the overlay for matched cards.
    OverImg = new ui::ImageControl(this, "OverImg", QRect(L::card(1).topLeft(), L::card(1).size()));
    OverImg->showOwn(matchedOverlay());
    OverImg->hide();
    for (int t = 1; t <= TataboqCards::kCards; ++t) {
        auto* card = new ui::ImageControl(this, QString("Image%1").arg(t), L::card(t));
        card->setTag(t);
        card->onMouseDown = [this, t](ui::Control&, const ui::MouseArgs& a) {
            if (a.button == Qt::LeftButton)
                Image1MouseDown(t);
        };
        card->onMouseMove = BackImg->onMouseMove;
        Image[static_cast<std::size_t>(t - 1)] = card;
    }
    TitleImg = new ui::ImageControl(this, "TitleImg", L::TitleImg);
    NewGameImg = new ui::ImageControl(this, "NewGameImg", L::NewGameImg);
    NewGameImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) {
        NewGameImg->showFrame(NewGameImageList, state().BackVariant);
    };
    NewGameImg->onMouseUp = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton)
            NewGame();
    };
    TimeLbl = new ui::TextLabel(this, "TimeLbl", L::TimeLbl, ui::kOthmaniGlyphs, 21);
    TimeLbl->setAlignment(Qt::AlignCenter);
    TimeLbl->setCaption(QByteArray::number(TataboqCards::kTimeLimit));
    makeAnimatedExit(L::ExitImg);

    EffectMP = context.media->createPlayer("TTataboq2Form.EffectMP");
    TimerTmr = new ui::Timer(this, "TimerTmr", 1000, [this] { TimerTmrTimer(); });
    TimerTmr->stop();
    SleepTmr = new ui::Timer(this, "SleepTmr", 1000, [this] { SleepTmrTimer(); });
    SleepTmr->stop();
}

void TTataboq2Form::FormShow() {
    // The menu chose the set and the background; a set outside 1..9 would name a background as its picture.
    const int set = std::clamp(state().Selection, 1, kSets);
    // Variants 0 to 2 give S068 to S070, and sets 1 to 9 give S071 to S079, so the two ranges do
    // not meet.
    const int variant = std::clamp(state().BackVariant, 0, 2);
    m_backPicture = QString("S0%1").arg(68 + variant);
    // FormClose leaves the background raised above the cards, so it has to go back beneath them.
    BackImg->lower();
    NewGame();
    const QString setName = QString("S0%1").arg(70 + set);
    AllImg->showPicture(LoadPicture(setName), setName);
    // Converted to RGB32 because QPainter cannot paint on an image with a colour table.
    m_table = LoadPicture(m_backPicture).convertToFormat(QImage::Format_RGB32);
    {
        QPainter p(&m_table);
        p.drawImage(L::AllImg.topLeft(), AllImg->picture());
    }
    TitleImg->showFrame(TitleImageList, set - 1);
    TitleScreen::FormShow();
}

void TTataboq2Form::FormClose() {
    for (ui::ImageControl* card : Image) {
        card->clear();
        card->setEnabled(true);
    }
    SleepTmr->stop();
    TimerTmr->stop();
    HideAllImages();
    // The set and the table it lies on are made again at the next show.
    AllImg->clear();
    m_table = QImage();
    // Off the history: the history and the music stay as the menu beneath has them.
    BackImg->raise();
    SetTransition(tag(), state().historyTop());
    Repaint();
}

void TTataboq2Form::MakeRandom() {
    m_cards.deal(context().random);
    TimerTmr->start();
    m_secondsLeft = TataboqCards::kTimeLimit;
    TimeLbl->setCaption(QByteArray::number(m_secondsLeft));
}

// The common start for a show, the button, Ctrl+N and the end of the dialog. Cards are enabled
// again because markMatched disabled those already found.
void TTataboq2Form::NewGame() {
    MakeRandom();
    // A wrong pair of the game before must not turn back cards of this one.
    SleepTmr->stop();
    for (ui::ImageControl* card : Image) {
        card->clear();
        card->setEnabled(true);
    }
}

// Card t shows the part of the table lying at the place of its piece, not at its own: if piece(3)
// is 7, card 3 shows the area of card 7.
void TTataboq2Form::showPiece(int t) {
    Image[static_cast<std::size_t>(t - 1)]->showOwn(m_table.copy(L::card(m_cards.piece(t))));
}

// The overlay is combined into the picture already on the card, so showPiece must have drawn it
// first. The canvas is changed directly, hence the call to canvasChanged.
void TTataboq2Form::markMatched(int t) {
    ui::ImageControl* card = Image[static_cast<std::size_t>(t - 1)];
    orInverted(card->canvas(), OverImg->picture());
    card->canvasChanged();
    card->setEnabled(false);
}

// A press on a face-up card returns before SleepTmr is touched, so a waiting wrong pair keeps its
// time. A press on another card ends the wait early: if 2 and 5 are the wrong pair and 9 is
// pressed, press() reports 2 and 5 to be turned back, they are cleared, and 9 is shown. A
// turnedBackA of 0 means there was no such pair.
void TTataboq2Form::Image1MouseDown(int t) {
    if (m_cards.faceUp(t))
        return;
    SleepTmr->stop();
    const TataboqCards::Press press = m_cards.press(t);
    if (press.turnedBackA) {
        Image[static_cast<std::size_t>(press.turnedBackA - 1)]->clear();
        Image[static_cast<std::size_t>(press.turnedBackB - 1)]->clear();
    }
    showPiece(t);
    if (press.turn == TataboqCards::Turn::Wrong)
        SleepTmr->start();
    if (press.turn != TataboqCards::Turn::Matched)
        return;
    markMatched(m_cards.FirstCard());
    markMatched(m_cards.SecondCard());
    EffectMP->setFileName(QString::fromStdString(content::dataPath(state().AppDir, kMatchSound).string()));
    EffectMP->open();
    EffectMP->play();
    CheckFinished();
}

void TTataboq2Form::SleepTmrTimer() {
    // While the clock is stopped (the dialog is up) the wrong pair stays and the wait goes on.
    if (!TimerTmr->enabled())
        return;
    // A number of 0 means no card to clear.
    const auto [a, b] = m_cards.turnBackWrongPair();
    if (a)
        Image[static_cast<std::size_t>(a - 1)]->clear();
    if (b)
        Image[static_cast<std::size_t>(b - 1)]->clear();
    SleepTmr->stop();
}

void TTataboq2Form::CheckFinished() {
    if (!m_cards.allMatched())
        return;
    // Stopped before the dialog, or the clock could run out behind it and report a lost game.
    TimerTmr->stop();
    showFeedback(TataboqCards::grade(m_secondsLeft));
}

void TTataboq2Form::TimerTmrTimer() {
    m_secondsLeft = std::max(m_secondsLeft - 1, 0);
    TimeLbl->setCaption(QByteArray::number(m_secondsLeft));
    if (m_secondsLeft != 0)
        return;
    Quake(*this);
    TimerTmr->stop();
    showFeedback(2);
}

// Kind 2 is time run out; a finished game passes the grade of its remaining seconds instead.
void TTataboq2Form::showFeedback(int kind) {
    state().FeedbackKind = kind;
    context().stack->showModal(context().screen(kFeedbackTag), [this] { NewGame(); });
}

void TTataboq2Form::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_N && modifiers == Qt::ControlModifier) {
        NewGame();
        return;
    }
    TitleScreen::FormKeyDown(key, modifiers);
}

void TTataboq2Form::HideAllImages() {
    TitleScreen::HideAllImages();
    NewGameImg->clear();
}

QJsonObject TTataboq2Form::fields() const {
    QJsonObject o = TitleScreen::fields();
    QJsonArray order, faceUp, matched;
    // PieceOrder lists piece numbers, while FaceUp and Matched below list card places counted from
    // 1.
    for (int p : m_cards.PieceOrder())
        order.append(p);
    for (int t = 1; t <= TataboqCards::kCards; ++t) {
        if (m_cards.faceUp(t))
            faceUp.append(t);
        if (m_cards.matched(t))
            matched.append(t);
    }
    o["PieceOrder"] = order;
    o["FaceUp"] = faceUp;
    o["Matched"] = matched;
    o["PairOpen"] = m_cards.PairOpen();
    o["FirstCard"] = m_cards.FirstCard();
    o["SecondCard"] = m_cards.SecondCard();
    o["TimeLbl"] = QString::fromLatin1(TimeLbl->caption());
    o["TimerTmr"] = TimerTmr->enabled();
    o["SleepTmr"] = SleepTmr->enabled();
    o["Background"] = m_backPicture;
    o["SetPicture"] = AllImg->source();
    return o;
}

} // namespace games
