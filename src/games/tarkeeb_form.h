#pragma once
// TTarkeebForm: the picture puzzle. A picture of the cycle is cut into 25 tiles that the spare offers one at
// a time; the player drags them onto the empty 5 x 5 grid (and within it) and must have every tile in its own
// cell when the grid is full, within five minutes. The rules are TarkeebBoard's; this screen draws them and
// takes the pointer, the keys and the wheel.

#include <array>

#include "app/title_screen.h"
#include "games/deferred_drop.h"
#include "games/game_commons.h"
#include "games/labelled_button.h"
#include "games/tarkeeb_board.h"
#include "ui/panel.h"
#include "ui/text_label.h"

namespace games {

class TTarkeebForm final : public app::TitleScreen {
    Q_OBJECT
  public:
    explicit TTarkeebForm(app::AppContext& context);

    void FormShow() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void HideAllImages() override;
    void HideAllImages(const QString& keepName);
    QJsonObject fields() const override;

    void NewGameLabelClick();
    void NextLabelClick();
    void PreviousLabelClick();
    void ShowLabelClick();
    void Image1DragDrop(int target, int source);
    void Timer1Timer();

    const TarkeebBoard& board() const { return m_board; }

  protected:
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void ChangeImageMouseDown(int source, QPoint at);
    void ChangeImageMouseMove(int source, const ui::MouseArgs& a);
    void ChangeImageMouseUp(int source);
    void Image1MouseMove(int n, const ui::MouseArgs& a);
    void backgroundReset();
    void endGame();
    void stopPlay();
    void sendPiecesHome();
    void showFeedback(int kind, std::function<void()> then = {});
    void offerShow();
    void showCell(int n);
    void showSpare();
    void setCellSize(int n, QSize size);
    ui::Panel* holderOf(int source) const;
    ui::ImageControl* pieceOf(int source) const;

    std::array<ui::Panel*, TarkeebBoard::kCells> Panel{};
    std::array<ui::ImageControl*, TarkeebBoard::kCells> Image{};
    ui::Panel* ChangePanel;
    ui::ImageControl* ChangeImage;
    ui::ImageControl* PreviewImage;
    ui::ImageControl* ShowBackgroundImage;
    ui::ImageControl *NewGameImage, *ShowImage, *NextImage, *PreviousImage;
    ui::ImageControl *NewGameLabel, *ShowLabel, *NextLabel, *PreviousLabel;
    ui::ImageControl* ExitLbl;
    ui::TextLabel* TimeLabel;
    ui::TextLabel* MoveLabel;
    ui::Timer* Timer1;
    ui::ImageList ButtonsImageList{"ButtonsImageList", QSize(161, 37)};
    ui::ImageList ArrowsImageList{"ArrowsImageList", QSize(30, 18)};
    ui::ImageList StaticExitImageList{"StaticExitImageList", QSize(36, 36)};

    TarkeebBoard m_board;
    LabelledButtons m_buttons;
    DeferredDrop m_drag;
    PictureCycle m_cycle;
    QString m_pictureName;
    QImage m_working;
};

} // namespace games
