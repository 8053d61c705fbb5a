/*
 * Connects the puzzle rules in m_board to the controls: the board decides every placement, and the
 * cells and the spare are redrawn from it. A press starts a drag in m_drag, mouse moves shift the
 * holder panel, and the release puts it back; the drop itself is carried out by a later mouse move
 * over a cell. A game ends through a filled grid or the clock, and both ways go through stopPlay
 * and showFeedback. NewGameLabelClick must run before play, since it sets the working picture, the
 * board and the timer.
 */
#include "games/tarkeeb_form.h"

#include <QJsonArray>
#include <QWheelEvent>

#include "games/button_label.h"
#include "games/card_pictures.h"
#include "games/layout/tarkeeb_form_layout.h"
#include "games/quake.h"
#include "ui/error_report.h"

namespace games {

namespace L = layout::TTarkeebForm;

namespace {
constexpr int kFeedbackTag = 19;
constexpr int kShowHoverFrame = 3;
} // namespace

TTarkeebForm::TTarkeebForm(app::AppContext& context)
    : TitleScreen(context, 15), m_buttons({{"NEWGAMEIMAGE", {1, 0}},
                                           {"SHOWIMAGE", {3, 2}},
                                           {"NEXTIMAGE", {1, 0}},
                                           {"PREVIOUSIMAGE", {3, 2}}}) {
    makeBackground("S081");
    BackImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { backgroundReset(); };
    fillStrip(ButtonsImageList, "S029");
    fillStrip(ArrowsImageList, "S030");
    // The exit look: the oasis exit button's hover frame, of the same size.
    fillStrip(StaticExitImageList, "S039");

    for (int n = 1; n <= TarkeebBoard::kCells; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        auto* holder = new ui::Panel(this, QString("Panel%1").arg(n), L::Panel[i]);
        holder->setColor(Qt::white);
        auto* cell =
            new ui::ImageControl(holder, QString("Image%1").arg(n), QRect(QPoint(0, 0), L::Panel[i].size()));
        // Each handler captures n, so the 25 cells share the same methods and are told apart by
        // number; the spare uses kSpare in its place.
        cell->onMouseDown = [this, n](ui::Control&, const ui::MouseArgs& a) {
            if (a.button == Qt::LeftButton)
                ChangeImageMouseDown(n, a.pos);
        };
        cell->onMouseMove = [this, n](ui::Control&, const ui::MouseArgs& a) { Image1MouseMove(n, a); };
        cell->onMouseUp = [this, n](ui::Control&, const ui::MouseArgs& a) {
            if (a.button == Qt::LeftButton)
                ChangeImageMouseUp(n);
        };
        holder->hide();
        Panel[i] = holder;
        Image[i] = cell;
    }
    ChangePanel = new ui::Panel(this, "ChangePanel", L::ChangePanel);
    ChangePanel->setColor(Qt::white);
    ChangePanel->hide();
    ChangeImage = new ui::ImageControl(ChangePanel, "ChangeImage", L::ChangeImage);
    ChangeImage->setTag(TarkeebBoard::kSpare);
    ChangeImage->onMouseDown = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton)
            ChangeImageMouseDown(TarkeebBoard::kSpare, a.pos);
    };
    ChangeImage->onMouseMove = [this](ui::Control&, const ui::MouseArgs& a) {
        ChangeImageMouseMove(TarkeebBoard::kSpare, a);
    };
    ChangeImage->onMouseUp = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton)
            ChangeImageMouseUp(TarkeebBoard::kSpare);
    };

    PreviewImage = new ui::ImageControl(this, "PreviewImage", L::PreviewImage);
    PreviewImage->setStretch(true);
    PreviewImage->onMouseMove = BackImg->onMouseMove;

    ShowBackgroundImage = new ui::ImageControl(this, "ShowBackgroundImage", L::ShowBackgroundImage);
    ShowBackgroundImage->showOwn(restingFace(ButtonsImageList.frame(kShowHoverFrame)));
    ShowBackgroundImage->hide();
    NewGameImage = new ui::ImageControl(this, "NewGameImage", L::NewGameImage);
    ShowImage = new ui::ImageControl(this, "ShowImage", L::ShowImage);
    NextImage = new ui::ImageControl(this, "NextImage", L::NextImage);
    PreviousImage = new ui::ImageControl(this, "PreviousImage", L::PreviousImage);
    // Passed to every button label so that a drop still waiting for a cell can be cancelled from
    // the buttons as well as from the background.
    const auto abandonDrop = [this] { m_drag.abandon(); };
    NewGameLabel = makeButtonLabel(
        this, "NewGameLabel", L::NewGameLabel, 1, m_buttons, [this] { NewGameLabelClick(); }, abandonDrop);
    ShowLabel = makeButtonLabel(
        this, "ShowLabel", L::ShowLabel, 1, m_buttons, [this] { ShowLabelClick(); }, abandonDrop);
    NextLabel = makeButtonLabel(
        this, "NextLabel", L::NextLabel, 0, m_buttons, [this] { NextLabelClick(); }, abandonDrop);
    PreviousLabel = makeButtonLabel(
        this, "PreviousLabel", L::PreviousLabel, 0, m_buttons, [this] { PreviousLabelClick(); }, abandonDrop);
    // Stays disabled during play; offerShow enables it after a lost game.
    ShowLabel->setEnabled(false);
    // Finds the pair by object name, for example NextImage and NextLabel, so those names must keep
    // matching. Label tag 1 selects the button strip and tag 0 the arrow strip.
    m_buttons.drawFrame = [this](const QString& image, int frame) {
        auto* target = findChild<ui::ImageControl*>(image, Qt::FindDirectChildrenOnly);
        auto* label = findChild<ui::ImageControl*>(QString(image).replace("Image", "Label"),
                                                   Qt::FindDirectChildrenOnly);
        if (target && label)
            target->showFrame(label->tag() == 1 ? ButtonsImageList : ArrowsImageList, frame);
    };
    m_buttons.hideAll = [this](const QString& keep) { HideAllImages(keep); };

    TimeLabel = new ui::TextLabel(this, "TimeLabel", L::TimeLabel, ui::kOthmaniGlyphs, 21);
    MoveLabel = new ui::TextLabel(this, "MoveLabel", L::MoveLabel, ui::kOthmaniGlyphs, 21);
    for (ui::TextLabel* label : {TimeLabel, MoveLabel}) {
        label->setAlignment(Qt::AlignCenter);
        label->onMouseMove = BackImg->onMouseMove;
    }
    TimeLabel->setCaption(clockText(TarkeebBoard::kTimeLimit).toLatin1());
    MoveLabel->setCaption("0");

    ExitImg = new ui::ImageControl(this, "ExitImg", L::ExitImg);
    ExitLbl = makeStillExitLabel(this, L::ExitLbl, *ExitImg, StaticExitImageList, [this] { backgroundReset(); },
                                 [this] { Close(); });

    Timer1 = new ui::Timer(this, "Timer1", 1000, [this] { Timer1Timer(); });
    Timer1->stop();
    // The wheel steps the spare wherever the pointer is on the screen, whichever control is under it.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// Every child present at the end of construction sends its wheel events here. Returning true stops
