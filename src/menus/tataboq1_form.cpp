/*
 * Runs a menu of nine titles and an exit on one key index, 1 to 9 for the titles and 10 for the
 * exit. With the mouse, a press stores the title's tag in m_pressed and shows its pressed frame,
 * and the release opens the set only if the tags agree. The key action calls openSet directly, so
 * both ways meet there, where the shared state is filled before the child screen opens.
 */
#include "menus/tataboq1_form.h"

#include <random>

#include "menus/layout/tataboq1_form_layout.h"

namespace menus {

namespace L = layout::TTataboq1Form;

namespace {

constexpr int kExitItem = 10;
constexpr int kMatchingGame = 13;

} // namespace

TTataboq1Form::TTataboq1Form(app::AppContext& context)
    : TitleScreen(context, 12),
      m_keys(*this, {kExitItem,
                     [this](int k) {
                         // Items count from 1 and the array from 0, so item 9 is slot 8.
                         return k < kExitItem ? m_titles[static_cast<std::size_t>(k - 1)]->geometry()
                                              : ExitImg->geometry();
                     },
                     [this](int k) {
                         if (k < kExitItem)
                             openSet(k);
                         else
                             ExitImgClick();
                     },
                     [this] { HideAllImages(); }}) {
    makeBackground("S067");
    makeAnimatedExit(L::ExitImg);
    fillStrip(TitlesImageList, "S015");
    for (int k = 1; k <= 9; ++k) {
        auto* title = new ui::ImageControl(this, QString("Title%1Img").arg(k),
                                           L::TitleImg[static_cast<std::size_t>(k - 1)]);
        title->setTag(k);
        title->onMouseMove = [this](ui::Control& c, const ui::MouseArgs&) {
            TitleImgMouseMove(static_cast<ui::ImageControl&>(c));
        };
        title->onMouseDown = [this](ui::Control& c, const ui::MouseArgs& a) {
            TitleImgMouseDown(static_cast<ui::ImageControl&>(c), a);
        };
        title->onMouseUp = [this](ui::Control& c, const ui::MouseArgs& a) {
            TitleImgMouseUp(static_cast<ui::ImageControl&>(c), a);
        };
        m_titles[static_cast<std::size_t>(k - 1)] = title;
    }
    // The titles were created after the exit and so stack above it; where they overlap, the exit
    // must come out on top.
    ExitImg->raise();
}

void TTataboq1Form::TitleImgMouseMove(ui::ImageControl& title) {
    m_keys.setIndex(title.tag());
    // Keeps a lit title as it is, and a pressed one from falling back to its hover frame while the
    // pointer moves.
    if (title.hasPicture())
        return;
    HideAllImages();
    // Each title owns two frames in the strip: title 3 hovers with frame 4 and is pressed with
    // frame 5.
    title.showFrame(TitlesImageList, 2 * title.tag() - 2);
}

void TTataboq1Form::TitleImgMouseDown(ui::ImageControl& title, const ui::MouseArgs& a) {
    if (a.button != Qt::LeftButton)
        return;
    m_pressed = title.tag();
    HideAllImages();
    title.showFrame(TitlesImageList, 2 * title.tag() - 1);
}

void TTataboq1Form::TitleImgMouseUp(ui::ImageControl& title, const ui::MouseArgs& a) {
    // A release without a press on this same title does nothing.
    if (a.button != Qt::LeftButton || m_pressed != title.tag())
        return;
    // Cleared before the screen opens, so one press opens one set; no title has tag 0.
    m_pressed = 0;
    openSet(title.tag());
}

void TTataboq1Form::openSet(int set) {
    // Both state fields are written before openChild; the range includes both ends, so the variant
    // is 0, 1 or 2.
    state().Selection = set;
    // The title's generator, seeded once at start (and by drive scripts), gives each opening a fresh variant.
    state().BackVariant = std::uniform_int_distribution<int>(0, 2)(context().random);
    openChild(kMatchingGame);
}

void TTataboq1Form::ExitImgMouseMove() {
    m_keys.setIndex(kExitItem);
    TitleScreen::ExitImgMouseMove();
}

void TTataboq1Form::HideAllImages() {
    for (ui::ImageControl* t : m_titles)
        t->clear();
    TitleScreen::HideAllImages();
}

void TTataboq1Form::FormShow() {
    TitleScreen::FormShow();
    m_keys.setIndex(0);
    // Forgets a press whose release did not reach this screen before it was left.
    m_pressed = 0;
}

void TTataboq1Form::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    if (!m_keys.keyDown(key))
        TitleScreen::FormKeyDown(key, modifiers);
}

QJsonObject TTataboq1Form::fields() const {
    QJsonObject o = TitleScreen::fields();
    o["KeyIndex"] = m_keys.index();
    return o;
}

} // namespace menus
