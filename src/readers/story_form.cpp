/*
 * Plays one of two stories in a single Movie, whose picture lies on a panel inside FlashPnl. Mouse
 * handlers and keys lead to the same few methods, so both ways change the movie and the pictures
 * alike. chooseStory loads and starts a movie together with the timer, which then moves the time
 * label and the bar from the movie's current frame. The controls are built once; FormShow starts
 * the first story, and FormClose releases the movie and stops the timer. StoryNum decides which
 * title stays lit, and FlashFull which size the animation has.
 */
#include "readers/story_form.h"

#include <QPainter>
#include <QPainterPath>

#include <tuple>

#include "content/app_dir.h"
#include "readers/layout/story_form_layout.h"
#include "readers/playback_progress.h"
#include "ui/error_report.h"
#include "ui/glyph_text.h"
#include "ui/pointer.h"

namespace readers {

namespace L = layout::TStoryForm;

namespace {

// Data file numbers, indexed by story number minus one: story 1 loads 195 and story 2 loads 196.
constexpr int kStoryFiles[] = {195, 196};

// The filled part of the time bar: a gold rod, cut to its height as it grows.
QImage barFill(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    // The gradient runs across the width, so all rows are alike and the bar looks the same at any
    // height.
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, QColor(0xF0, 0xD8, 0x8A));
    g.setColorAt(0.5, QColor(0xC9, 0xA5, 0x4A));
    g.setColorAt(1, QColor(0x8A, 0x6C, 0x26));
    p.fillRect(img.rect(), g);
    return img;
}

// A jump button held down: an inset plate with its arrow lit.
QImage pressedArrow(QSize size, bool up) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(0x0A, 0x18, 0x2E));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0xC9, 0xA5, 0x4A));
    // The half-pixel inset puts the one-pixel line on pixel centres; on whole coordinates
    // antialiasing would smear it over two pixels.
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    const qreal w = size.width(), h = size.height();
    QPainterPath arrow;
    // The arrow spans 28% to 72% of the height: on a plate 50 high, the tip of the up arrow is at
    // 14 and its base at 36. The down arrow swaps the two.
    if (up) {
        arrow.moveTo(w / 2, h * 0.28);
        arrow.lineTo(w * 0.85, h * 0.72);
        arrow.lineTo(w * 0.15, h * 0.72);
    } else {
        arrow.moveTo(w / 2, h * 0.72);
        arrow.lineTo(w * 0.85, h * 0.28);
        arrow.lineTo(w * 0.15, h * 0.28);
    }
    arrow.closeSubpath();
    p.fillPath(arrow, QColor(0xF3, 0xE9, 0xD2));
    return img;
}

}  // namespace

