#include "app/title_screen.h"

#include "app/options_form.h"
#include "app/screen_table.h"
#include "content/content_error.h"
#include "ui/error_report.h"
#include "ui/pointer.h"

namespace app {

TitleScreen::TitleScreen(AppContext& context, int tag, QSize size)
    : ui::Screen(*context.stack, tag, screenInfo(tag)->className, size), m_context(context) {}

namespace {

// A picture from the cache, or a null image when it cannot be had (told once in the run).
QImage pictureOrNothing(const std::function<QImage()>& load) {
    try {
        return load();
    } catch (const content::ContentError& e) {
        ui::reportErrorOnce(QString::fromStdString(e.what()));
    } catch (const std::bad_alloc&) {
        ui::reportErrorOnce("There is not enough memory for a picture of the library.");
    }
    return {};
}

}  // namespace

QImage TitleScreen::LoadPicture(const QString& name) const {
    return pictureOrNothing([&] { return m_context.pictures->picture(name.toStdString()); });
}

QImage TitleScreen::LoadTransient(const QString& name) const {
    return pictureOrNothing([&] { return m_context.pictures->transient(name.toStdString()); });
}

void TitleScreen::fillStrip(ui::ImageList& list, const QString& picture) const {
    // The list's frames share the strip's pixels and keep them, so the strip need not stay in the cache.
    list.fill(LoadTransient(picture), picture);
}

bool TitleScreen::onHistory() const { return screenInfo(tag())->onHistory; }

void TitleScreen::enterHistory() {
    if (!onHistory() || m_inHistory) return;
    state().ScreenHistory.push_back(tag());
    m_inHistory = true;
}

void TitleScreen::leaveHistory() {
    if (!m_inHistory) return;
    if (!state().ScreenHistory.empty()) state().ScreenHistory.pop_back();
    m_inHistory = false;
}

void TitleScreen::makeBackground(const QString& picture) {
    m_backPicture = picture;
    BackImg = new ui::ImageControl(this, "BackImg", QRect(QPoint(0, 0), size()));
    BackImg->lower();
    BackImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { HideAllImages(); };
}

void TitleScreen::makeAnimatedExit(const QRect& where) {
    ExitImg = new ui::ImageControl(this, "ExitImg", where);
    ExitTmr = new ui::Timer(this, "ExitTmr", 20, [this] { ExitTmrTimer(); });
    fillStrip(ExitImageList, "S009");
    ExitImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { ExitImgMouseMove(); };
    ExitImg->onClick = [this](ui::Control&) { ExitImgClick(); };
}

void TitleScreen::ExitImgMouseMove() {
    if (ExitImg->hasPicture()) return;
    HideAllImages();
    ExitTmr->start();
}

void TitleScreen::ExitTmrTimer() {
    ExitImg->showFrame(ExitImageList, m_exitFrame);
    m_exitFrame = (m_exitFrame + 1) % 31;
}

void TitleScreen::HideAllImages() {
    if (ExitTmr) ExitTmr->stop();
    if (ExitImg) ExitImg->clear();
}

void TitleScreen::FormShow() {
    if (BackImg) BackImg->lower();
    enterHistory();
    if (m_context.music) m_context.music->CheckSound(tag());
}

void TitleScreen::FormPaint() {
    if (!BackImg || m_backPicture.isEmpty()) return;
    const QImage back = LoadPicture(m_backPicture);
    if (!back.isNull()) {
        BackImg->showPicture(back, m_backPicture);
        return;
    }
    // Without its picture the screen is the backdrop's black, its buttons still where they were.
    QImage black(size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    BackImg->showOwn(black);
}

void TitleScreen::FormClose() {
    HideAllImages();
    leaveHistory();
    if (m_context.music) m_context.music->CheckSound(state().historyTop());
    if (BackImg) BackImg->raise();
    // Only the main menu returns to itself (when the program ends): no change to draw then.
    if (state().historyTop() != tag()) SetTransition(tag(), state().historyTop());
    Repaint();
}

void TitleScreen::CloseDone() {
    leaveHistory();
    // The background is drawn again at the next show; a closed screen keeping it would hold its pixels (or a
    // transition's last frame) for the rest of the run.
    if (BackImg) BackImg->clear();
}

void TitleScreen::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    // The switches are the options screen's radio buttons, worked from here even while it is hidden.
    if (ctrl && key == Qt::Key_M) {
        if (m_context.options) m_context.options->toggleMusic();
        else if (m_context.music) m_context.music->setEnabled(!state().MusicEnabled);
        key = 0;
    } else if (ctrl && key == Qt::Key_T) {
        if (m_context.options) m_context.options->toggleTransitions();
        else state().TransitionsEnabled = !state().TransitionsEnabled;
        key = 0;
    } else if (key == Qt::Key_Escape && closesOnEsc()) {
        key = 0;
        if (!ui::Pointer::instance().leftHeld()) Close();
    }
}

void TitleScreen::openChild(int childTag) {
    TitleScreen* child = m_context.screen(childTag);
    if (!child) return;
    HideAllImages();
    SetTransition(tag(), childTag);
    m_context.stack->showModal(child, [this] { Repaint(); });
}

void TitleScreen::SetTransition(int fromTag, int toTag) {
    if (!m_context.transitions || !BackImg) return;
    // A transition whose pictures fail is left out (told once); the screen change itself goes on.
    pictureOrNothing([&] {
        m_context.transitions->SetTransition(fromTag, toTag, *BackImg);
        return QImage();
    });
}

QJsonObject TitleScreen::fields() const {
    QJsonObject o;
    o["tag"] = tag();
    o["class"] = className();
    return o;
}

}  // namespace app
