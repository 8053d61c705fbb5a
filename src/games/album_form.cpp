/*
 * Runs the album screen: the constructor builds both sections, the timers and the player, and the
 * click handlers then switch between them. A photo change goes from a button or AutoTmr through
 * stepPhoto to MakeTransition, and WipeTmr draws the wipe until the new photo stands under its own
 * name. For the video, SVideoImgClick opens and plays the file while ScrollTmr polls the player to
 * move the bar and to notice the end. Section, AutoShow and a non-empty m_wipeTarget (a wipe is
 * running) are the state these paths share, and finishWipe has to run before ShowPhotoImg is given
 * another picture.
 */
#include "games/album_form.h"

#include <QPainter>

#include <initializer_list>
#include <tuple>

#include "content/app_dir.h"
#include "content/content_error.h"
#include "games/layout/album_form_layout.h"
#include "readers/playback_progress.h"
#include "readers/progress_fill.h"
#include "ui/error_report.h"

namespace games {

namespace L = layout::TAlbumForm;

namespace {

// The same numbers as Section: 1 for photos, 2 for the video.
constexpr int kPhotoTab = 1, kVideoTab = 2;

// 87 gives "S087". The fixed "S0" suits two-digit numbers, which holds for kFirstPhoto to
// kLastPhoto (87 to 91).
QString photoName(int n) { return QString("S0%1").arg(n); }

}  // namespace

TAlbumForm::TAlbumForm(app::AppContext& context) : TitleScreen(context, 18) {
    makeBackground("S084");
    SPhotoImg = new ui::ImageControl(this, "SPhotoImg", L::SPhotoImg);
    SPhotoImg->setTag(kPhotoTab);
    SVideoImg = new ui::ImageControl(this, "SVideoImg", L::SVideoImg);
    SVideoImg->setTag(kVideoTab);
    // The press only changes how the tabs look; the section itself changes in the click handlers
    // below.
    for (ui::ImageControl* t : {SPhotoImg, SVideoImg}) {
        const int tab = t->tag();
        t->onMouseMove = [this, tab](ui::Control&, const ui::MouseArgs&) { tabMouseMove(tab); };
        t->onMouseDown = [this, tab](ui::Control&, const ui::MouseArgs& a) {
            if (a.button == Qt::LeftButton) tabMouseDown(tab);
        };
    }
    SPhotoImg->onClick = [this](ui::Control&) { SPhotoImgClick(); };
    SVideoImg->onClick = [this](ui::Control&) { SVideoImgClick(); };

    // The photo section.
    PhotoPnl = new ui::Panel(this, "PhotoPnl", L::PhotoPnl);
    PhotoImg = new ui::ImageControl(PhotoPnl, "PhotoImg", L::PhotoImg);
    ShowPhotoImg = new ui::ImageControl(PhotoPnl, "ShowPhotoImg", L::ShowPhotoImg);
    PreviousImg = new ui::ImageControl(PhotoPnl, "PreviousImg", L::PreviousImg);
    AutoImg = new ui::ImageControl(PhotoPnl, "AutoImg", L::AutoImg);
    NextImg = new ui::ImageControl(PhotoPnl, "NextImg", L::NextImg);
    NextImg->onClick = [this](ui::Control&) { NextImgClick(); };
    // A double click is wired to the same step, so that event moves the album on as well.
    NextImg->onDblClick = [this](ui::Control&) { NextImgClick(); };
    PreviousImg->onClick = [this](ui::Control&) { PreviousImgClick(); };
    PreviousImg->onDblClick = [this](ui::Control&) { PreviousImgClick(); };
    AutoImg->onClick = [this](ui::Control&) { AutoImgClick(); };
    // Pressed and released looks of the step buttons, only while they are drawn (the slide show is off).
    for (auto [button, pressed, released] : {std::tuple{NextImg, 5, 4}, std::tuple{PreviousImg, 1, 0}}) {
        // Plain copies, because a C++17 lambda cannot capture the names of a structured binding.
        ui::ImageControl* b = button;
        const int down = pressed, up = released;
        b->onMouseDown = [this, b, down](ui::Control&, const ui::MouseArgs& a) {
            if (a.button == Qt::LeftButton && !AutoShow) b->showFrame(PhotoButtonsImageList, down);
        };
        b->onMouseUp = [this, b, up](ui::Control&, const ui::MouseArgs& a) {
            if (a.button == Qt::LeftButton && !AutoShow) b->showFrame(PhotoButtonsImageList, up);
        };
    }

    // The video section.
    VideoPnl = new ui::Panel(this, "VideoPnl", L::VideoPnl);
    VideoImg = new ui::ImageControl(VideoPnl, "VideoImg", L::VideoImg);
    DisplayVideoPnl = new ui::VideoPanel(VideoPnl, "DisplayVideoPnl", L::DisplayVideoPnl);
    Play_PauseImg = new ui::ImageControl(VideoPnl, "Play_PauseImg", L::Play_PauseImg);
    Play_PauseImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { showPlayFace(true); };
    Play_PauseImg->onMouseUp = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton) Play_PauseImgMouseUp();
    };
    ScrollImg = new ui::ImageControl(VideoPnl, "ScrollImg", L::ScrollImg);
    // The fill is drawn once at the bar's full size; afterwards setProgress changes just the width
    // of the control.
    ScrollImg->showOwn(readers::progressFill(L::ScrollImg.size()));
    // The label takes the presses because its width stays fixed while ScrollImg grows and shrinks,
    // so x can be measured against the whole bar.
    ScrollLbl = new ui::TextLabel(VideoPnl, "ScrollLbl", L::ScrollLbl, ui::kTahoma, 8);
    ScrollLbl->onMouseDown = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton) ScrollLblMouseDown(a.pos.x());
    };
    VideoPnl->hide();

    // These surfaces have no hover look of their own, so a move over them puts the buttons and
    // tabs back to rest.
    for (ui::Control* passive : std::initializer_list<ui::Control*>{PhotoPnl, VideoPnl, PhotoImg, ShowPhotoImg,
                                                                     VideoImg, DisplayVideoPnl})
        passive->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { HideAllImages(); };

    AutoTmr = new ui::Timer(this, "AutoTmr", 5000, [this] { AutoTmrTimer(); });
    // The progress follower asks for every millisecond; ui::Timer runs it at 16 ms, the display's pace.
    ScrollTmr = new ui::Timer(this, "ScrollTmr", 1, [this] { ScrollTmrTimer(); });
    WipeTmr = new ui::Timer(this, "WipeTmr", ui::Timer::kShortestInterval, [this] { WipeTmrTimer(); });
    makeAnimatedExit(L::ExitImg);
    MP = context.media->createPlayer("TAlbumForm.MP");
    MP->setDisplay(DisplayVideoPnl);

    fillStrip(Play_PauseImageList, "S014");
    fillStrip(TabsImageList, "S035");
    fillStrip(PhotoButtonsImageList, "S036");
    PhotoImg->showPicture(LoadPicture("S085"), "S085");
    VideoImg->showPicture(LoadPicture("S086"), "S086");
    setProgress(0);
}

