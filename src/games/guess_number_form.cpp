/*
 * Turns mouse events into moves on m_game and redraws the cards and the grid from the result.
 * Press, move and release on a card go through m_drag, and the card lands when a mouse move over a
 * grid cell leads to ImageH1V1DragDrop. That asks canPlace, calls place and hands the outcome to
 * CheckNum, which redraws a full row with its graded faces and opens the feedback screen on a win
 * or a loss. Timer1 counts down beside this and ends the game at zero.
 */
#include "games/guess_number_form.h"

#include <QJsonArray>

#include "games/layout/guess_number_form_layout.h"
#include "games/quake.h"

namespace games {

namespace L = layout::TGuessNumberForm;

namespace {
// Faces of digit d in strip S033.
int rightFace(int d) { return d - 1; }
// The four faces of a digit lie nine frames apart: digit 4 is frame 3 when right, 12 when wrong,
// 21 when plain and 30 when used.
int wrongFace(int d) { return d + 8; }
int plainFace(int d) { return d + 17; }
int usedFace(int d) { return d + 26; }
constexpr int kFeedbackTag = 19;
}  // namespace

TGuessNumberForm::TGuessNumberForm(app::AppContext& context)
    : TitleScreen(context, 17), m_buttons({{"NEWGAMEIMAGE", {1, 0}}}) {
    makeBackground("S083");
    BackImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { backgroundReset(); };
    fillStrip(CardsImageList, "S033");
    fillStrip(NewGameImageList, "S034");
    // The exit look: the oasis exit button's hover frame, of the same size.
    fillStrip(ExitImageList, "S039");

    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 7; ++c) {
            auto* cell = new ui::ImageControl(this, QString("ImageH%1V%2").arg(r).arg(c), L::imageHV(r, c));
            cell->onMouseMove = [this, r, c](ui::Control&, const ui::MouseArgs&) { ImageH1V1MouseMove(r, c); };
            // Cells are stored row by row, so row 2, column 3 goes to index 9; cellAt uses the
            // same formula.
            m_cells[static_cast<std::size_t>((r - 1) * 7 + c - 1)] = cell;
        }
    for (int i = 1; i <= 7; ++i) {
        auto* pnl = new ui::Panel(this, QString("NumPnl%1").arg(i), L::numPnl(i));
        pnl->setColor(Qt::black);
        // The picture is a child of its panel, so moving the panel during a drag carries the
        // picture along.
        auto* img = new ui::ImageControl(pnl, QString("NumImg%1").arg(i), L::NumImgInPnl);
        img->onMouseDown = [this, i](ui::Control&, const ui::MouseArgs& a) {
            if (a.button == Qt::LeftButton) NumImg1MouseDown(i, a.pos);
        };
        img->onMouseMove = [this, i](ui::Control&, const ui::MouseArgs& a) { NumImg1MouseMove(i, a); };
        img->onMouseUp = [this, i](ui::Control&, const ui::MouseArgs& a) {
            if (a.button == Qt::LeftButton) NumImg1MouseUp(i);
        };
        NumPnl[static_cast<std::size_t>(i - 1)] = pnl;
        NumImg[static_cast<std::size_t>(i - 1)] = img;
        pnl->hide();
    }

    TimeLabel = new ui::TextLabel(this, "TimeLabel", L::TimeLabel, ui::kOthmaniGlyphs, 21);
    TimeLabel->setAlignment(Qt::AlignCenter);
    TimeLabel->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { backgroundReset(); };

    NewGameImage = new ui::ImageControl(this, "NewGameImage", L::NewGameImage);
    NewGameLabel = new ui::ImageControl(this, "NewGameLabel", L::NewGameLabel);
    NewGameLabel->onMouseMove = [this](ui::Control& c, const ui::MouseArgs& a) {
        m_drag.abandon();
        m_buttons.mouseMove(c.objectName(), a.pos.x(), a.pos.y(), c.width(), c.height());
    };
    NewGameLabel->onMouseDown = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton) m_buttons.mouseDown();
    };
    NewGameLabel->onMouseUp = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton) m_buttons.mouseUp();
    };
    NewGameLabel->onClick = [this](ui::Control&) { NewGameLabelClick(); };
    // A double click starts a new game just as a single click does.
    NewGameLabel->onDblClick = [this](ui::Control&) { NewGameLabelClick(); };
    m_buttons.drawFrame = [this](const QString& image, int frame) {
        if (image == NewGameImage->objectName()) NewGameImage->showFrame(NewGameImageList, frame);
    };
    m_buttons.hideAll = [this](const QString& keep) { HideAllImages(keep); };

    ExitImg = new ui::ImageControl(this, "ExitImg", L::ExitImg);
    ExitLbl = new ui::ImageControl(this, "ExitLbl", L::ExitLbl);
    ExitLbl->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) {
        // While the exit picture is lit, further moves do nothing, which saves a reset and a
        // redraw on each of them.
        if (ExitImg->hasPicture()) return;
        backgroundReset();
        // Drawn after the reset, because HideAllImages clears ExitImg.
        ExitImg->showFrame(ExitImageList, 0);
    };
    ExitLbl->onClick = [this](ui::Control&) { Close(); };

    Timer1 = new ui::Timer(this, "Timer1", 1000, [this] { Timer1Timer(); });
    Timer1->stop();
}

