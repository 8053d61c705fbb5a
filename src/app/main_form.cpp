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

TMainForm::TMainForm(AppContext& context) : TitleScreen(context, 3) {
    makeBackground("S098");
    MoveImg = new ui::ImageControl(this, "MoveImg", L::MoveImg);
    MoveImg->hide();
    DIBImage1 = new ui::ImageControl(this, "DIBImage1", L::DIBImage1);
    DIBImage1->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { HideAllImages(); };
    CircleImg = new ui::ImageControl(this, "CircleImg", L::CircleImg);

    MoveTmr = new ui::Timer(this, "MoveTmr", 1, [this] { MoveTmrTimer(); });
    CircleTmr = new ui::Timer(this, "CircleTmr", 50, [this] { CircleTmrTimer(); });

    // Strips in the order the menu has always filled them: exit, book, biography, oasis, icons, circle.
    makeAnimatedExit(L::ExitImg);
    m_sections = {{
        {new ui::ImageControl(this, "EmamKavrelImg", L::EmamKavrelImg), ui::ImageList("EmamKavrelImageList", {38, 39}),
         new ui::Timer(this, "EmamKavrelTmr", 100), 0, 0, 4, 5},
        {new ui::ImageControl(this, "ZerbinImg", L::ZerbinImg), ui::ImageList("ZerbinImageList", {40, 40}),
         new ui::Timer(this, "ZerbinTmr", 100), 0, 27, 2, 6},
        {new ui::ImageControl(this, "VahaImg", L::VahaImg), ui::ImageList("VahaImageList", {38, 39}),
         new ui::Timer(this, "VahaTmr", 100), 0, 54, 8, 7},
    }};
    fillStrip(m_sections[1].list, "S137");
    fillStrip(m_sections[0].list, "S138");
    fillStrip(m_sections[2].list, "S139");
    fillStrip(IconsImageList, "S140");
    fillStrip(CircleImageList, "S141");
    for (Section& s : m_sections) {
        s.timer->setHandler([this, &s] { sectionTimer(s); });
        s.img->onMouseMove = [this, &s](ui::Control&, const ui::MouseArgs& a) { sectionMouseMove(s, a); };
        s.img->onMouseDown = [&s](ui::Control&, const ui::MouseArgs& a) {
            if (a.button != Qt::LeftButton) return;
            s.timer->stop();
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
            if (a.button == Qt::LeftButton) icon.img->showFrame(IconsImageList, icon.pressedFrame);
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

void TMainForm::buildPanoramaLayer() {
    m_strip = LoadPicture("S001").convertToFormat(QImage::Format_RGB32);
    MoveImg->showPicture(m_strip, "S001");
    const QImage mask = LoadPicture("S100").scaled(L::DIBImage1.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    const QImage back = LoadPicture("S098").convertToFormat(QImage::Format_RGB32).copy(L::DIBImage1);
    const int w = L::DIBImage1.width(), h = L::DIBImage1.height();
    m_alpha.resize(static_cast<std::size_t>(w * h));
    m_backShare = QImage(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(back.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(m_backShare.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int a = qBlue(m[x]);
            m_alpha[static_cast<std::size_t>(y * w + x)] = static_cast<std::uint8_t>(a);
            const int k = 255 - a;
            out[x] = qRgb((qRed(b[x]) * k + 127) / 255, (qGreen(b[x]) * k + 127) / 255, (qBlue(b[x]) * k + 127) / 255);
        }
    }
    m_frame = QImage(w, h, QImage::Format_RGB32);
}

QImage TMainForm::stripWindow(int offset) const {
    const int w = L::DIBImage1.width(), h = L::DIBImage1.height(), W = m_strip.width();
    QImage out(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(m_strip.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) o[x] = s[((offset - w + x) % W + W) % W];
    }
    return out;
}

void TMainForm::MoveTmrTimer() {
    // The window [offset - 800, offset) of the strip; its part left of the strip's start continues from the
    // strip's end, so the loop has no seam. Then the offset wraps to the strip's width.
    m_stripOffset -= 2;
    const int w = L::DIBImage1.width(), h = L::DIBImage1.height(), W = m_strip.width();
    for (int y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(m_strip.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(m_backShare.constScanLine(y));
        const std::uint8_t* a = &m_alpha[static_cast<std::size_t>(y * w)];
        auto* o = reinterpret_cast<QRgb*>(m_frame.scanLine(y));
        int src = ((m_stripOffset - w) % W + W) % W;
        for (int x = 0; x < w; ++x, ++src) {
            if (src == W) src = 0;
            const int k = a[x];
            const QRgb p = s[src];
            o[x] = qRgb(qRed(b[x]) + (qRed(p) * k + 127) / 255, qGreen(b[x]) + (qGreen(p) * k + 127) / 255,
                        qBlue(b[x]) + (qBlue(p) * k + 127) / 255);
        }
    }
    if (m_stripOffset <= 0) m_stripOffset = L::PanoramaWidth;
    DIBImage1->showOwn(m_frame);
}

void TMainForm::FormShow() {
    BackImg->lower();
    state().ScreenHistory = {3};
    if (context().music) context().music->CheckSound(3);
    KeyIndex = 0;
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
    KeyIndex = s.keyIndex;
    if ((a.buttons & Qt::LeftButton) || ui::Pointer::instance().leftHeld() || s.img->hasPicture()) return;
    MoveTmr->stop();
    s.timer->start();
    CircleFrame = s.circleFirst;
    CircleTmr->start();
}

void TMainForm::sectionTimer(Section& s) {
    s.img->showFrame(s.list, s.frame);
    s.frame = (s.frame + 1) % 21;
}

void TMainForm::CircleTmrTimer() {
    CircleImg->showFrame(CircleImageList, CircleFrame);
    if (CircleFrame != 26 && CircleFrame != 53 && CircleFrame != 80) ++CircleFrame;
}

void TMainForm::sectionClick(Section& s) {
    HideAllImages();
    MoveTmr->stop();
    DIBImage1->hide();
    if (TitleScreen* child = context().screen(s.tag)) context().stack->showModal(child, [this] { Repaint(); });
}

void TMainForm::iconMouseMove(Icon& icon) {
    KeyIndex = icon.keyIndex;
    if (icon.img->hasPicture()) return;
    HideAllImages();
    MoveTmr->stop();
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
    context().stack->showModal(child, [this, release] {
        Repaint();
        release();
    });
}

void TMainForm::ExitImgMouseMove() {
    KeyIndex = 8;
    MoveTmr->stop();
    ExitTmr->start();
}

QRect TMainForm::itemRect(int k) const {
    static constexpr std::array<QRect, 8> items{L::AboutTolvaneImg, L::AboutProgramImg, L::TreeViewImg, L::OptionsImg,
                                                L::EmamKavrelImg,   L::ZerbinImg,       L::VahaImg,     L::ExitImg};
    return k >= 1 && k <= 8 ? items[static_cast<std::size_t>(k - 1)] : QRect();
}

void TMainForm::SetCursorTitles() {
    HideAllImages();
    const QRect r = itemRect(KeyIndex);
    if (r.isNull()) return;
    const QPoint screenOrigin = mapToGlobal(QPoint(0, 0));
    ui::Pointer::instance().moveTo(QPoint(r.left() + screenOrigin.x() + r.width() / 2,
                                          r.top() + screenOrigin.y() + r.height() / 2));
}

void TMainForm::EnterTitles() {
    const QRect r = itemRect(KeyIndex);
    if (r.isNull()) return;
    const QPoint p = ui::Pointer::instance().pos() - mapToGlobal(QPoint(0, 0));
    if (p.x() < r.left() || p.x() > r.left() + r.width() || p.y() < r.top() || p.y() > r.top() + r.height()) return;
    if (KeyIndex <= 4) iconClick(m_icons[static_cast<std::size_t>(KeyIndex - 1)]);
    else if (KeyIndex <= 7) sectionClick(m_sections[static_cast<std::size_t>(KeyIndex - 5)]);
    else ExitImgClick();
}

void TMainForm::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Down) {
        KeyIndex = KeyIndex == 8 ? 1 : KeyIndex + 1;
        SetCursorTitles();
        key = 0;
    } else if (key == Qt::Key_Up) {
        KeyIndex = KeyIndex == 1 ? 8 : KeyIndex - 1;
        SetCursorTitles();
        key = 0;
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        EnterTitles();
        key = 0;
    } else {
        TitleScreen::FormKeyDown(key, modifiers);
    }
}

QJsonObject TMainForm::fields() const {
    QJsonObject o = TitleScreen::fields();
    o["KeyIndex"] = KeyIndex;
    o["StripOffset"] = m_stripOffset;
    o["CircleFrame"] = CircleFrame;
    return o;
}

}  // namespace app
