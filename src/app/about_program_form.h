#pragma once
// TAboutProgramForm: the credits of the title as ten picture pages that turn every 7.5 s (the wheel turns them
// too and postpones the next turn), with links to the maker's web site and mail address.

#include <QImage>

#include "app/title_screen.h"

namespace app {

// The credit page after or before this one, 0..9 round.
int nextCreditPage(int page);
int previousCreditPage(int page);

class TAboutProgramForm final : public TitleScreen {
    Q_OBJECT
public:
    explicit TAboutProgramForm(AppContext& context);

    void FormShow() override;
    void FormClose() override;
    void HideAllImages() override;
    QJsonObject fields() const override;

    void PersonsTmrTimer();
    // One wheel step: down the next page, up the previous one; the page timer starts again.
    void wheelStep(bool down);
    void InternetLblClick();
    void EMailLblClick();
    int PersonsPage() const { return m_page; }

protected:
    void ExitImgMouseMove() override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void showPage(int page);
    QImage linkHighlight(const QRect& where) const;

    QWidget* ScrollBox1;
    ui::ImageControl* PersonsImg;
    ui::ImageControl* InternetImg;
    ui::ImageControl* EMailImg;
    ui::Control* InternetLbl;
    ui::Control* EMailLbl;
    ui::Timer* PersonsTmr;
    ui::ImageList PersonsImageList{"PersonsImageList", QSize(316, 180)};
    ui::ImageList StaticExitImageList{"ExitImageList", QSize(30, 30)};
    QImage m_internetLight, m_mailLight;
    int m_page = 0;
};

}  // namespace app
