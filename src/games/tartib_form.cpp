/*
 * Plays the ordering puzzle on screen: cell clicks, arrow key releases and clock ticks become
 * calls on one TartibBoard, whose answers decide what is redrawn. Showing the screen picks a
 * picture and then deals, in that order, because the tiles are cut from the working picture.
 * Clicks and arrows meet in one handler, which updates the move count and tests for the restored
 * picture. The chosen mode lives in the tags of the two radio images and reaches the board only
 * with a new deal.
 */
#include "games/tartib_form.h"

#include <QJsonArray>
#include <QKeyEvent>

#include "games/button_label.h"
#include "games/card_pictures.h"
#include "games/layout/tartib_form_layout.h"
#include "games/quake.h"
#include "ui/error_report.h"

namespace games {

namespace L = layout::TTartibForm;

namespace {
constexpr int kFeedbackTag = 19;
constexpr int kShowHoverFrame = 2;
constexpr int kRadioMark = 0;
constexpr int kRadioHover = 1;
} // namespace

// Builds the controls and leaves the clock stopped; dealing waits for FormShow. Cells are numbered
// from 1 as on the board, so cell n is Image[n - 1].
TTartibForm::TTartibForm(app::AppContext& context)
    : TitleScreen(context, 16), m_buttons({{"NEWGAMEIMAGE", {0, 1}},
                                           {"SHOWIMAGE", {2, 3}},
                                           {"CHANGEIMAGE", {4, 5}},
                                           {"EASYIMAGE", {kRadioHover, kRadioMark}},
                                           {"HARDIMAGE", {kRadioHover, kRadioMark}}}) {
    makeBackground("S082");
    BackImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { backgroundReset(); };
    fillStrip(ButtonsImageList, "S031");
    fillStrip(RadioImageList, "S032");
    // The exit look: the oasis exit button's hover frame, of the same size.
    fillStrip(StaticExitImageList, "S039");

    for (int n = 1; n <= TartibBoard::kCells; ++n) {
        auto* cell = new ui::ImageControl(this, QString("Image%1").arg(n), L::cell(n));
        cell->onClick = [this, n](ui::Control&) { Image1Click(n); };
        Image[static_cast<std::size_t>(n - 1)] = cell;
    }
    // The outline lets the pointer through: a click on the selected cell reaches the cell, which deselects
    // it.
    Shape1 = new ui::Shape(this, "Shape1", L::cell(1), Qt::red, 2);
    Shape1->hide();

    PreviewImage = new ui::ImageControl(this, "PreviewImage", L::PreviewImage);
    PreviewImage->setStretch(true);
    PreviewImage->onMouseMove = BackImg->onMouseMove;

    // The still face of the show button goes with ShowLabel being enabled: Timer1Timer turns both
    // on after time runs out, ChangeLabelClick turns both off.
    ShowBackgroundImage = new ui::ImageControl(this, "ShowBackgroundImage", L::ShowBackgroundImage);
    ShowBackgroundImage->showOwn(restingFace(ButtonsImageList.frame(kShowHoverFrame)));
    ShowBackgroundImage->hide();
    NewGameImage = new ui::ImageControl(this, "NewGameImage", L::NewGameImage);
    ShowImage = new ui::ImageControl(this, "ShowImage", L::ShowImage);
    ChangeImage = new ui::ImageControl(this, "ChangeImage", L::ChangeImage);
    EasyImage = new ui::ImageControl(this, "EasyImage", L::EasyImage);
    HardImage = new ui::ImageControl(this, "HardImage", L::HardImage);
    EasyImage->setTag(1);
    EasyImage->showFrame(RadioImageList, kRadioMark);
    NewGameLabel =
        makeButtonLabel(this, "NewGameLabel", L::NewGameLabel, 1, m_buttons, [this] { NewGameLabelClick(); });
    ShowLabel = makeButtonLabel(this, "ShowLabel", L::ShowLabel, 1, m_buttons, [this] { ShowLabelClick(); });
    ChangeLabel =
        makeButtonLabel(this, "ChangeLabel", L::ChangeLabel, 1, m_buttons, [this] { ChangeLabelClick(); });
    // The mode changes on the press; the easy radio's click adds nothing, the hard one's drops the selection
    // look.
    EasyLabel = makeButtonLabel(this, "EasyLabel", L::EasyLabel, 0, m_buttons, [] {});
    HardLabel = makeButtonLabel(this, "HardLabel", L::HardLabel, 0, m_buttons, [this] { HardLabelClick(); });
    for (auto [label, image] : {std::pair{EasyLabel, EasyImage}, std::pair{HardLabel, HardImage}}) {
        // The pointer is copied as image = image because a structured binding could not be
        // captured by its plain name before C++20.
        label->onMouseDown = [this, image = image](ui::Control&, const ui::MouseArgs& a) {
            if (a.button != Qt::LeftButton)
                return;
            m_buttons.mouseDown();
            radioPress(*image);
        };
    }
    ShowLabel->setEnabled(false);
    m_buttons.drawFrame = [this](const QString& image, int frame) { drawButtonFrame(image, frame); };
    m_buttons.hideAll = [this](const QString& keep) { HideAllImages(keep); };

    TimeLabel = new ui::TextLabel(this, "TimeLabel", L::TimeLabel, ui::kOthmaniGlyphs, 21);
    MoveLabel = new ui::TextLabel(this, "MoveLabel", L::MoveLabel, ui::kOthmaniGlyphs, 21);
    for (ui::TextLabel* label : {TimeLabel, MoveLabel})
        label->setAlignment(Qt::AlignCenter);
    TimeLabel->setCaption(clockText(TartibBoard::kTimeLimit).toLatin1());
    MoveLabel->setCaption("0");

    ExitImg = new ui::ImageControl(this, "ExitImg", L::ExitImg);
    ExitLbl = makeStillExitLabel(this, L::ExitLbl, *ExitImg, StaticExitImageList, [this] { backgroundReset(); },
                                 [this] { Close(); });

    Timer1 = new ui::Timer(this, "Timer1", 1000, [this] { Timer1Timer(); });
    Timer1->stop();
}

TartibBoard::Mode TTartibForm::selectedMode() const {
    return HardImage->tag() == 1 ? TartibBoard::Mode::Hard : TartibBoard::Mode::Easy;
}

// An unknown name is ignored. For a radio, drawing the hover frame also decides OfferedChoice:
// true over the mode not chosen (tag 0), false over the chosen one (tag 1), whose mark stays as it
// is.
void TTartibForm::drawButtonFrame(const QString& name, int frame) {
    auto* image = findChild<ui::ImageControl*>(name, Qt::FindDirectChildrenOnly);
    if (!image)
        return;
    if (!isRadio(image)) {
        image->showFrame(ButtonsImageList, frame);
        return;
    }
    if (frame != kRadioHover) {
        image->showFrame(RadioImageList, frame);
        return;
    }
    // The hover ring is offered only on the mode not chosen; pressing it then changes the mode.
    OfferedChoice = false;
    if (image->tag() == 0) {
        image->showFrame(RadioImageList, kRadioHover);
        OfferedChoice = true;
    }
}

// The order matters: HideAllImages clears the other radio and zeroes its tag, this one then gets
// tag 1, and only after that may ChangeLabelClick deal, since it reads the mode from the tags.
// With easy chosen and the ring offered on hard, a press leaves easy 0 and hard 1 and deals a hard
// board. With nothing offered, the running game goes on.
void TTartibForm::radioPress(ui::ImageControl& image) {
    image.showFrame(RadioImageList, kRadioMark);
    HideAllImages(image.objectName(), true);
    image.setTag(1);
    if (OfferedChoice)
        ChangeLabelClick();
    OfferedChoice = false;
}

void TTartibForm::HardLabelClick() {
    Shape1->hide();
}

// Each show starts a new game, but in the mode last chosen, because closing leaves the chosen
// radio's tag alone.
void TTartibForm::FormShow() {
    BackImg->lower();
    NewGameLabelClick();
    TitleScreen::FormShow();
}

void TTartibForm::FormClose() {
    // Without this the ticks would go on counting, and could open the time-up dialog, while the
    // screen is closed.
    Timer1->stop();
    HideAllImages(QString());
    Shape1->hide();
    TimeLabel->setCaption(clockText(TartibBoard::kTimeLimit).toLatin1());
    TitleScreen::FormClose();
}

// Changes the picture as well as the deal; ChangeLabelClick alone deals the same picture again.
void TTartibForm::NewGameLabelClick() {
    m_pictureName = m_cycle.next(context().random);
    const QImage picture = LoadPicture(m_pictureName);
    PreviewImage->showPicture(picture, m_pictureName);
    m_working = puzzleWorkingPicture(picture);
    ChangeLabelClick();
}

// Undoes what the end of a game leaves behind: disabled cells are enabled and those moved by
// ShowLabelClick return to their playing places. The board drops its own selection in
// newArrangement, so only the outline has to be hidden here.
void TTartibForm::ChangeLabelClick() {
    for (int n = 1; n <= TartibBoard::kCells; ++n) {
        ui::ImageControl* cell = Image[static_cast<std::size_t>(n - 1)];
        cell->setEnabled(true);
        cell->clear();
        cell->setGeometry(L::cell(n));
    }
    ShowBackgroundImage->hide();
    ShowLabel->setEnabled(false);
    m_board.newArrangement(context().random, selectedMode());
    MoveLabel->setCaption("0");
    for (int n = 1; n <= TartibBoard::kCells; ++n)
        showCell(n);
    Shape1->hide();
    Timer1->start();
}

// In hard mode the empty cell still carries the missing tile's number, in its tag too, but shows
// no picture.
void TTartibForm::showCell(int n) {
    ui::ImageControl* cell = Image[static_cast<std::size_t>(n - 1)];
    cell->setTag(m_board.cell(n));
    if (m_board.shown(n))
        cell->showOwn(puzzleTile(m_working, m_board.cell(n)));
    else
        cell->clear();
}

void TTartibForm::Image1Click(int n) {
    // Blank() has to be read before click(), because a slide makes n the empty cell. With cell 1
    // empty, a click on 2 swaps them: showCell(2) clears that cell and showCell(1), through the
    // old value, draws the tile that arrived.
    const int blank = m_board.Blank();
    const int selected = m_board.SelCell();
    switch (m_board.click(n)) {
    case TartibBoard::Click::Nothing:
        return;
    case TartibBoard::Click::Selected:
        Shape1->setGeometry(Image[static_cast<std::size_t>(n - 1)]->geometry());
        Shape1->show();
        Shape1->raise();
        return;
    case TartibBoard::Click::Deselected:
        Shape1->hide();
        return;
    case TartibBoard::Click::Swapped:
        showCell(n);
        showCell(selected);
        Shape1->hide();
        break;
    case TartibBoard::Click::Slid:
        showCell(n);
        showCell(blank);
        break;
    }
    MoveLabel->setCaption(QByteArray::number(m_board.moves()));
    CheckPic();
}

// Runs after each swap or slide. The board has already ended its game by then; this brings the
// screen into line before the dialog opens.
void TTartibForm::CheckPic() {
    if (!m_board.solved())
        return;
    disableCells();
    Timer1->stop();
    ShowLabelClick();
    showFeedback(0);
}

void TTartibForm::disableCells() {
    for (ui::ImageControl* cell : Image)
        cell->setEnabled(false);
}

// Draws tile n in cell n straight from m_working and leaves the board untouched, so fields() still
// reports where the tiles really stood.
void TTartibForm::ShowLabelClick() {
    // Full-size cells close the gaps; the empty cell of the hard mode shows its tile too.
    for (int n = 1; n <= TartibBoard::kCells; ++n) {
        ui::ImageControl* cell = Image[static_cast<std::size_t>(n - 1)];
        cell->setGeometry(L::solvedCell(n));
        cell->clear();
        cell->showOwn(puzzleTile(m_working, n));
    }
}

// Kind 0 is a restored picture, 2 is time run out.
void TTartibForm::showFeedback(int kind, std::function<void()> then) {
    Timer1->stop();
    state().FeedbackKind = kind;
    context().stack->showModal(context().screen(kFeedbackTag), std::move(then));
}

// tick() returns the seconds as they were before counting. In easy mode the first tick after a
// deal shows 300 and the 301st shows 0 with timeUp set; in hard mode the first shows 0 and timeUp
// is never set.
void TTartibForm::Timer1Timer() {
    const TartibBoard::Tick t = m_board.tick();
    TimeLabel->setCaption(clockText(t.shown).toLatin1());
    if (!t.timeUp)
        return;
    disableCells();
    Timer1->stop();
    Quake(*this);
    showFeedback(2, [this] {
        ShowBackgroundImage->show();
        ShowLabel->setEnabled(true);
    });
}

void TTartibForm::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_N && modifiers == Qt::ControlModifier) {
        NewGameLabelClick();
        return;
    }
    TitleScreen::FormKeyDown(key, modifiers);
}

