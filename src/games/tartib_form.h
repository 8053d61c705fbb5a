#pragma once
// TTartibForm: the ordering puzzle. A picture of the cycle lies cut into 25 tiles in random cells; easy mode
// swaps two selected tiles against a five-minute clock, hard mode slides tiles into the one empty cell with a
// clock that counts up. A radio pair chooses the mode. The rules are TartibBoard's; this screen draws them
// and takes the pointer and the keys (the hard mode's arrows act on key release).

#include <array>

#include "app/title_screen.h"
#include "games/game_commons.h"
#include "games/labelled_button.h"
#include "games/tartib_board.h"
#include "ui/shape.h"
#include "ui/text_label.h"

namespace games {

class TTartibForm final : public app::TitleScreen {
    Q_OBJECT
  public:
    explicit TTartibForm(app::AppContext& context);

    void FormShow() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void FormKeyUp(int key);
    void HideAllImages() override;
    void HideAllImages(const QString& keepName, bool radioPress = false);
    QJsonObject fields() const override;

    void NewGameLabelClick();
    void ChangeLabelClick();
    void ShowLabelClick();
    void HardLabelClick();
    void Image1Click(int n);
    void Timer1Timer();

    TartibBoard::Mode selectedMode() const;
    const TartibBoard& board() const { return m_board; }

  protected:
    void keyReleaseEvent(QKeyEvent* e) override;

  private:
    void radioPress(ui::ImageControl& image);
    void drawButtonFrame(const QString& image, int frame);
    void backgroundReset() { m_buttons.backgroundReset(); }
    void showFeedback(int kind, std::function<void()> then = {});
    void showCell(int n);
    void disableCells();
    void CheckPic();
    bool isRadio(const ui::ImageControl* image) const { return image == EasyImage || image == HardImage; }

    std::array<ui::ImageControl*, TartibBoard::kCells> Image{};
    ui::Shape* Shape1;
    ui::ImageControl* PreviewImage;
    ui::ImageControl* ShowBackgroundImage;
    ui::ImageControl *NewGameImage, *ShowImage, *ChangeImage, *EasyImage, *HardImage;
    ui::ImageControl *NewGameLabel, *ShowLabel, *ChangeLabel, *EasyLabel, *HardLabel;
    ui::ImageControl* ExitLbl;
    ui::TextLabel* TimeLabel;
    ui::TextLabel* MoveLabel;
    ui::Timer* Timer1;
    ui::ImageList ButtonsImageList{"ButtonsImageList", QSize(161, 37)};
    ui::ImageList RadioImageList{"RadioImageList", QSize(11, 11)};
    ui::ImageList StaticExitImageList{"StaticExitImageList", QSize(36, 36)};

    TartibBoard m_board;
    LabelledButtons m_buttons;
    PictureCycle m_cycle;
    QString m_pictureName;
    QImage m_working;
    bool OfferedChoice = false;
};

} // namespace games
