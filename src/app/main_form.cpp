#include "app/main_form.h"

#include "app/layout/main_form_layout.h"
#include "text/cp1256.h"
#include "text/unicode_text.h"
#include "ui/pointer.h"

namespace app {

namespace L = layout::TMainForm;

namespace {

QByteArray glyphs(const char* utf8) {
    const std::string g = text::glyphsFromUnicode(text::decodeUtf8(utf8));
    return QByteArray(g.data(), static_cast<qsizetype>(g.size()));
}

}  // namespace

TMainForm::TMainForm(AppContext& context)
    : TitleScreen(context, 3),
      m_keys(*this, {8, [this](int k) { return itemRect(k); }, [this](int k) { itemClick(k); },
                     [this] { HideAllImages(); }}) {
    makeBackground("S098");
    MoveImg = new ui::ImageControl(this, "MoveImg", L::MoveImg);
    MoveImg->hide();
    DIBImage1 = new ui::ImageControl(this, "DIBImage1", L::DIBImage1);
    DIBImage1->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { HideAllImages(); };
    CircleImg = new ui::ImageControl(this, "CircleImg", L::CircleImg);
    // The circle is part of the background for the pointer: moving onto it from a section button resets.
    CircleImg->setAttribute(Qt::WA_TransparentForMouseEvents);

    MoveTmr = new ui::Timer(this, "MoveTmr", 1, [this] { MoveTmrTimer(); });
    CircleTmr = new ui::Timer(this, "CircleTmr", 50, [this] { CircleTmrTimer(); });

    // The exit strip now; the others when first shown (ensureStrips), in the order book, biography, oasis, icons,
    // circle.
    makeAnimatedExit(L::ExitImg);
    m_sections = {{
        {new ui::ImageControl(this, "EmamKavrelImg", L::EmamKavrelImg), ui::ImageList("EmamKavrelImageList", {38, 39}),
         new ui::Timer(this, "EmamKavrelTmr", 100), 0, 0, 4, 5},
        {new ui::ImageControl(this, "ZerbinImg", L::ZerbinImg), ui::ImageList("ZerbinImageList", {40, 40}),
         new ui::Timer(this, "ZerbinTmr", 100), 0, 27, 2, 6},
        {new ui::ImageControl(this, "VahaImg", L::VahaImg), ui::ImageList("VahaImageList", {38, 39}),
         new ui::Timer(this, "VahaTmr", 100), 0, 54, 8, 7},
    }};
    for (Section& s : m_sections) {
        s.timer->setHandler([this, &s] { sectionTimer(s); });
        s.img->onMouseMove = [this, &s](ui::Control&, const ui::MouseArgs& a) { sectionMouseMove(s, a); };
        s.img->onMouseDown = [this, &s](ui::Control&, const ui::MouseArgs& a) {
            if (a.button != Qt::LeftButton) return;
            s.timer->stop();
            ensureStrips();
            s.img->showFrame(s.list, 21);
        };
        s.img->onClick = [this, &s](ui::Control&) { sectionClick(s); };
    }

    m_icons = {{
        {new ui::ImageControl(this, "AboutTolvaneImg", L::AboutTolvaneImg), 2, 3, 20, 1, glyphs("عن الناشر")},
        {new ui::ImageControl(this, "AboutProgramImg", L::AboutProgramImg), 6, 7, 21, 2, glyphs("عن البرنامج")},
        {new ui::ImageControl(this, "TreeViewImg", L::TreeViewImg), 4, 5, 22, 3, glyphs("خريطة البرنامج")},
        {new ui::ImageControl(this, "OptionsImg", L::OptionsImg), 0, 1, 23, 4, glyphs("الخيارات")},
    }};
    for (Icon& icon : m_icons) {
        icon.img->onMouseMove = [this, &icon](ui::Control&, const ui::MouseArgs&) { iconMouseMove(icon); };
        icon.img->onMouseDown = [&icon, this](ui::Control&, const ui::MouseArgs& a) {
            if (a.button != Qt::LeftButton) return;
            ensureStrips();
            icon.img->showFrame(IconsImageList, icon.pressedFrame);
        };
        icon.img->onClick = [this, &icon](ui::Control&) { iconClick(icon); };
        icon.img->onMouseUp = [this](ui::Control&, const ui::MouseArgs& a) {
            // The release after a click that opened a screen comes when that screen has closed (see iconClick).
            if (a.button != Qt::LeftButton || !isOnTop()) return;
            HideAllImages();
            MoveTmr->stop();
        };
    }
    ExitImg->raise();
    buildPanoramaLayer();
}

void TMainForm::ensureStrips() {
    // The strips show only under the pointer, so they are cut when first needed rather than at start-up, where
    // the circle's alone (81 frames) costs more than the whole panorama.
    if (m_stripsFilled) return;
    m_stripsFilled = true;
    fillStrip(m_sections[1].list, "S137");
    fillStrip(m_sections[0].list, "S138");
    fillStrip(m_sections[2].list, "S139");
    fillStrip(IconsImageList, "S140");
    fillStrip(CircleImageList, "S141");
}

void TMainForm::buildPanoramaLayer() {
    // Without one of its pictures (told already) the skyline stays still: the menu works without it.
    if (!makePanorama(devicePixelRatioF())) return;
    // The layer is composed where it is painted (the window's backing store), from the offset of the last step;
    // a display of another scale (the window moved to another screen) gets a panorama made for it.
    DIBImage1->setPaintHook([this](QImage& target, QPoint at, const QRect& area, qreal scale) {
        if (!qFuzzyCompare(m_panorama->scale(), scale)) makePanorama(scale);
        m_panorama->compose(m_drawnOffset, target, at, area);
    });
}

bool TMainForm::makePanorama(qreal scale) {
    // The panorama keeps its own copy of the strip's pixels (laid out for its steps, at the display's scale),
    // and the hidden MoveImg shows that copy: the decoded picture is neither cached nor kept beside it.
    const QImage back = LoadPicture("S098").copy(L::DIBImage1);
    const QImage strip = LoadTransient("S001"), mask = LoadPicture("S100");
    if (back.isNull() || strip.isNull() || mask.isNull()) return false;
    m_panorama = std::make_unique<Panorama>(strip, mask, back, scale);
    MoveImg->showPicture(m_panorama->strip(), "S001");
    return true;
}

void TMainForm::MoveTmrTimer() {
    // The window [offset - 800, offset) of the strip; its part left of the strip's start continues from the
    // strip's end, so the loop has no seam. Then the offset wraps to the strip's width. The step only asks for
    // a repaint of what moves (the wide clear runs never change); the paint composes the layer.
    m_stripOffset -= 2;
    m_drawnOffset = m_stripOffset;
    if (m_stripOffset <= 0) m_stripOffset = L::PanoramaWidth;
    if (m_panorama) DIBImage1->update(m_panorama->logicalMovingRegion());
}

void TMainForm::FormShow() {
    BackImg->lower();
    state().ScreenHistory = {3};
    if (context().music) context().music->CheckSound(3);
    m_keys.setIndex(0);
    m_stripOffset = L::PanoramaStartOffset;
    MoveTmrTimer();
}

void TMainForm::FormPaint() {
    TitleScreen::FormPaint();
    HideAllImages();
}

void TMainForm::HideAllImages() {
    for (Section& s : m_sections) {
        s.timer->stop();
        s.img->clear();
    }
    CircleTmr->stop();
    CircleImg->clear();
    MoveTmr->start();
    DIBImage1->show();
    for (Icon& icon : m_icons) icon.img->clear();
    if (context().hints) context().hints->hideHint();
    TitleScreen::HideAllImages();
}

void TMainForm::sectionMouseMove(Section& s, const ui::MouseArgs& a) {
    m_keys.setIndex(s.keyIndex);
    if ((a.buttons & Qt::LeftButton) || ui::Pointer::instance().leftHeld() || s.img->hasPicture()) return;
    MoveTmr->stop();
    s.timer->start();
    CircleFrame = s.circleFirst;
    CircleTmr->start();
}

void TMainForm::sectionTimer(Section& s) {
    ensureStrips();
    s.img->showFrame(s.list, s.frame);
    s.frame = (s.frame + 1) % 21;
}

void TMainForm::CircleTmrTimer() {
    ensureStrips();
    CircleImg->showFrame(CircleImageList, CircleFrame);
    if (CircleFrame != 26 && CircleFrame != 53 && CircleFrame != 80) ++CircleFrame;
}

void TMainForm::sectionClick(Section& s) {
    HideAllImages();
    MoveTmr->stop();
    DIBImage1->hide();
    SetTransition(3, s.tag);
    if (TitleScreen* child = context().screen(s.tag)) context().stack->showModal(child, [this] { Repaint(); });
}

void TMainForm::iconMouseMove(Icon& icon) {
    m_keys.setIndex(icon.keyIndex);
    if (icon.img->hasPicture()) return;
    HideAllImages();
    MoveTmr->stop();
    ensureStrips();
    icon.img->showFrame(IconsImageList, icon.hoverFrame);
    if (context().hints) context().hints->showFor(icon.img, icon.hint);
}

void TMainForm::iconClick(Icon& icon) {
    TitleScreen* child = context().screen(icon.tag);
    if (!child) return;
    // What follows the click: the release's reset, which leaves the panorama still.
    auto release = [this] {
        HideAllImages();
        MoveTmr->stop();
    };
    if (icon.tag == 23) {
        // The options screen opens over the menu as it is: no reset, no transition, no repaint.
        context().stack->showModal(child, release);
        return;
    }
    HideAllImages();
    MoveTmr->stop();
    DIBImage1->hide();
    SetTransition(3, icon.tag);
    context().stack->showModal(child, [this, release] {
        Repaint();
        release();
    });
}

void TMainForm::ExitImgMouseMove() {
    m_keys.setIndex(8);
    MoveTmr->stop();
    ExitTmr->start();
}

QRect TMainForm::itemRect(int k) const {
    static constexpr std::array<QRect, 8> items{L::AboutTolvaneImg, L::AboutProgramImg, L::TreeViewImg, L::OptionsImg,
                                                L::EmamKavrelImg,   L::ZerbinImg,       L::VahaImg,     L::ExitImg};
    return k >= 1 && k <= 8 ? items[static_cast<std::size_t>(k - 1)] : QRect();
}

void TMainForm::itemClick(int k) {
    if (k <= 4) iconClick(m_icons[static_cast<std::size_t>(k - 1)]);
    else if (k <= 7) sectionClick(m_sections[static_cast<std::size_t>(k - 5)]);
    else ExitImgClick();
}

void TMainForm::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    if (!m_keys.keyDown(key)) TitleScreen::FormKeyDown(key, modifiers);
}

QJsonObject TMainForm::fields() const {
    QJsonObject o = TitleScreen::fields();
    o["KeyIndex"] = m_keys.index();
    o["StripOffset"] = m_stripOffset;
    o["CircleFrame"] = CircleFrame;
    return o;
}

}  // namespace app