void TTartibForm::keyReleaseEvent(QKeyEvent* e) {
    // A held key repeats its release on some systems; the slide follows the real release only.
    if (!e->isAutoRepeat() && isOnTop())
        ui::guarded([&] { FormKeyUp(e->key()); });
    // Accepted even when nothing was done, so that Qt does not pass the release on to a parent
    // widget.
    e->accept();
}

// The arrow is the direction the tile moves, so its source lies on the opposite side of the empty
// cell. With cell 13 empty, Left slides the tile from 14. With cell 5 empty, Left would mean 6,
// which is in the next row and not movable, so arrowSource gives 0 and nothing happens.
void TTartibForm::FormKeyUp(int key) {
    TartibBoard::Arrow arrow;
    switch (key) {
    case Qt::Key_Left:
        arrow = TartibBoard::Arrow::Left;
        break;
    case Qt::Key_Up:
        arrow = TartibBoard::Arrow::Up;
        break;
    case Qt::Key_Right:
        arrow = TartibBoard::Arrow::Right;
        break;
    case Qt::Key_Down:
        arrow = TartibBoard::Arrow::Down;
        break;
    default:
        return;
    }
    if (const int n = m_board.arrowSource(arrow))
        Image1Click(n);
}

void TTartibForm::HideAllImages() {
    HideAllImages(QString());
}

