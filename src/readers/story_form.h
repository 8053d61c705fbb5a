#pragma once
// TStoryForm: the two illustrated stories. The first starts at once; the title buttons switch stories, the
// play/pause button (Space) pauses and resumes, the vertical time bar and its two buttons jump, and a click on
// the animation (Enter) enlarges it to the whole screen and back. The background music is silent while the
// screen is open; closing leaves it to the opening menu to start it again.

#include <memory>

#include "app/title_screen.h"
#include "media/movie.h"
#include "ui/panel.h"
#include "ui/text_label.h"
#include "ui/video_panel.h"

namespace readers {

class TStoryForm final : public app::TitleScreen {
    Q_OBJECT
public:
    explicit TStoryForm(app::AppContext& context);
    ~TStoryForm() override;

    void FormShow() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void HideAllImages() override;
    QJsonObject fields() const override;

    media::Movie& movie() { return *SWFQ; }
    static constexpr int kJumpFrames = 100;

    void TitleImg1Click() { chooseStory(1); }
    void TitleImg2Click() { chooseStory(2); }
    void StoryTimerTimer();
    void jump(int delta);
    void ScrollLblMouseDown(int y);
    void Play_PauseImgMouseUp();
    void FlashPnlMouseUp();

private:
    void chooseStory(int n);
    void titleMouseMove(int n);
    void titleMouseDown(int n);
    void showPlayFace(bool hover = false);
    void setBarHeight(int h);

    ui::ImageControl* TitleImg1;
    ui::ImageControl* TitleImg2;
    ui::Panel* FlashPnl;
    ui::VideoPanel* SWFQPnl;  // the surface the story is drawn on
    ui::ImageControl* Play_PauseImg;
    ui::ImageControl* ScrollImg;
    ui::TextLabel* ScrollLbl;
    ui::ImageControl* UpImg;
    ui::TextLabel* UpLbl;
    ui::ImageControl* DownImg;
    ui::TextLabel* DownLbl;
    ui::TextLabel* CurrentTimeLbl;
    ui::TextLabel* TotalTimeLbl;
    ui::Timer* StoryTimer;
    std::unique_ptr<media::Movie> SWFQ;
    ui::ImageList TitlesImageList{"TitlesImageList", QSize(123, 31)};
    ui::ImageList Play_PauseImageList{"Play_PauseImageList", QSize(22, 22)};

    int StoryNum = 0;
    bool FlashFull = false;
};

}  // namespace readers
