/*
 * Runs a menu of twelve still titles and an exit on one key index, 1 to 12 for the titles and 13
 * for the exit. A hover sets the index and lights one title; a click and the key action both go
 * through TitleImgClick, which looks the screen up in a fixed table. Four titles share one screen,
 * so the shared state tells it which of them was chosen. Each paint also lets the music follow the
 * top of the history.
 */
#include "menus/vaha_form.h"

#include "menus/layout/vaha_form_layout.h"
#include "menus/static_exit.h"

namespace menus {

namespace L = layout::TVahaForm;

namespace {

constexpr int kExitItem = 13;
// Title K opens kTargets[K - 1]: story, question quiz, the audio list four times, matching menu, persons
// quiz, picture puzzle, ordering puzzle, number guessing, album.
constexpr std::array<int, 12> kTargets{9, 10, 11, 11, 11, 11, 12, 14, 15, 16, 17, 18};

} // namespace

int TVahaForm::targetOf(int title) {
    // Title 7 gives slot 6, screen 12; a number outside 1 to 12 gives 0 instead of reading past
    // the table.
    return title >= 1 && title <= 12 ? kTargets[static_cast<std::size_t>(title - 1)] : 0;
}

TVahaForm::TVahaForm(app::AppContext& context)
    : TitleScreen(context, 8),
      m_keys(*this, {kExitItem,
                     [this](int k) {
                         return k < kExitItem ? m_titles[static_cast<std::size_t>(k - 1)]->geometry()
                                              : ExitImg->geometry();
                     },
                     [this](int k) {
                         if (k < kExitItem)
                             TitleImgClick(k);
                         else
                             ExitImgClick();
                     },
                     [this] { HideAllImages(); }}) {
    makeBackground("S060");
    fillStrip(TitlesImageList, "S020");
    fillStrip(m_exitFrames, "S039");
    for (int k = 1; k <= 12; ++k) {
        auto* title = new ui::ImageControl(this, QString("TitleImg%1").arg(k),
                                           L::TitleImg[static_cast<std::size_t>(k - 1)]);
        title->setTag(k);
        title->onMouseMove = [this](ui::Control& c, const ui::MouseArgs&) {
            TitleImgMouseMove(static_cast<ui::ImageControl&>(c));
        };
        title->onClick = [this](ui::Control& c) { TitleImgClick(c.tag()); };
        m_titles[static_cast<std::size_t>(k - 1)] = title;
    }
    // Created after the titles, so it stacks above them without being raised.
    ExitImg = new ui::ImageControl(this, "ExitImg", L::ExitImg);
    // The index is set on every move, even when the exit is already lit, since the callback runs
    // before that check.
    wireStaticExit(*ExitImg, m_exitFrames, [this] { m_keys.setIndex(kExitItem); });
    ExitImg->onClick = [this](ui::Control&) { ExitImgClick(); };
}

void TVahaForm::TitleImgMouseMove(ui::ImageControl& title) {
    m_keys.setIndex(title.tag());
    // The title is already lit, so nothing needs redrawing.
    if (title.hasPicture())
        return;
    HideAllImages();
    // One frame per title, counted from 0: title 12 shows frame 11.
    title.showFrame(TitlesImageList, title.tag() - 1);
}

void TVahaForm::TitleImgClick(int title) {
    // Titles 3 to 6 all open screen 11 and differ only in AudioListKind, which must be set before
    // the screen opens. Other titles leave its last value in place.
    if (title >= 3 && title <= 6)
        state().AudioListKind = title;
    openChild(targetOf(title));
}

void TVahaForm::HideAllImages() {
    for (ui::ImageControl* t : m_titles)
        t->clear();
    TitleScreen::HideAllImages();
}

void TVahaForm::FormShow() {
    TitleScreen::FormShow();
    // Each visit starts with no item chosen.
    m_keys.setIndex(0);
}

void TVahaForm::FormPaint() {
    TitleScreen::FormPaint();
    // The context may have no music object, in which case painting goes on without it.
    if (context().music)
        context().music->CheckSound(state().historyTop());
}

void TVahaForm::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    // The base handles only what m_keys leaves.
    if (!m_keys.keyDown(key))
        TitleScreen::FormKeyDown(key, modifiers);
}

QJsonObject TVahaForm::fields() const {
    QJsonObject o = TitleScreen::fields();
    o["KeyIndex"] = m_keys.index();
    return o;
}

} // namespace menus