void TTartibForm::HideAllImages(const QString& keepName, bool radioPress) {
    for (ui::ImageControl* image : {ShowImage, NewGameImage, ChangeImage})
        if (image->objectName() != keepName)
            image->clear();
    for (ui::ImageControl* radio : {EasyImage, HardImage}) {
        if (radio->objectName() == keepName)
            continue;
        // An unchosen radio loses its hover ring, while the chosen one keeps its mark unless
        // radioPress says that the other radio was pressed.
        if ((radio->hasPicture() && radio->tag() == 0) || radioPress) {
            radio->clear();
            radio->setTag(0);
        }
    }
    ExitImg->clear();
}

QJsonObject TTartibForm::fields() const {
    QJsonObject o = TitleScreen::fields();
    QJsonArray arrangement, cells, movable;
    for (int c : m_board.Arrangement())
        arrangement.append(c);
    for (int n = 1; n <= TartibBoard::kCells; ++n) {
        cells.append(m_board.cell(n));
        // Empty in easy mode, since a deal clears the marks and only hard mode sets them again.
        if (m_board.Movable(n))
            movable.append(n);
    }
    o["Mode"] = selectedMode() == TartibBoard::Mode::Hard ? "hard" : "easy";
    o["Arrangement"] = arrangement;
    o["Cells"] = cells;
    o["Blank"] = m_board.Blank();
    o["Movable"] = movable;
    o["SelectedTile"] = m_board.SelectedTile();
    o["SelCell"] = m_board.SelCell();
    o["Seconds"] = m_board.Seconds();
    o["TimeLabel"] = QString::fromLatin1(TimeLabel->caption());
    o["MoveLabel"] = QString::fromLatin1(MoveLabel->caption());
    o["Timer1"] = Timer1->enabled();
    o["OfferedChoice"] = OfferedChoice;
    o["Picture"] = m_pictureName;
    return o;
}

} // namespace games
