#include "readers/about_tolvane_form.h"

#include <QDesktopServices>
#include <QPainter>
#include <QUrl>

#include "app/settings.h"
#include "readers/layout/about_tolvane_form_layout.h"

namespace readers {

namespace L = layout::TAboutTolvaneForm;

namespace {

TopicReader::Geometry readerGeometry() {
    TopicReader::Geometry g;
    g.ListLbl = L::ListLbl;
    g.MatnLbl = L::MatnLbl;
    g.ListUpLbl = L::ListUpLbl;
    g.ListDownLbl = L::ListDownLbl;
    g.MatnGauge = L::MatnGauge;
    g.MatnScollUpLbl = L::MatnScollUpLbl;
    g.MatnScollDownLbl = L::MatnScollDownLbl;
    g.PrintImg = L::PrintImg;
    g.SaveImg = L::SaveImg;
    g.SearchImg = L::SearchImg;
    g.ExitImg = L::ExitImg;
    g.SavePnl = L::SavePnl;
    g.PrintPnl = L::PrintPnl;
    g.print = kMakerPrint;
    g.SearchPnl = L::SearchPnl;
    g.EndSearchPnl = L::EndSearchPnl;
    g.SearchShp1Top = L::SearchShp1Top;
    g.SearchShp2Top = L::SearchShp2Top;
    // Arabic queries only; the notice is just dismissed; Home and End act while searching.
    g.homeEndWhileSearching = true;
    return g;
}

constexpr int kTitlesFile = 392;
constexpr int kTextsFile = 396;

// The hover look of a link: a gold underline beneath the label the background draws.
QImage linkLight(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.fillRect(QRect(2, size.height() - 2, size.width() - 4, 2), QColor(0xE8, 0xC5, 0x6A));
    return img;
}

}  // namespace

TAboutTolvaneForm::TAboutTolvaneForm(app::AppContext& context) : TopicReader(context, 20, readerGeometry()) {
    m_backPicture = "S092";
    CDImg = new ui::ImageControl(this, "CDImg", L::CDImg);
    CDImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) {
        HideAllImages();
        WheelTarget = wheel::None;
    };
    InternetImg = new ui::ImageControl(this, "InternetImg", L::InternetImg);
    EMailImg = new ui::ImageControl(this, "EMailImg", L::EMailImg);
    InternetImg->showOwn(linkLight(L::InternetImg.size()));
    EMailImg->showOwn(linkLight(L::EMailImg.size()));
    for (ui::ImageControl* i : {InternetImg, EMailImg}) {
        i->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        i->hide();
    }
    InternetLbl = new ui::Control(this, "InternetLbl", L::InternetLbl);
    EMailLbl = new ui::Control(this, "EMailLbl", L::EMailLbl);
    for (ui::Control* link : {InternetLbl, EMailLbl}) link->setCursor(Qt::PointingHandCursor);
    InternetLbl->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { InternetImg->show(); };
    EMailLbl->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { EMailImg->show(); };
    InternetLbl->onClick = [this](ui::Control&) { InternetLblClick(); };
    EMailLbl->onClick = [this](ui::Control&) { EMailLblClick(); };
    InternetImg->raise();
    EMailImg->raise();
    fillStrip(CDsImageList, "S142");
}

std::string TAboutTolvaneForm::headerPrefix() const { return makerHeaderPrefix(); }

QByteArray TAboutTolvaneForm::printSection() const { return QByteArray::fromStdString(makerPrintName()); }

TitlePrintInput TAboutTolvaneForm::printInput() const {
    TitlePrintInput in = TopicReader::printInput();
    in.alwaysGlyphBanner = true;
    return in;
}

QString TAboutTolvaneForm::webLink() { return app::makerWebAddress(); }

QString TAboutTolvaneForm::mailLink() {
    const QString address = app::makerMailAddress();
    return address.startsWith("mailto:") ? address : "mailto:" + address;
}

// No result is examined: a desktop without a browser or mail program simply does nothing.
void TAboutTolvaneForm::InternetLblClick() { QDesktopServices::openUrl(QUrl(webLink())); }
void TAboutTolvaneForm::EMailLblClick() { QDesktopServices::openUrl(QUrl(mailLink())); }

void TAboutTolvaneForm::FormShow() {
    startPanes(kTitlesFile, kTextsFile);
    CDImg->showFrame(CDsImageList, 0);
    TitleScreen::FormShow();  // background behind, the music of this screen; not on the history
    Repaint();
}

void TAboutTolvaneForm::titleChosen() {
    if (TitleNum >= 1 && TitleNum <= CDsImageList.count()) CDImg->showFrame(CDsImageList, TitleNum - 1);
    else CDImg->clear();  // a title without its own picture shows none rather than another's
}

void TAboutTolvaneForm::HideAllImages() {
    TopicReader::HideAllImages();
    if (InternetImg) InternetImg->hide();
    if (EMailImg) EMailImg->hide();
}

void TAboutTolvaneForm::FormClose() {
    clearPage();
    // Off the history and with the main menu's music: nothing to pop, no music to change.
    HideAllImages();
    BackImg->raise();
    SetTransition(tag(), state().historyTop());
    Repaint();
}

QJsonObject TAboutTolvaneForm::fields() const {
    QJsonObject o = TopicReader::fields();
    o["CDImg"] = CDImg->source();
    return o;
}

}  // namespace readers