// the event, which could otherwise travel on to the parent and step the spare twice.
bool TTarkeebForm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::Wheel)
        return TitleScreen::eventFilter(watched, e);
    wheelEvent(static_cast<QWheelEvent*>(e));
    return true;
}

// The holders were hidden in the constructor or by FormClose, so they are shown again before a new
// game fills them.
void TTarkeebForm::FormShow() {
    BackImg->lower();
    for (ui::Panel* p : Panel)
        p->show();
    ChangePanel->show();
    NewGameLabelClick();
    TitleScreen::FormShow();
}

// Stops the clock first, so that no tick can end the game on a closed screen.
void TTarkeebForm::FormClose() {
    Timer1->stop();
    HideAllImages();
    TimeLabel->setCaption(clockText(TarkeebBoard::kTimeLimit).toLatin1());
    for (ui::Panel* p : Panel)
        p->hide();
    ChangePanel->hide();
    TitleScreen::FormClose();
}

// Undoes whatever the last game left behind: stopPlay disabled the pieces and ShowLabelClick
// enlarged the cells. The board and the working picture must both be new before showSpare, which
// cuts the board's spare tile out of that picture.
void TTarkeebForm::NewGameLabelClick() {
    m_pictureName = m_cycle.next(context().random);
    const QImage picture = LoadPicture(m_pictureName);
    PreviewImage->showPicture(picture, m_pictureName);
    sendPiecesHome();
    for (int n = 1; n <= TarkeebBoard::kCells; ++n) {
        ui::ImageControl* cell = Image[static_cast<std::size_t>(n - 1)];
        cell->clear();
        cell->setTag(0);
        cell->setEnabled(true);
        setCellSize(n, L::cell(n).size());
    }
    ChangeImage->setEnabled(true);
    NextLabel->setEnabled(true);
    PreviousLabel->setEnabled(true);
    ShowBackgroundImage->hide();
    ShowLabel->setEnabled(false);
    m_board.newGame(context().random);
    MoveLabel->setCaption("0");
    m_working = puzzleWorkingPicture(picture);
    showSpare();
    Timer1->start();
}

// Panel and image change size together because the panel is the image's parent and clips it.
void TTarkeebForm::setCellSize(int n, QSize size) {
    Panel[static_cast<std::size_t>(n - 1)]->resize(size);
    Image[static_cast<std::size_t>(n - 1)]->resize(size);
}

