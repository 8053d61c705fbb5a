#pragma once
// readers::TitleSavePanel: the save panel of a topic reader (SavePnl): this title or all titles, save now,
// close, dragged by its background. Saving asks for a file, builds the lines (title_save_text.h) and writes
// them safely (text_export.h); a cancelled dialog does nothing.

#include <QRect>

#include <functional>

#include "readers/panel_drag.h"
#include "readers/title_save_text.h"
#include "ui/image_control.h"
#include "ui/image_list.h"
#include "ui/panel.h"

namespace app {
class TitleScreen;
}

namespace readers {

class TitleSavePanel {
public:
    // `where` in the screen's coordinates; `input` gives what to save when the user asks.
    TitleSavePanel(app::TitleScreen& screen, const QRect& where, std::function<TitleSaveInput()> input);

    ui::Panel* panel() const { return SavePnl; }
    bool isOpen() const { return SavePnl->isVisible(); }
    void open();
    void close();

    // The scope: 1 this title, 2 all titles (the dot shows the choice).
    void SaveThisTitleLblClick(int tag);
    bool allTitles() const { return SaveAllTitlesImg->hasPicture(); }
    void GoSaveLblClick();
    void hideImages();

    // Screen hooks: the hover reset and the wheel target's reset over the panel's background.
    std::function<void()> onHoverReset;
    std::function<void()> onBackgroundMove;

private:
    app::TitleScreen& m_screen;
    std::function<TitleSaveInput()> m_input;
    ui::Panel* SavePnl;
    ui::ImageControl* SaveThisTitleImg;
    ui::ImageControl* SaveAllTitlesImg;
    ui::ImageControl* GoSaveImg;
    ui::ImageControl* SaveExitImg;
    ui::ImageList m_buttons{"ButtonsImageList", QSize(93, 27)};
    PanelDrag m_drag;
};

}  // namespace readers
