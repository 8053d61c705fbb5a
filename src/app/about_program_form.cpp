/*
 * Runs the credits screen: one control shows a frame of a picture strip, and a timer or the mouse
 * wheel moves it to the next or previous frame. Both ways go through showPage, which keeps m_page
 * in step with the frame on screen. FormShow starts at the first page and starts the timer;
 * FormClose stops it and covers the controls with the background. The two links light up by
 * showing prepared highlight images, which stay until HideAllImages runs.
 */
#include "app/about_program_form.h"

#include <QDesktopServices>
#include <QPainter>
#include <QUrl>
#include <QWheelEvent>

#include "app/layout/about_program_form_layout.h"
#include "app/settings.h"
#include "ui/error_report.h"

namespace app {

namespace L = layout::TAboutProgramForm;

namespace {

// Pages are frame numbers in PersonsImageList, so this count has to agree with the strip loaded
// from S042.
constexpr int kPages = 10;
constexpr int kPageMs = 7500;

}  // namespace

// Both wrap at the ends: 9 is followed by 0, and 0 is preceded by 9. Next also turns anything
// above 9 into 0, and previous anything below 0 into 9.
int nextCreditPage(int page) { return page >= kPages - 1 ? 0 : page + 1; }
int previousCreditPage(int page) { return page <= 0 ? kPages - 1 : page - 1; }

TAboutProgramForm::TAboutProgramForm(AppContext& context) : TitleScreen(context, 21) {
    makeBackground("S093");
    ScrollBox1 = new QWidget(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setGeometry(L::ScrollBox1);
    ScrollBox1->setAttribute(Qt::WA_NoSystemBackground);
    ScrollBox1->setMouseTracking(true);
    // Changing a widget's parent hides it, so the background has to be shown again, then put
    // beneath the controls.
    BackImg->setParent(ScrollBox1);
    BackImg->show();
    BackImg->lower();

    PersonsImg = new ui::ImageControl(ScrollBox1, "PersonsImg", L::PersonsImg);
    PersonsImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { HideAllImages(); };
    InternetImg = new ui::ImageControl(ScrollBox1, "InternetImg", L::InternetImg);
    EMailImg = new ui::ImageControl(ScrollBox1, "EMailImg", L::EMailImg);
    m_internetLight = linkHighlight(L::InternetImg);
    m_mailLight = linkHighlight(L::EMailImg);
    InternetImg->showOwn(m_internetLight);
    EMailImg->showOwn(m_mailLight);
    InternetImg->hide();
    EMailImg->hide();
    InternetLbl = new ui::Control(ScrollBox1, "InternetLbl", L::InternetLbl);
    EMailLbl = new ui::Control(ScrollBox1, "EMailLbl", L::EMailLbl);
    for (ui::Control* link : {InternetLbl, EMailLbl}) link->setCursor(Qt::PointingHandCursor);
    InternetLbl->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { InternetImg->show(); };
    EMailLbl->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { EMailImg->show(); };
    InternetLbl->onClick = [this](ui::Control&) { InternetLblClick(); };
    EMailLbl->onClick = [this](ui::Control&) { EMailLblClick(); };

    ExitImg = new ui::ImageControl(ScrollBox1, "ExitImg", L::ExitImg);
    ExitImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { ExitImgMouseMove(); };
    ExitImg->onClick = [this](ui::Control&) { ExitImgClick(); };
    fillStrip(StaticExitImageList, "S041");
    fillStrip(PersonsImageList, "S042");
    PersonsTmr = new ui::Timer(this, "PersonsTmr", kPageMs, [this] { PersonsTmrTimer(); });
    // The wheel turns the pages wherever the pointer is on the screen, whichever control is under it.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// RGB32 lets each row be read as QRgb values. Pixels of grey level 110 or less stay as they are;
// above that, k blends them towards gold: level 180 gives k = 140, so a red of 180 becomes (180 *
// 115 + 232 * 140) / 255 = 208. From level 238 the gold replaces the pixel entirely.
QImage TAboutProgramForm::linkHighlight(const QRect& where) const {
    // The link as the background shows it, its light text turned gold and underlined.
    QImage img = LoadPicture("S093").copy(where).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int light = qGray(line[x]);
            if (light > 110) {
                const int k = std::min(255, (light - 110) * 2);
                line[x] = qRgb((qRed(line[x]) * (255 - k) + 0xE8 * k) / 255, (qGreen(line[x]) * (255 - k) + 0xC6 * k) / 255,
                               (qBlue(line[x]) * (255 - k) + 0x6A * k) / 255);
            }
        }
    }
    QPainter p(&img);
    p.fillRect(QRect(0, img.height() - 1, img.width(), 1), QColor(0xE8, 0xC6, 0x6A));
    return img;
}

// The page is not range-checked here; callers pass 0 or a result of the two wrapping functions.
void TAboutProgramForm::showPage(int page) {
    m_page = page;
    PersonsImg->showFrame(PersonsImageList, page);
}

void TAboutProgramForm::FormShow() {
    // Undoes the raise() of the last FormClose, which would otherwise leave the background over
    // the controls.
    BackImg->lower();
    showPage(0);
    PersonsTmr->start();
    if (context().music) context().music->CheckSound(21);
}

void TAboutProgramForm::PersonsTmrTimer() { showPage(nextCreditPage(m_page)); }

void TAboutProgramForm::wheelStep(bool down) {
    // The timer starts again after the step, so the next page comes a full 7.5 s after the last wheel step.
    PersonsTmr->stop();
    showPage(down ? nextCreditPage(m_page) : previousCreditPage(m_page));
    PersonsTmr->start();
}

bool TAboutProgramForm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::Wheel) return TitleScreen::eventFilter(watched, e);
    // The event is handled here and goes no further, so a single wheel event can't reach the form
    // again through its parents and turn two pages.
    wheelEvent(static_cast<QWheelEvent*>(e));
    return true;
}

void TAboutProgramForm::wheelEvent(QWheelEvent* e) {
    const int dy = e->angleDelta().y();
    // Only the sign counts, so a delta of -120 or -240 is one page forward. Horizontal scrolling
    // (dy of 0) turns nothing but is still accepted, and a screen that isn't on top ignores the
    // wheel.
    if (dy != 0 && isOnTop()) ui::guarded([&] { wheelStep(dy < 0); });
    e->accept();
}

void TAboutProgramForm::InternetLblClick() { QDesktopServices::openUrl(QUrl(makerWebAddress())); }
void TAboutProgramForm::EMailLblClick() { QDesktopServices::openUrl(QUrl(makerMailAddress())); }

void TAboutProgramForm::ExitImgMouseMove() {
    // Mouse moves repeat while the pointer is over the button; the frame is set only when no
    // picture is there yet.
    if (!ExitImg->hasPicture()) ExitImg->showFrame(StaticExitImageList, 0);
}

void TAboutProgramForm::HideAllImages() {
    InternetImg->hide();
    EMailImg->hide();
    TitleScreen::HideAllImages();
}

void TAboutProgramForm::FormClose() {
    PersonsImg->clear();
    PersonsTmr->stop();
    HideAllImages();
    // Raised before the repaint, so that the closing picture is the plain background without the
    // controls.
    BackImg->raise();
    SetTransition(21, state().historyTop());
    Repaint();
}

QJsonObject TAboutProgramForm::fields() const {
    QJsonObject o = TitleScreen::fields();
    o["PersonsPage"] = m_page;
    return o;
}

}  // namespace app