// Each showing of the screen starts a new game, so no board carries over from an earlier visit.
void TGuessNumberForm::FormShow() {
    BackImg->lower();
    for (ui::Panel* p : NumPnl) p->show();
    NewGameLabelClick();
    TitleScreen::FormShow();
}

void TGuessNumberForm::FormClose() {
    Timer1->stop();
    TitleScreen::FormClose();
    for (ui::Panel* p : NumPnl) p->hide();
}

// The new secret must be drawn before showCards, which reads the card faces from m_game.
void TGuessNumberForm::NewGameLabelClick() {
    m_game.newGame(context().random);
    for (ui::ImageControl* cell : m_cells) {
        cell->setTag(0);
        cell->clear();
    }
    showCards();
    m_secondsLeft = kTimeLimit;
    TimeLabel->setCaption(QByteArray::number(m_secondsLeft));
    Timer1->start();
}

// Unlike NewGameLabelClick, this leaves the remaining seconds and the timer as they are.
void TGuessNumberForm::setSecret(const std::array<int, 7>& digits) {
    m_game.setSecret(digits);
    for (ui::ImageControl* cell : m_cells) {
        cell->setTag(0);
        cell->clear();
    }
    showCards();
}

// Brings all seven cards in line with m_game: face, enabled state and home position. The tag set
// here is the digit that ImageH1V1DragDrop later reads, so it must follow the sorted order of
// cards().
void TGuessNumberForm::showCards() {
    const auto cards = m_game.cards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        ui::ImageControl* img = NumImg[i];
        img->setTag(cards[i]);
        const bool used = m_game.cardUsed(static_cast<int>(i) + 1);
        img->showFrame(CardsImageList, used ? usedFace(cards[i]) : plainFace(cards[i]));
        img->setEnabled(!used);
        NumPnl[i]->move(L::numPnl(static_cast<int>(i) + 1).topLeft());
    }
}

void TGuessNumberForm::NumImg1MouseDown(int card, QPoint at) {
    ui::Panel* holder = NumPnl[static_cast<std::size_t>(card - 1)];
    m_drag.press(card, at, holder->pos(), NumImg[static_cast<std::size_t>(card - 1)]->hasPicture());
}

void TGuessNumberForm::NumImg1MouseMove(int card, const ui::MouseArgs& a) {
    backgroundReset();
    // The press on this card started a drag that its release has not ended yet: the move is part of it (the
    // button state of a move is not trusted, as a pointer placed by program reports none).
    if (!m_drag.dragging() || m_drag.source() != card) return;
    ui::Panel* holder = NumPnl[static_cast<std::size_t>(card - 1)];
    // An empty result leaves the panel where it is; raise() keeps a moving card above its
    // neighbours.
    if (const auto to = m_drag.dragMove(a.pos, holder->pos())) {
        holder->move(*to);
        holder->raise();
    }
}

void TGuessNumberForm::NumImg1MouseUp(int card) {
    // A release on a card other than the drag's source must not move its panel.
    if (m_drag.source() != card) return;
    NumPnl[static_cast<std::size_t>(card - 1)]->move(m_drag.release());
}

void TGuessNumberForm::ImageH1V1MouseMove(int row, int column) {
    // The release handler only repositions the panel; the card is placed from here, once
    // moveOverCell() reports true for a move over a cell.
    if (m_drag.moveOverCell()) ImageH1V1DragDrop(row, column, m_drag.source());
}

