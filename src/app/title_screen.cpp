#include "app/title_screen.h"

#include "app/screen_table.h"
#include "ui/pointer.h"

namespace app {

TitleScreen::TitleScreen(AppContext& context, int tag, QSize size)
    : ui::Screen(*context.stack, tag, screenInfo(tag)->className, size), m_context(context) {}

QImage TitleScreen::LoadPicture(const QString& name) const { return m_context.pictures->picture(name.toStdString()); }

void TitleScreen::fillStrip(ui::ImageList& list, const QString& picture) const { list.fill(LoadPicture(picture), picture); }

bool TitleScreen::onHistory() const { return screenInfo(tag())->onHistory; }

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
    if (onHistory()) state().ScreenHistory.push_back(tag());
    if (m_context.music) m_context.music->CheckSound(tag());
}

void TitleScreen::FormPaint() {
    if (BackImg && !m_backPicture.isEmpty()) BackImg->showPicture(LoadPicture(m_backPicture), m_backPicture);
}

void TitleScreen::FormClose() {
    HideAllImages();
    if (onHistory() && !state().ScreenHistory.empty()) state().ScreenHistory.pop_back();
    if (m_context.music) m_context.music->CheckSound(state().historyTop());
    if (BackImg) BackImg->raise();
    Repaint();
}

void TitleScreen::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    if (ctrl && key == Qt::Key_M) {
        if (m_context.music) m_context.music->setEnabled(!state().MusicEnabled);
        key = 0;
    } else if (ctrl && key == Qt::Key_T) {
        state().TransitionsEnabled = !state().TransitionsEnabled;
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
    m_context.stack->showModal(child, [this] { Repaint(); });
}

QJsonObject TitleScreen::fields() const {
    QJsonObject o;
    o["tag"] = tag();
    o["class"] = className();
    return o;
}

}  // namespace app
