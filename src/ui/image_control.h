#pragma once
// ui::ImageControl: an image area of a screen. Empty, it is transparent (the background shows through) but still
// takes the pointer, which is how every button of the title works; drawing a frame or picture into it makes it
// show that. It records what it shows ("S137#21" for frame 21 of strip S137, "S098" for a whole picture, "own"
// for a picture the screen composed itself) so tests and drive scripts can ask.

#include <QImage>
#include <QRegion>

#include <functional>

#include "ui/control.h"
#include "ui/image_list.h"

namespace ui {

class ImageControl final : public Control {
    Q_OBJECT
public:
    ImageControl(QWidget* parent, const QString& name, const QRect& geometry);

    bool hasPicture() const { return !m_picture.isNull(); }
    const QString& source() const { return m_source; }
    const QImage& picture() const { return m_picture; }

    void clear();
    void showFrame(const ImageList& list, int frame);
    void showPicture(const QImage& picture, const QString& name);
    // A picture composed by the screen (a blend, a transition frame, a drawing).
    void showOwn(const QImage& picture);
    // Draws into the picture the control already shows (creating one of the control's size when empty).
    QImage& canvas();
    void canvasChanged() { update(); }
    // Stretch the picture to the control instead of drawing it at its own size from the top left.
    void setStretch(bool on) { m_stretch = on; }
    // The control always shows an opaque picture covering it: what lies under it is not painted.
    void setOpaque(bool on) { setAttribute(Qt::WA_OpaquePaintEvent, on); }
    // A picture the control composes at paint time, every pixel of `area` into target with the control's top
    // left at `at`; both in the target's device pixels, `scale` device pixels to a pixel of the control (the
    // display's scale). Where the window paints into a plain 32-bit picture (its backing store), at scale 1 or
    // any other, the hook writes there directly: a picture redrawn at every tick is then neither copied once
    // more nor scaled. Elsewhere (a grab, a rotated painter) it draws into the control's picture at device
    // resolution, which is then painted as usual. Makes the control opaque; an empty hook ends it.
    using PaintHook = std::function<void(QImage& target, QPoint at, const QRect& area, qreal scale)>;
    void setPaintHook(PaintHook hook);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage m_picture;
    QString m_source;
    bool m_stretch = false;
    PaintHook m_hook;
};

}  // namespace ui