TStoryForm::TStoryForm(app::AppContext& context) : TitleScreen(context, 9) {
    makeBackground("S061");
    TitleImg1 = new ui::ImageControl(this, "TitleImg1", L::TitleImg1);
    TitleImg2 = new ui::ImageControl(this, "TitleImg2", L::TitleImg2);
    int n = 1;
    for (ui::ImageControl* t : {TitleImg1, TitleImg2}) {
        t->setTag(n);
        // n is captured by value, so each title keeps its own number while the loop counts on.
        t->onMouseMove = [this, n](ui::Control&, const ui::MouseArgs&) { titleMouseMove(n); };
        t->onMouseDown = [this, n](ui::Control&, const ui::MouseArgs& a) {
            if (a.button == Qt::LeftButton) titleMouseDown(n);
        };
        t->onClick = [this, n](ui::Control&) { chooseStory(n); };
        ++n;
    }

    Play_PauseImg = new ui::ImageControl(this, "Play_PauseImg", L::Play_PauseImg);
    Play_PauseImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { showPlayFace(true); };
    Play_PauseImg->onMouseUp = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton) Play_PauseImgMouseUp();
    };

    ScrollImg = new ui::ImageControl(this, "ScrollImg", L::ScrollImg);
    // The bar is painted once at its full size; afterwards setBarHeight changes only the control's
    // height.
    ScrollImg->showOwn(barFill(L::ScrollImg.size()));
    ScrollLbl = new ui::TextLabel(this, "ScrollLbl", L::ScrollLbl, ui::kTahoma, 8);
    ScrollLbl->onMouseDown = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton) ScrollLblMouseDown(a.pos.y());
    };
    // Puts out an arrow that is still lit when the pointer reaches the bar. The images are created
    // further down, which works because the handler reads the members when it runs.
    ScrollLbl->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) {
        UpImg->hide();
        DownImg->hide();
    };

    UpImg = new ui::ImageControl(this, "UpImg", L::UpImg);
    UpImg->showOwn(pressedArrow(L::UpImg.size(), true));
    UpLbl = new ui::TextLabel(this, "UpLbl", L::UpLbl, ui::kTahoma, 8);
    DownImg = new ui::ImageControl(this, "DownImg", L::DownImg);
    DownImg->showOwn(pressedArrow(L::DownImg.size(), false));
    DownLbl = new ui::TextLabel(this, "DownLbl", L::DownLbl, ui::kTahoma, 8);
    // The upper button jumps 100 frames back and the lower one 100 forward. The arrow lights on
    // the press, but the jump waits for the release.
    for (auto [label, img, delta] : {std::tuple{UpLbl, UpImg, -kJumpFrames}, std::tuple{DownLbl, DownImg, kJumpFrames}}) {
        img->hide();
        label->onMouseDown = [img](ui::Control&, const ui::MouseArgs& a) {
            if (a.button == Qt::LeftButton) img->show();
        };
        label->onMouseUp = [this, img, delta](ui::Control&, const ui::MouseArgs& a) {
            if (a.button != Qt::LeftButton) return;
            img->hide();
            jump(delta);
        };
    }

    CurrentTimeLbl = new ui::TextLabel(this, "CurrentTimeLbl", L::CurrentTimeLbl, ui::kOthmaniGlyphs, 21);
    TotalTimeLbl = new ui::TextLabel(this, "TotalTimeLbl", L::TotalTimeLbl, ui::kOthmaniGlyphs, 21);
    for (ui::TextLabel* t : {CurrentTimeLbl, TotalTimeLbl}) t->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    CurrentTimeLbl->setCaption("0:0");

    // The animation lies over every picture of the screen, enlarged or not.
    FlashPnl = new ui::Panel(this, "FlashPnl", L::FlashPnl);
    FlashPnl->setColor(Qt::black);
    FlashPnl->onMouseUp = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton) FlashPnlMouseUp();
    };
    SWFQPnl = new ui::VideoPanel(FlashPnl, "SWFQ", L::SWFQ);
    // The video surface covers part of FlashPnl; letting the mouse through makes a click on the
    // picture reach the panel's handler.
    SWFQPnl->setAttribute(Qt::WA_TransparentForMouseEvents);
    FlashPnl->hide();

    StoryTimer = new ui::Timer(this, "StoryTimer", 500, [this] { StoryTimerTimer(); });
    makeAnimatedExit(L::ExitImg);
    SWFQ = context.media->createMovie("TStoryForm.SWFQ");
    SWFQ->setDisplay(SWFQPnl);
    SWFQ->setInputEnabled(false);

    fillStrip(TitlesImageList, "S011");
    fillStrip(Play_PauseImageList, "S012");
    setBarHeight(0);
}

// The movie lets go of the panel before the unique_ptr destroys it.
TStoryForm::~TStoryForm() { SWFQ->setDisplay(nullptr); }

// The height is held between 0 and the full bar, so callers may pass a raw mouse position or a
// computed value.
void TStoryForm::setBarHeight(int h) { ScrollImg->resize(L::ScrollImg.width(), std::clamp(h, 0, L::ScrollImg.height())); }

void TStoryForm::showPlayFace(bool hover) {
    // The strip holds the playing face at 0 and the paused face at 2, each followed by its form
    // under the pointer: paused with the pointer over it is 2 + 1 = 3.
    Play_PauseImg->showFrame(Play_PauseImageList, (SWFQ->isPlaying() ? 0 : 2) + (hover ? 1 : 0));
}

void TStoryForm::FormShow() {
    BackImg->lower();
    FlashPnl->show();
    FlashPnl->raise();
    SWFQ->setInputEnabled(false);
    enterHistory();
    // The story's own sound replaces the music; starting the oasis music only to stop it at once is skipped.
    if (context().music) context().music->StopMusic();
    // Shows the playing face ahead of chooseStory, which starts the movie but leaves this button
    // alone.
    Play_PauseImg->showFrame(Play_PauseImageList, 0);
    chooseStory(1);
}

// n must be 1 or 2, as it indexes kStoryFiles without a check. StoryNum changes even if the movie
// fails to load, and the failure is reported last, when the captions and the timer are already
// set.
void TStoryForm::chooseStory(int n) {
    StoryNum = n;
    SWFQ->setMovie(QString::fromStdString(content::dataPath(state().AppDir, kStoryFiles[n - 1]).string()));
    SWFQ->rewind();
    SWFQ->play();
    TotalTimeLbl->setCaption(frameTimeText(SWFQ->totalFrames()));
    StoryTimer->start();
    if (!SWFQ->isLoaded()) ui::reportError(tr("This story cannot be played.") + "\n" + SWFQ->lastError());
}

void TStoryForm::StoryTimerTimer() {
    // The frame is read once so that the label and the bar show the same moment.
    const int frame = SWFQ->currentFrame();
    CurrentTimeLbl->setCaption(frameTimeText(frame));
    setBarHeight(storyBarHeight(frame, SWFQ->totalFrames(), L::ScrollLbl.height()));
}

void TStoryForm::jump(int delta) {
    // The movie's frames run 0..total-1; a jump past either end stops at it.
    SWFQ->setFrameNum(storyJumpFrame(SWFQ->currentFrame(), delta, SWFQ->totalFrames()));
    // A jump also resumes a paused story, so the button must go back to the playing face.
    SWFQ->play();
    Play_PauseImg->showFrame(Play_PauseImageList, 0);
}

