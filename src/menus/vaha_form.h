#pragma once
// TVahaForm: the oasis menu (tag 8). Twelve still titles along a path open the activities (story, quizzes,
// the four audio lists, the matching menu, puzzles, number guessing, album); the exit is a still button.
// Every repaint also restores the music of the top of the history, which the story and the audio lists
// silence.

#include <array>

#include "app/menu_keys.h"
#include "app/title_screen.h"

namespace menus {

class TVahaForm final : public app::TitleScreen {
    Q_OBJECT
  public:
    explicit TVahaForm(app::AppContext& context);

    void FormShow() override;
    void FormPaint() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void HideAllImages() override;
    QJsonObject fields() const override;

    // The screen that title K opens.
    static int targetOf(int title);

  private:
    void TitleImgMouseMove(ui::ImageControl& title);
    void TitleImgClick(int title);

    std::array<ui::ImageControl*, 12> m_titles{}; // TitleImg<K> with tag K
    ui::ImageList TitlesImageList{"TitlesImageList", QSize(140, 39)};
    ui::ImageList m_exitFrames{"ExitImageList", QSize(36, 36)};
    app::MenuKeys m_keys;
};

} // namespace menus