// The destructor body runs before the member MP is destroyed and before the base class deletes the
// child widgets, so the player lets go of the panel while both still exist.
TAlbumForm::~TAlbumForm() { MP->setDisplay(nullptr); }

// Stopped counts as open: a video that has run to its end can still be played again or jumped in.
bool TAlbumForm::videoOpen() const {
    const media::Mode m = MP->mode();
    return m == media::Mode::Playing || m == media::Mode::Paused || m == media::Mode::Stopped;
}

void TAlbumForm::showPlayFace(bool hover) {
    // Frames 0 and 1 are the playing face, 2 and 3 the face for any other mode; hovering adds 1.
    // Paused under the pointer gives 2 + 1 = 3.
    Play_PauseImg->showFrame(Play_PauseImageList, (MP->mode() == media::Mode::Playing ? 0 : 2) + (hover ? 1 : 0));
}

void TAlbumForm::setProgress(int width) { ScrollImg->resize(width, L::ScrollImg.height()); }

void TAlbumForm::FormShow() {
    // FormClose raised the background over everything, so it goes back underneath first.
    BackImg->lower();
    PhotoNum = kFirstPhoto;
    // AutoImgClick toggles, so the flag must be false here for the slide show to come up running,
    // whatever state the last visit left.
    AutoShow = false;
    AutoImgClick();
    SPhotoImgClick();
    TitleScreen::FormShow();  // history and music
    // Ends any running wipe before the first photo is set; otherwise its next tick would draw over
    // that photo.
    finishWipe();
    ShowPhotoImg->showPicture(LoadPicture(photoName(PhotoNum)), photoName(PhotoNum));
}

void TAlbumForm::SPhotoImgClick() {
    Section = 1;
    PhotoPnl->show();
    VideoPnl->hide();
    // Started even when the slide show is off; AutoTmrTimer checks AutoShow before it steps.
    AutoTmr->start();
    ScrollTmr->stop();
    setProgress(0);
    // SVideoImgClick returns early while videoOpen() holds, so closing the player is what lets the
    // video tab open the file afresh.
    MP->close();
}

