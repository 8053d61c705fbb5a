#pragma once
// SayingsMenu: what the biography menu and the sayings sub-menu share — a row of animated topic titles over
// the background and the animated exit. Hovering title T (its tag, the topic) makes T the current topic and
// loops frames 10T - 9 .. 10T of the shared strip S008 in it, from its first frame each time; the exit comes
// last in the keyboard order. A click opens the screen of the title (openTitle, per menu).

#include <QRect>

#include <vector>

#include "app/menu_keys.h"
#include "app/title_screen.h"

namespace menus {

class SayingsMenu : public app::TitleScreen {
    Q_OBJECT
  public:
    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void HideAllImages() override;
    QJsonObject fields() const override;

    void TitlesTmrTimer();
    int keyIndex() const { return m_keys.index(); }

  protected:
    // Titles firstTopic, firstTopic + 1, … at these places; the exit at `exit`.
    SayingsMenu(app::AppContext& context, int tag, const QString& background,
                const std::vector<QRect>& titles, int firstTopic, const QRect& exit);

    // The screen that title `topic` opens.
    virtual int targetOf(int topic) const = 0;
    // Whether KeyIndex survives from one visit to the next (the sub-menu's does).
    virtual bool keepsKeyIndex() const { return false; }

    void ExitImgMouseMove() override;

  private:
    void TitleImgMouseMove(ui::ImageControl& title);
    void TitleImgClick(ui::ImageControl& title);
    ui::ImageControl* titleOfTopic(int topic) const;

    std::vector<ui::ImageControl*> m_titles; // Title<T>Img with tag T
    int m_firstTopic;
    ui::ImageList TitlesImageList{"TitlesImageList", QSize(131, 34)};
    ui::Timer* TitlesTmr;
    int TitleFrame = 0;
    app::MenuKeys m_keys;
};

} // namespace menus