// Redraws one cell from the board, which holds the true state; the tag is just a copy of it.
void TTarkeebForm::showCell(int n) {
    ui::ImageControl* cell = Image[static_cast<std::size_t>(n - 1)];
    const int tile = m_board.cell(n);
    cell->setTag(tile);
    if (tile == 0)
        cell->clear();
    else
        cell->showOwn(puzzleTile(m_working, tile));
}

void TTarkeebForm::showSpare() {
    const int tile = m_board.spareTile();
    if (tile == 0)
        ChangeImage->clear();
    else
        ChangeImage->showOwn(puzzleTile(m_working, tile));
}

// Takes kSpare or a cell number 1..25. The spare must be tested first, since -1 would give an
// index far outside the array.
ui::Panel* TTarkeebForm::holderOf(int source) const {
    return source == TarkeebBoard::kSpare ? ChangePanel : Panel[static_cast<std::size_t>(source - 1)];
}

ui::ImageControl* TTarkeebForm::pieceOf(int source) const {
    return source == TarkeebBoard::kSpare ? ChangeImage : Image[static_cast<std::size_t>(source - 1)];
}

// Passes on where the holder stands at the press and whether the piece has a picture, so an empty
// cell can be told from a tile.
void TTarkeebForm::ChangeImageMouseDown(int source, QPoint at) {
    m_drag.press(source, at, holderOf(source)->pos(), pieceOf(source)->hasPicture());
}

void TTarkeebForm::ChangeImageMouseMove(int source, const ui::MouseArgs& a) {
    m_buttons.backgroundReset();
    m_drag.abandon();
    // Only the piece whose press started the drag follows the pointer (the button state of a move is not
    // trusted: a pointer placed by program reports none).
    if (!m_drag.dragging() || m_drag.source() != source)
        return;
    ui::Panel* holder = holderOf(source);
    // The pointer position is relative to the piece, which itself moves, so the holder's current
    // position is needed to work out the next one.
    if (const auto to = m_drag.dragMove(a.pos, holder->pos())) {
        holder->move(*to);
        holder->raise();
    }
}

// Puts the holder back and leaves the board alone. The tile changes place when Image1MouseMove
// next finds that moveOverCell accepts the drop.
void TTarkeebForm::ChangeImageMouseUp(int source) {
    if (m_drag.source() != source)
        return;
    holderOf(source)->move(m_drag.release());
}

// Handles the dragged cell's own moves first, so a cell being dragged is never taken for the
// target.
void TTarkeebForm::Image1MouseMove(int n, const ui::MouseArgs& a) {
    // A cell is both a drop cell and, while it is dragged, the piece.
    if (m_drag.dragging() && m_drag.source() == n) {
        ChangeImageMouseMove(n, a);
        return;
    }
    if (m_drag.moveOverCell())
        Image1DragDrop(n, m_drag.source());
}

void TTarkeebForm::Image1DragDrop(int target, int source) {
    // The board refuses an occupied target, which also covers a tile dropped on its own cell;
    // nothing is redrawn or counted then.
    if (!m_board.drop(source, target))
        return;
    MoveLabel->setCaption(QByteArray::number(m_board.moves()));
    showCell(target);
    // A move within the grid touches two cells and cannot end the game, so the spare and the end
    // check are skipped.
    if (source != TarkeebBoard::kSpare) {
        showCell(source);
        return;
    }
    // The board has already stepped to the next unplaced tile. After the last placement
    // spareTile() is 0 and the spare is cleared.
    showSpare();
    if (!m_board.running())
        endGame();
}

// Freezes the pieces but leaves the placed tiles in view. The arrows stay enabled, because the
// board ignores a step once it is not running.
void TTarkeebForm::stopPlay() {
    for (ui::ImageControl* cell : Image)
        cell->setEnabled(false);
    ChangeImage->clear();
    ChangeImage->setEnabled(false);
    Timer1->stop();
    sendPiecesHome();
}

void TTarkeebForm::sendPiecesHome() {
    // A piece held when the game ends (or starts again) would otherwise stay where the pointer left it.
    if (m_drag.dragging())
        m_drag.release();
    // Comes after the release so that no pending drop can reach the next game. The layout
    // positions below then apply whatever the drag had done.
    m_drag.abandon();
    for (int n = 1; n <= TarkeebBoard::kCells; ++n)
        Panel[static_cast<std::size_t>(n - 1)]->move(L::cell(n).topLeft());
    ChangePanel->move(L::ChangePanel.topLeft());
}

// A solved grid is redrawn as the closed picture before the feedback appears. A wrong one keeps
// the player's tiles, and the offer to show the solution is handed over as the follow-up step.
void TTarkeebForm::endGame() {
    stopPlay();
    if (m_board.outcome() == TarkeebBoard::Outcome::Solved) {
        ShowLabelClick();
        showFeedback(0);
    } else {
        showFeedback(1, [this] { offerShow(); });
    }
}