void TAlbumForm::SVideoImgClick() {
    Section = 2;
    PhotoPnl->hide();
    if (videoOpen()) return;  // the video goes on as it is
    AutoTmr->stop();
    ScrollTmr->start();
    MP->setFileName(QString::fromStdString(content::dataPath(state().AppDir, kVideoFile).string()));
    VideoPnl->show();
    try {
        // Only a ContentError is handled here. The return in the handler skips play(), and
        // ScrollTmr is stopped before the message so that nothing polls a player without a video.
        MP->open();
    } catch (const content::ContentError& e) {
        // The section stays, empty; the tab tries again.
        ScrollTmr->stop();
        showPlayFace();
        ui::reportError(tr("The video cannot be played.") + "\n" + QString::fromStdString(e.what()));
        return;
    }
    MP->play();
    showPlayFace();
}

void TAlbumForm::AutoImgClick() {
    AutoShow = !AutoShow;
    if (AutoShow) {
        AutoImg->showFrame(PhotoButtonsImageList, 2);
        // The step buttons are cleared rather than hidden, and their click handlers test AutoShow
        // themselves.
        NextImg->clear();
        PreviousImg->clear();
        AutoTmr->start();
    } else {
        NextImg->showFrame(PhotoButtonsImageList, 4);
        PreviousImg->showFrame(PhotoButtonsImageList, 0);
        AutoImg->clear();
        AutoTmr->stop();
    }
}

// Only the sign of delta counts. The numbers wrap at both ends: forward from 91 comes 87, back
// from 87 comes 91. The sign also sets the direction of the wipe.
void TAlbumForm::stepPhoto(int delta) {
    if (delta > 0) PhotoNum = PhotoNum == kLastPhoto ? kFirstPhoto : PhotoNum + 1;
    else PhotoNum = PhotoNum == kFirstPhoto ? kLastPhoto : PhotoNum - 1;
    MakeTransition(photoName(PhotoNum), delta > 0);
}

void TAlbumForm::NextImgClick() {
    if (!AutoShow) stepPhoto(+1);
}

void TAlbumForm::PreviousImgClick() {
    if (!AutoShow) stepPhoto(-1);
}

void TAlbumForm::AutoTmrTimer() {
    if (AutoShow && !PhotoPnl->isHidden()) stepPhoto(+1);
}

void TAlbumForm::MakeTransition(const QString& pictureName, bool forward) {
    // A step asked for while a wipe runs first completes that wipe, as the next photo starts from it.
    finishWipe();
    const QImage next = LoadPicture(pictureName);
    // The wipe starts from what ShowPhotoImg shows now, so this must be read after finishWipe has
    // put the previous photo there in full.
    m_wipe = PhotoWipe(ShowPhotoImg->picture(), next, forward);
    // Set before the timer starts, since a tick that finds no target stops the timer without
    // drawing.
    m_wipeTarget = pictureName;
    ShowPhotoImg->showOwn(m_wipe.shown());
    WipeTmr->start();
}

void TAlbumForm::WipeTmrTimer() {
    if (m_wipeTarget.isEmpty()) {
        WipeTmr->stop();
        return;
    }
    m_wipe.drawStep();
    if (m_wipe.running()) {
        // Half-drawn states go up through showOwn, without a picture name; the name is given once
        // the wipe is complete.
        ShowPhotoImg->showOwn(m_wipe.shown());
        return;
    }
    WipeTmr->stop();
    ShowPhotoImg->showPicture(m_wipe.shown(), m_wipeTarget);
    // Cleared last: the call above still needs the name, and an empty target is what marks the
    // wipe as over.
    m_wipeTarget.clear();
}

void TAlbumForm::finishWipe() {
    if (m_wipeTarget.isEmpty()) return;
    m_wipe.finish();
    // Called directly instead of waiting for a tick, so the closing steps are in one place. It
    // calls drawStep once more on the finished wipe and relies on running() being false by then.
    WipeTmrTimer();
}

void TAlbumForm::tabMouseMove(int tab) {
    ui::ImageControl* t = tab == kPhotoTab ? SPhotoImg : SVideoImg;
    // A tab that already has a picture is either hovered or selected, so the selected look is not
    // replaced by the hover look.
    if (t->hasPicture()) return;
    HideAllImages();
    t->showFrame(TabsImageList, tab == kPhotoTab ? 2 : 0);
}