void TStoryForm::ScrollLblMouseDown(int y) {
    // Moves the bar at once; the timer alone would leave it behind the click for up to half a
    // second.
    setBarHeight(y);
    SWFQ->setFrameNum(storyBarFrame(y, SWFQ->totalFrames(), L::ScrollLbl.height()));
    SWFQ->play();
    Play_PauseImg->showFrame(Play_PauseImageList, 0);
}

void TStoryForm::Play_PauseImgMouseUp() {
    SWFQ->setPlaying(!SWFQ->playing());
    // Called after the switch, because the face is chosen from the movie's new state.
    showPlayFace();
}

void TStoryForm::FlashPnlMouseUp() {
    FlashFull = !FlashFull;
    const QRect r = FlashFull ? L::FlashPnlFull : L::FlashPnl;
    FlashPnl->setGeometry(r);
    // The surface is placed relative to FlashPnl, so it starts at (0, 0) wherever the panel lies
    // on the screen.
    SWFQPnl->setGeometry(QRect(QPoint(0, 0), r.size()));
    // The player draws its picture again at the new size (the control once needed input and focus for it).
    SWFQ->setInputEnabled(true);
    SWFQ->redraw();
    SWFQ->setInputEnabled(false);
}

void TStoryForm::titleMouseMove(int n) {
    ui::ImageControl* t = n == 1 ? TitleImg1 : TitleImg2;
    // A title that already shows a picture, lit by the pointer or as the chosen story, is left
    // alone. This also spares a redraw on each further mouse move.
    if (t->hasPicture()) return;
    HideAllImages();
    t->showFrame(TitlesImageList, n - 1);
}

// Frames 0 and 1 are the titles under the pointer, 2 and 3 the pressed ones: title 1 shows frame 2
// and title 2 frame 3. The other title is cleared here because StoryNum changes only with the
// click.
void TStoryForm::titleMouseDown(int n) {
    (n == 1 ? TitleImg1 : TitleImg2)->showFrame(TitlesImageList, n + 1);
    (n == 1 ? TitleImg2 : TitleImg1)->clear();
}

// Clears the pointer looks but keeps the chosen story's title lit, restoring its pressed frame if
// it has no picture. While StoryNum is 0, both titles are cleared.
void TStoryForm::HideAllImages() {
    TitleScreen::HideAllImages();
    if (StoryNum != 1) TitleImg1->clear();
    else if (!TitleImg1->hasPicture()) TitleImg1->showFrame(TitlesImageList, 2);
    if (StoryNum != 2) TitleImg2->clear();
    else if (!TitleImg2->hasPicture()) TitleImg2->showFrame(TitlesImageList, 3);
    showPlayFace();
}

void TStoryForm::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    // The Enter and arrow keys of the keypad carry this modifier; without the mask they would fail
    // the comparisons below.
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    if (key == Qt::Key_Escape) {
        key = 0;
        // Escape first shrinks an enlarged animation; the screen closes only on a further press,
        // and not while the left button is held.
        if (FlashFull) FlashPnlMouseUp();
        else if (!ui::Pointer::instance().leftHeld()) Close();
    } else if (key == Qt::Key_Space && mods == Qt::NoModifier) {
        key = 0;
        Play_PauseImgMouseUp();
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) {
        key = 0;
        FlashPnlMouseUp();
    } else if ((key == Qt::Key_Up || key == Qt::Key_Down) && mods == Qt::ControlModifier) {
        const int n = key == Qt::Key_Up ? 1 : 2;
        key = 0;
        // Lights the title as a mouse press would, since chooseStory does not touch the title
        // pictures.
        titleMouseDown(n);
        chooseStory(n);
    } else if (key == Qt::Key_T && (mods & Qt::ControlModifier)) {
        TitleScreen::FormKeyDown(key, modifiers);
    }
    // No Ctrl+M here: the music option stays as it is while a story plays.
}

void TStoryForm::FormClose() {
    SWFQ->release();  // loaded again on the next show; its mpv handle and buffers go meanwhile
    setBarHeight(0);
    StoryTimer->stop();
    ExitTmr->stop();
    HideAllImages();
    leaveHistory();
    // No music here: the opening menu starts its music again when it repaints.
    FlashPnl->hide();
    BackImg->raise();
    // The history top is read after leaveHistory() has run, so the transition is set from the
    // history as it stands then.
    SetTransition(tag(), state().historyTop());
    Repaint();
}

// Adds the player's state to the fields of the base screen; frames and playing state are asked
// from the movie at the time of the call.
QJsonObject TStoryForm::fields() const {
    QJsonObject o = TitleScreen::fields();
    o["StoryNum"] = StoryNum;
    o["FlashFull"] = FlashFull;
    o["CurrentFrame"] = SWFQ->currentFrame();
    o["TotalFrames"] = SWFQ->totalFrames();
    o["Playing"] = SWFQ->isPlaying();
    return o;
}

}  // namespace readers
