#pragma once
// TDialogForm: the feedback dialog of the games — the picture of the outcome (FeedbackKind) with a random
// effect sound from the outcome's group; a click or Esc closes it and the sound plays on to its end.

#include <memory>

#include "app/title_screen.h"
#include "media/player.h"

namespace app {

class TDialogForm final : public TitleScreen {
    Q_OBJECT
public:
    explicit TDialogForm(AppContext& context);

    // The first file and the size of the effect group of a feedback kind (0, 4-6: 927..934; 1-3: 915..926);
    // {0, 0} for a kind no game sets.
    struct EffectGroup {
        int first;
        int count;
    };
    static EffectGroup effectGroup(int kind);

    void FormShow() override;
    void FormClose() override;
    void DialogImgClick() { Close(); }
    media::Player& effectPlayer() { return *EffectMP; }
    QJsonObject fields() const override;

private:
    ui::ImageControl* DialogImg;
    ui::ImageList DialogImageList{"DialogImageList", QSize(259, 84)};
    std::unique_ptr<media::Player> EffectMP;
};

}  // namespace app
