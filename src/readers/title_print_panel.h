#pragma once
// readers::TitlePrintPanel: the print panel of a topic reader (PrintPnl): this title or all titles, print now,
// printer set-up, close, dragged by its background. Printing takes the printable area before the print dialog,
// builds the lines (title_print_text.h) and draws them on the options' printer (print_output.h: a PDF file is
// complete or reported); a cancelled dialog prints nothing.

#include <QRect>

#include <functional>

#include "readers/panel_drag.h"
#include "readers/title_print_text.h"
#include "ui/image_control.h"
#include "ui/image_list.h"
#include "ui/panel.h"

class QPrinter;

namespace app {
class TitleScreen;
}

namespace readers {

class TitlePrintPanel {
public:
    TitlePrintPanel(app::TitleScreen& screen, const QRect& where, std::function<TitlePrintInput()> input,
                    const PrintGeometry& geometry);

    ui::Panel* panel() const { return PrintPnl; }
    bool isOpen() const { return PrintPnl->isVisible(); }
    void open();
    void close();

    void PrintThisTitleLblClick(int tag);
    bool allTitles() const { return PrintAllTitlesImg->hasPicture(); }
    void GoPrintLblClick();
    void PrintSettingLblClick();
    void hideImages();

    std::function<void()> onBackgroundMove;

private:
    QPrinter& printer() const;

    app::TitleScreen& m_screen;
    std::function<TitlePrintInput()> m_input;
    PrintGeometry m_geometry;
    ui::Panel* PrintPnl;
    ui::ImageControl* PrintThisTitleImg;
    ui::ImageControl* PrintAllTitlesImg;
    ui::ImageControl* GoPrintImg;
    ui::ImageControl* PrintSettingImg;
    ui::ImageControl* PrintExitImg;
    ui::ImageList m_buttons{"ButtonsImageList", QSize(93, 27)};
    PanelDrag m_drag;
};

}  // namespace readers
