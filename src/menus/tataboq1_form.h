#pragma once
// TTataboq1Form: the matching menu (tag 12). Nine set titles with hover and pressed looks; a title acts on
// the release of the left button after a press on it, wherever the pointer then is (the title keeps the
// pointer while the button is held): it chooses the set (Selection), draws a fresh BackVariant and opens the
// matching game. Enter on a title runs the same action.

#include <array>

#include "app/menu_keys.h"
#include "app/title_screen.h"

namespace menus {

class TTataboq1Form final : public app::TitleScreen {
    Q_OBJECT
  public:
    explicit TTataboq1Form(app::AppContext& context);

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void HideAllImages() override;
    QJsonObject fields() const override;

  protected:
    void ExitImgMouseMove() override;

  private:
    void TitleImgMouseMove(ui::ImageControl& title);
    void TitleImgMouseDown(ui::ImageControl& title, const ui::MouseArgs& a);
    void TitleImgMouseUp(ui::ImageControl& title, const ui::MouseArgs& a);
    void openSet(int set);

    std::array<ui::ImageControl*, 9> m_titles{}; // Title<k>Img with tag k
    ui::ImageList TitlesImageList{"TitlesImageList", QSize(228, 36)};
    int m_pressed = 0; // the title the left button went down on, 0 for none
    app::MenuKeys m_keys;
};

} // namespace menus