// Frames 2 and 3 are the photo tab's hover and selected looks, 0 and 1 the video tab's. Section is
// left alone, so if the press does not become a click, the next HideAllImages restores the tab
// that Section names.
void TAlbumForm::tabMouseDown(int tab) {
    (tab == kPhotoTab ? SPhotoImg : SVideoImg)->showFrame(TabsImageList, tab == kPhotoTab ? 3 : 1);
    (tab == kPhotoTab ? SVideoImg : SPhotoImg)->clear();
}

void TAlbumForm::HideAllImages() {
    TitleScreen::HideAllImages();
    showPlayFace();
    ui::ImageControl* selected = Section == 1 ? SPhotoImg : SVideoImg;
    ui::ImageControl* other = Section == 1 ? SVideoImg : SPhotoImg;
    // Redrawn only when blank, as this runs on every pointer move over the passive surfaces.
    if (!selected->hasPicture()) selected->showFrame(TabsImageList, Section == 1 ? 3 : 1);
    other->clear();
}

void TAlbumForm::Play_PauseImgMouseUp() {
    if (!videoOpen()) return;
    if (MP->mode() == media::Mode::Playing) MP->pause();
    else MP->play();
    showPlayFace();
}

void TAlbumForm::ScrollLblMouseDown(int x) {
    if (!videoOpen()) return;
    // Both ends are allowed: 0 is the start of the bar and the full width its end.
    x = std::clamp(x, 0, L::ScrollLbl.width());
    setProgress(x);
    MP->setPosition(readers::jumpPosition(x, MP->length(), L::ScrollLbl.width()));
    // A jump also resumes a paused video, which is why frame 0, the playing face, is set below.
    MP->play();
    Play_PauseImg->showFrame(Play_PauseImageList, 0);
}

void TAlbumForm::ScrollTmrTimer() {
    setProgress(readers::progressWidth(MP->position(), MP->length(), L::ScrollLbl.width()));
    if (MP->mode() == media::Mode::Stopped) {
        // The video has ended: wait paused at its start, so the next play begins from there.
        HideAllImages();
        MP->setPosition(0);
        // Leaving Stopped keeps this branch from running again on the next tick. HideAllImages
        // came first, while the mode was still Stopped, so the button shows frame 2.
        MP->pauseOnly();
    }
}

void TAlbumForm::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    // Keys on the numeric pad carry an extra modifier; without it they match the same shortcuts.
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    if (key == Qt::Key_Space && mods == Qt::NoModifier) {
        key = 0;
        Play_PauseImgMouseUp();
    } else if (key == Qt::Key_Right && mods == Qt::ControlModifier) {
        key = 0;
        // A key brings no mouse press, so the tab's look is set here before the section changes.
        tabMouseDown(kPhotoTab);
        SPhotoImgClick();
    } else if (key == Qt::Key_Left && mods == Qt::ControlModifier) {
        key = 0;
        tabMouseDown(kVideoTab);
        SVideoImgClick();
    } else if (key == Qt::Key_PageDown) {
        key = 0;
        NextImgClick();
    } else if (key == Qt::Key_PageUp) {
        key = 0;
        PreviousImgClick();
    } else {
        TitleScreen::FormKeyDown(key, modifiers);
    }
}

void TAlbumForm::FormClose() {
    MP->close();
    ScrollTmr->stop();
    AutoTmr->stop();
    // With the timers stopped, this also empties m_wipeTarget, so no wipe carries over to the next
    // visit.
    finishWipe();
    setProgress(0);
    SPhotoImg->clear();
    // HideAllImages skips a selected tab that has a picture; clearing both first makes it draw the
    // selected look anew.
    SVideoImg->clear();
    HideAllImages();
    // The closing steps every screen shares, with both sections hidden under the background.
    leaveHistory();
    // Comes after leaveHistory, so that the top of the history, used here and for the transition
    // below, is the entry that remains.
    if (context().music) context().music->CheckSound(state().historyTop());
    PhotoPnl->hide();
    VideoPnl->hide();
    BackImg->raise();
    SetTransition(tag(), state().historyTop());
    Repaint();
}

QJsonObject TAlbumForm::fields() const {
    QJsonObject o = TitleScreen::fields();
    o["Section"] = Section;
    o["PhotoNum"] = PhotoNum;
    o["AutoShow"] = AutoShow;
    // With no wipe running, the full step count is reported, the same as for a completed one.
    o["WipeStep"] = m_wipeTarget.isEmpty() ? PhotoWipe::kSteps : m_wipe.stepsDone();
    return o;
}

}  // namespace games
