#pragma once
// TDemoForm: the intro. Plays the intro video in DemoPnl over its background; the end of the video, a click on
// the picture or the video, Enter, Esc or Space close it; the backdrop then opens the main menu. On a cold start
// the video starts when the media backend is ready; an intro closed before that never opens it.

#include <memory>

#include "app/title_screen.h"
#include "media/player.h"
#include "ui/video_panel.h"

namespace app {

class TDemoForm final : public TitleScreen {
    Q_OBJECT
public:
    explicit TDemoForm(AppContext& context);
    ~TDemoForm() override;

    void FormShow() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    media::Player& player() { return *DemoMP; }

private:
    void DemoMPNotify();

    ui::VideoPanel* DemoPnl;
    std::unique_ptr<media::Player> DemoMP;
    int m_visit = 0;  // counts shows and closes, so a video start deferred from one show is dropped after it
};

}  // namespace app
