#pragma once
// TAlbumForm: the photo and video album. Two tabs choose the section: five photos shown one at a time, as a
// slide show every five seconds or stepped by hand, each change drawn with a diagonal block wipe; or one
// video in a small frame with a play/pause button and a progress bar that jumps where it is pressed.

#include <memory>

#include "app/title_screen.h"
#include "games/photo_wipe.h"
#include "media/player.h"
#include "ui/panel.h"
#include "ui/text_label.h"
#include "ui/video_panel.h"

namespace games {

class TAlbumForm final : public app::TitleScreen {
    Q_OBJECT
public:
    explicit TAlbumForm(app::AppContext& context);
    ~TAlbumForm() override;

    void FormShow() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void HideAllImages() override;
    QJsonObject fields() const override;

    media::Player& player() { return *MP; }
    static constexpr int kFirstPhoto = 87;
    static constexpr int kLastPhoto = 91;
    static constexpr int kVideoFile = 200;

    void SPhotoImgClick();
    void SVideoImgClick();
    void AutoImgClick();
    void NextImgClick();
    void PreviousImgClick();
    void AutoTmrTimer();
    void MakeTransition(const QString& pictureName, bool forward);
    void WipeTmrTimer();
    void Play_PauseImgMouseUp();
    void ScrollLblMouseDown(int x);
    void ScrollTmrTimer();

private:
    void tabMouseMove(int tab);
    void tabMouseDown(int tab);
    void stepPhoto(int delta);
    void finishWipe();
    bool videoOpen() const;
    void showPlayFace(bool hover = false);
    void setProgress(int width);

    ui::ImageControl* SPhotoImg;
    ui::ImageControl* SVideoImg;
    ui::Panel* PhotoPnl;
    ui::ImageControl* PhotoImg;
    ui::ImageControl* ShowPhotoImg;
    ui::ImageControl* PreviousImg;
    ui::ImageControl* AutoImg;
    ui::ImageControl* NextImg;
    ui::Panel* VideoPnl;
    ui::ImageControl* VideoImg;
    ui::VideoPanel* DisplayVideoPnl;
    ui::ImageControl* Play_PauseImg;
    ui::ImageControl* ScrollImg;
    ui::TextLabel* ScrollLbl;
    ui::Timer* AutoTmr;
    ui::Timer* ScrollTmr;
    ui::Timer* WipeTmr;  // draws the photo wipe one diagonal per tick
    std::unique_ptr<media::Player> MP;
    ui::ImageList TabsImageList{"TabsImageList", QSize(88, 39)};
    ui::ImageList PhotoButtonsImageList{"PhotoButtonsImageList", QSize(21, 19)};
    ui::ImageList Play_PauseImageList{"Play_PauseImageList", QSize(19, 19)};

    int Section = 1;  // 1 photos, 2 video
    int PhotoNum = kFirstPhoto;
    bool AutoShow = false;
    PhotoWipe m_wipe;
    QString m_wipeTarget;  // the picture the running wipe ends on
};

}  // namespace games
