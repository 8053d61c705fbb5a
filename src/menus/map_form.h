#pragma once
// TMapForm: the program map (tag 22). A tall picture of the title's structure in a scrolling box; its 27
// boxes open every section and content screen directly, setting the selections the menus would set. Hovering
// a box lights it, shows its caption (a line of Data/397.dat, read afresh at every show) above the map and
// scrolls it wholly into view; the keyboard walks the boxes the same way. The map is at the top whenever it
// opens.

#include <QByteArray>

#include <array>
#include <vector>

#include "app/menu_keys.h"
#include "app/title_screen.h"
#include "ui/panel.h"
#include "ui/text_label.h"

namespace menus {

class MapScrollBox;

class TMapForm final : public app::TitleScreen {
    Q_OBJECT
  public:
    explicit TMapForm(app::AppContext& context);

    void FormShow() override;
    void FormPaint() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void HideAllImages() override;
    QJsonObject fields() const override;

    MapScrollBox& scrollBox() const { return *ScrollBox1; }
    bool doubleBuffered() const { return m_doubleBuffered; }

  protected:
    void wheelEvent(QWheelEvent* e) override;
    // The wheel over any control of the map scrolls it (a wheel event that does not come from the device, as
    // drive scripts send them, stays with the control it is sent to).
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ImageMouseMove(int box);
    void ImageClick(int box);
    // Box k's place relative to the screen as it is scrolled now, cut to the visible band (null when hidden).
    QRect visibleBoxRect(int box) const;
    void readCaptions();

    ui::Panel* BackPnl;
    ui::TextLabel* TitleLbl;
    MapScrollBox* ScrollBox1;
    ui::ImageControl* MapImg;
    std::array<ui::ImageControl*, 27> m_boxes{}; // Image<k> with tag k
    ui::ImageList ImageList{"ImageList", QSize(179, 45)};
    ui::ImageList m_exitFrames{"ExitImageList", QSize(25, 25)};
    std::vector<QByteArray> MapCaptions;
    // Box 2 switches the map's double-buffered painting on before it opens its screen and off after it
    // returns. Qt composes every widget off screen whatever this says, so the map never flickers; the switch
    // is kept as the map's state for the drive scripts.
    bool m_doubleBuffered = true;
    int m_openBox = 0; // the box whose screen is open, until the map repaints on its return
    app::MenuKeys m_keys;
};

} // namespace menus