void TTarkeebForm::offerShow() {
    ShowBackgroundImage->show();
    ShowLabel->setEnabled(true);
}

// Kind 0 is solved, 1 is wrongly filled and 2 is time up. It is stored before the modal screen is
// opened, so that it is already in place for that screen.
void TTarkeebForm::showFeedback(int kind, std::function<void()> then) {
    Timer1->stop();
    state().FeedbackKind = kind;
    context().stack->showModal(context().screen(kFeedbackTag), std::move(then));
}

// Paints tile n into cell n without touching m_board, so fields() still reports the cells as the
// player filled them. The next new game restores the smaller sizes.
void TTarkeebForm::ShowLabelClick() {
    // Full-size cells close the white lines; the tags keep what the player placed.
    for (int n = 1; n <= TarkeebBoard::kCells; ++n) {
        setCellSize(n, L::solvedCell(n).size());
        Image[static_cast<std::size_t>(n - 1)]->showOwn(puzzleTile(m_working, n));
    }
}

// After the end of a game the step does nothing and showSpare leaves the spare blank.
void TTarkeebForm::NextLabelClick() {
    m_board.next();
    showSpare();
}

void TTarkeebForm::PreviousLabelClick() {
    m_board.previous();
    showSpare();
}

void TTarkeebForm::Timer1Timer() {
    // The tick gives the value before counting down: the first shows 300, and the 301st shows 0
    // and reports the time up.
    const TarkeebBoard::Tick t = m_board.tick();
    TimeLabel->setCaption(clockText(t.shown).toLatin1());
    if (!t.timeUp)
        return;
    // Must come before Quake, which blocks until the shake is over: the timer is stopped and a
    // held piece is home before the window starts moving.
    stopPlay();
    Quake(*this);
    showFeedback(2, [this] { offerShow(); });
}

void TTarkeebForm::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_N && modifiers == Qt::ControlModifier) {
        NewGameLabelClick();
        return;
    }
    // Stepping during a drag would change the spare's tile while it is being held, so the arrows
    // then go to the base class.
    if ((key == Qt::Key_Right || key == Qt::Key_Left) && !m_drag.dragging()) {
        if (key == Qt::Key_Right)
            NextLabelClick();
        else
            PreviousLabelClick();
        return;
    }
    TitleScreen::FormKeyDown(key, modifiers);
}

void TTarkeebForm::wheelEvent(QWheelEvent* e) {
    const int dy = e->angleDelta().y();
    // A purely horizontal scroll has dy = 0 and is ignored, as is any wheel turn during a drag or
    // while this screen is not on top. The event is accepted in each case, so it goes no further.
    if (dy != 0 && isOnTop() && !m_drag.dragging())
        ui::guarded([&] {
            if (dy < 0)
                NextLabelClick();
            else
                PreviousLabelClick();
        });
    e->accept();
}

void TTarkeebForm::backgroundReset() {
    m_drag.abandon();
    m_buttons.backgroundReset();
}

void TTarkeebForm::HideAllImages() {
    HideAllImages(QString());
}

// Clears the four button pictures except the named one, which lets a lit button stay drawn without
// flicker. An empty name matches none of them, so all four are cleared.
void TTarkeebForm::HideAllImages(const QString& keepName) {
    for (ui::ImageControl* image : {ShowImage, NewGameImage, NextImage, PreviousImage})
        if (image->objectName() != keepName)
            image->clear();
    ExitImg->clear();
}

// Adds the puzzle's state to the base fields. Cells and order come from the board, not from the
// pictures, so entry n - 1 of Cells is the tile in cell n, or 0 when empty.
QJsonObject TTarkeebForm::fields() const {
    QJsonObject o = TitleScreen::fields();
    QJsonArray order, cells;
    for (int t : m_board.TileOrder())
        order.append(t);
    for (int n = 1; n <= TarkeebBoard::kCells; ++n)
        cells.append(m_board.cell(n));
    o["TileOrder"] = order;
    o["CurSpare"] = m_board.CurSpare();
    o["SpareTile"] = m_board.spareTile();
    o["Cells"] = cells;
    o["AllPlaced"] = m_board.AllPlaced();
    o["Seconds"] = m_board.Seconds();
    o["TimeLabel"] = QString::fromLatin1(TimeLabel->caption());
    o["MoveLabel"] = QString::fromLatin1(MoveLabel->caption());
    o["Timer1"] = Timer1->enabled();
    o["Picture"] = m_pictureName;
    o["PicPos"] = m_cycle.position();
    o["DropArmed"] = m_drag.dropArmed();
    return o;
}

} // namespace games
