#pragma once
// TMainForm: the main menu, the hub of the title. A still background with a panorama sliding across the
// middle (faded at its edges by a mask), a circle that animates the section under the pointer, three animated
// section buttons, four icons and the exit. Up/Down walk the items by moving the pointer onto them, Enter acts on
// the item under the pointer; there is no Esc.

#include <QImage>

#include <array>

#include "app/menu_keys.h"
#include <memory>

#include "app/panorama.h"
#include "app/title_screen.h"

namespace app {

class TMainForm final : public TitleScreen {
    Q_OBJECT
public:
    explicit TMainForm(AppContext& context);

    void FormShow() override;
    void FormPaint() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void HideAllImages() override;
    QJsonObject fields() const override;

    // One panorama step: the window moves 2 pixels along the looped strip and is blended over the background.
    void MoveTmrTimer();
    int stripOffset() const { return m_stripOffset; }
    // The window of the looped strip that ends at this offset (right edge in strip pixels), unblended.
    QImage stripWindow(int offset) const { return m_panorama ? m_panorama->window(offset) : QImage(); }

protected:
    bool closesOnEsc() const override { return false; }
    void ExitImgMouseMove() override;

private:
    struct Section {
        ui::ImageControl* img;
        ui::ImageList list;
        ui::Timer* timer;
        int frame = 0;        // FrameIndex: never reset
        int circleFirst;      // the section's first circle frame
        int tag;              // the screen it opens
        int keyIndex;
    };
    struct Icon {
        ui::ImageControl* img;
        int pressedFrame, hoverFrame;
        int tag;
        int keyIndex;
        QByteArray hint;  // glyph text of its balloon
    };
    void sectionMouseMove(Section& s, const ui::MouseArgs& a);
    void sectionTimer(Section& s);
    void sectionClick(Section& s);
    void iconMouseMove(Icon& icon);
    void iconClick(Icon& icon);
    void CircleTmrTimer();
    QRect itemRect(int keyIndex) const;
    void itemClick(int keyIndex);
    void buildPanoramaLayer();
    // False (and no panorama) when one of its pictures cannot be had.
    bool makePanorama(qreal scale);
    // Cuts the section, icon and circle strips (once).
    void ensureStrips();

    ui::ImageControl* MoveImg;    // hidden holder of the strip
    ui::ImageControl* DIBImage1;  // the blended panorama window
    ui::ImageControl* CircleImg;
    std::array<Section, 3> m_sections;  // biography, book, oasis
    std::array<Icon, 4> m_icons;        // about-the-maker, about-program, map, options
    ui::ImageList CircleImageList{"CircleImageList", QSize(198, 196)};
    ui::ImageList IconsImageList{"IconsImageList", QSize(28, 42)};
    ui::Timer* MoveTmr;
    ui::Timer* CircleTmr;
    MenuKeys m_keys;  // KeyIndex and the keyboard walk
    int m_stripOffset = 5800;
    int m_drawnOffset = 5800;  // the offset the layer shows (before the wrap)
    int CircleFrame = 0;
    bool m_stripsFilled = false;

    std::unique_ptr<Panorama> m_panorama;
};

}  // namespace app