void TGuessNumberForm::ImageH1V1DragDrop(int row, int column, int sourceCard) {
    // Guards the NumImg index below, which is the card number less one.
    if (sourceCard < 1 || sourceCard > 7) return;
    ui::ImageControl* card = NumImg[static_cast<std::size_t>(sourceCard - 1)];
    const int digit = card->tag();
    // Asked separately because place() returns Open both for a refused card and for one that
    // leaves the row unfilled; without this check a refused card would still be drawn in the cell.
    if (!m_game.canPlace(digit, row, column)) return;
    const GuessNumberGame::Outcome outcome = m_game.place(digit, row, column);
    ui::ImageControl* cell = cellAt(row, column);
    cell->showFrame(CardsImageList, plainFace(digit));
    cell->setTag(digit);
    card->showFrame(CardsImageList, usedFace(digit));
    card->setEnabled(false);
    // Must come last: a full row is redrawn over the plain face just set, and after a failed row
    // showCards enables this card again.
    CheckNum(outcome);
}

void TGuessNumberForm::CheckNum(GuessNumberGame::Outcome outcome) {
    if (outcome == GuessNumberGame::Outcome::Open) return;
    // place() has already moved on to the next row, so the graded one lies one back: filling row 3
    // leaves AttemptRow() at 4, and a win there gives gradeFor(3), kind 5.
    const int graded = m_game.AttemptRow() - 1;
    for (int c = 1; c <= 7; ++c) {
        const int d = m_game.cell(graded, c);
        cellAt(graded, c)->showFrame(CardsImageList, m_game.rightPlace(graded, c) ? rightFace(d) : wrongFace(d));
    }
    // The model has freed all cards for the next row by now; after a win or a loss they stay shown
    // as used.
    if (outcome == GuessNumberGame::Outcome::RowFailed) showCards();
    if (outcome == GuessNumberGame::Outcome::Won) showFeedback(GuessNumberGame::gradeFor(graded));
    if (outcome == GuessNumberGame::Outcome::Lost) showFeedback(1);
}

// Stops the countdown before the modal screen opens, so no time runs out behind it. The kinds
// passed in are 1 for a loss, 2 for time up and 3 to 6 for a win. Only the time-up call supplies a
// follow-up, which starts a new game.
void TGuessNumberForm::showFeedback(int kind, std::function<void()> then) {
    Timer1->stop();
    state().FeedbackKind = kind;
    context().stack->showModal(context().screen(kFeedbackTag), std::move(then));
}

void TGuessNumberForm::Timer1Timer() {
    // Starting from 100 with one tick a second, the hundredth tick reaches zero; the clamp keeps
    // the count from going negative.
    m_secondsLeft = std::max(m_secondsLeft - 1, 0);
    TimeLabel->setCaption(QByteArray::number(m_secondsLeft));
    if (m_secondsLeft != 0) return;
    // showFeedback stops the timer as well, but only after Quake has returned.
    Timer1->stop();
    Quake(*this);
    showFeedback(2, [this] { NewGameLabelClick(); });
}

void TGuessNumberForm::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    // The modifiers must be exactly Ctrl; with Shift added, for instance, the key goes on to the
    // base class like any other.
    if (key == Qt::Key_N && modifiers == Qt::ControlModifier) {
        NewGameLabelClick();
        return;
    }
    TitleScreen::FormKeyDown(key, modifiers);
}

// Shared by the background, the clock, the cards and the exit button: moving over them abandons a
// pending drag and resets the button look.
void TGuessNumberForm::backgroundReset() {
    m_drag.abandon();
    m_buttons.backgroundReset();
}

void TGuessNumberForm::HideAllImages() { HideAllImages(QString()); }

// Only the New Game picture can be kept by name; the exit picture is cleared in either case.
void TGuessNumberForm::HideAllImages(const QString& keepName) {
    if (NewGameImage->objectName() != keepName) NewGameImage->clear();
    ExitImg->clear();
}

QJsonObject TGuessNumberForm::fields() const {
    QJsonObject o = TitleScreen::fields();
    QJsonArray secret, cards, used;
    for (int d : m_game.SecretDigits()) secret.append(d);
    for (int d : m_game.cards()) cards.append(d);
    // Entry i tells about the card at the same place in Cards, not about the secret's order.
    for (int i = 1; i <= 7; ++i) used.append(m_game.cardUsed(i));
    o["SecretDigits"] = secret;
    o["Cards"] = cards;
    o["CardsUsed"] = used;
    o["AttemptRow"] = m_game.AttemptRow();
    o["TimeLabel"] = QString::fromLatin1(TimeLabel->caption());
    o["Timer1"] = Timer1->enabled();
    o["DropArmed"] = m_drag.dropArmed();
    QJsonArray rows;
    for (int r = 1; r <= 5; ++r) {
        QString row;
        // Each row becomes seven digits with 0 for an empty cell, such as "4100000" after two
        // cards.
        for (int c = 1; c <= 7; ++c) row += QString::number(m_game.cell(r, c));
        rows.append(row);
    }
    o["Rows"] = rows;
    return o;
}

}  // namespace games
