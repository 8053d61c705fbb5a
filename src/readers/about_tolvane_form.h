#pragma once
// TAboutTolvaneForm: the reader about the publishing organisation and its products, opened from the main
// menu. Built like the sayings reader (titles, text, print/save/search buttons) with a picture per title and
// two links (web site and e-mail) that the desktop opens. It stays off the history: the main menu keeps the
// top, and the music is the main menu's.

#include <QImage>

#include "readers/topic_reader.h"

namespace readers {

class TAboutTolvaneForm final : public TopicReader {
    Q_OBJECT
public:
    explicit TAboutTolvaneForm(app::AppContext& context);

    void FormShow() override;
    void FormClose() override;
    void HideAllImages() override;
    QJsonObject fields() const override;

    void InternetLblClick();
    void EMailLblClick();

    // What the links open (a web address, a "mailto:" address).
    static QString webLink();
    static QString mailLink();

protected:
    void titleChosen() override;
    std::string headerPrefix() const override;
    TitlePrintInput printInput() const override;
    QByteArray printSection() const override;
    // Enter here finds next or dismisses the search notice; it never saves.
    bool enterSaves() const override { return false; }

private:
    ui::ImageControl* CDImg = nullptr;
    ui::ImageControl* InternetImg = nullptr;
    ui::ImageControl* EMailImg = nullptr;
    ui::Control* InternetLbl = nullptr;
    ui::Control* EMailLbl = nullptr;
    ui::ImageList CDsImageList{"CDsImageList", QSize(153, 153)};
};

}  // namespace readers
