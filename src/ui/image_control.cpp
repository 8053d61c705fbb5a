/*
 * Holds one picture with a label of its origin and paints it, unless a hook is set that produces
 * the pixels at paint time. The show methods set picture and label together. With a hook,
 * paintEvent first tries to let it write straight into the window's image, and otherwise uses
 * m_picture as a buffer, overwriting what was shown there.
 */
#include "ui/image_control.h"

#include "ui/device_pictures.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

namespace ui {

ImageControl::ImageControl(QWidget* parent, const QString& name, const QRect& geometry)
    : Control(parent, name, geometry) {
    setAttribute(Qt::WA_NoSystemBackground);
}

void ImageControl::clear() {
    if (m_picture.isNull()) return;
    m_picture = QImage();
    m_source.clear();
    update();
}

// A frame number outside the list yields a null image, which empties the control and its label.
void ImageControl::showFrame(const ImageList& list, int frame) {
    m_picture = list.frame(frame);
    m_source = m_picture.isNull() ? QString() : list.pictureName() + '#' + QString::number(frame);
    repaint();  // a frame is shown at once, as the animations rely on
}

void ImageControl::showPicture(const QImage& picture, const QString& name) {
    m_picture = picture;
    m_source = picture.isNull() ? QString() : name;
    update();
}

void ImageControl::showOwn(const QImage& picture) { showPicture(picture, QStringLiteral("own")); }

QImage& ImageControl::canvas() {
    if (m_picture.isNull()) {
        m_picture = QImage(size(), QImage::Format_RGB32);
        m_picture.fill(Qt::black);
    }
    // A picture that already has a label keeps it after being drawn on.
    if (m_source.isEmpty()) m_source = QStringLiteral("own");
    return m_picture;
}

void ImageControl::setPaintHook(PaintHook hook) {
    m_hook = std::move(hook);
    if (m_hook) setOpaque(true);
    update();
}

void ImageControl::paintEvent(QPaintEvent* event) {
    if (m_hook) {
        QPainter p(this);
        QPaintEngine* engine = p.paintEngine();
        QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
        const QTransform t = p.deviceTransform();
        const qreal scale = devicePixelRatioF();
        // The backing store at the display's scale: a translation and that scale, nothing else.
        const bool plain = t.type() <= QTransform::TxScale && qFuzzyCompare(t.m11(), scale) && qFuzzyCompare(t.m22(), scale);
        if (device && device->devType() == QInternal::Image && plain) {
            auto* target = static_cast<QImage*>(device);
            const QImage::Format f = target->format();
            if (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied) {
                // The region is what Qt lets this control paint (opaque widgets above it are taken out).
                const QPoint at(qRound(t.dx()), qRound(t.dy()));
                const QRect whole(QPoint(0, 0), (QSizeF(size()) * scale).toSize());
                // The painter is closed before the hook runs: a device takes one painter at a
                // time, and the hook may open its own on target.
                p.end();
                // Each exposed rectangle is mapped to device pixels, rounded outwards so
                // fractional scales leave no gap, made relative to the control and cut to it. At
                // scale 1.5 with the control at 30, x 1 and width 3 cover 31.5 to 36, so the area
                // starts at 1 and is 5 wide.
                for (const QRect& r : event->region())
                    m_hook(*target, at, t.mapRect(QRectF(r & rect())).toAlignedRect().translated(-at) & whole, scale);
                return;
            }
        }
        const QSize deviceSize = (QSizeF(size()) * scale).toSize();
        // The buffer is rebuilt only when the device size changes; otherwise pixels outside the
        // exposed region survive from earlier paints.
        if (m_picture.size() != deviceSize) {
            m_picture = QImage(deviceSize, QImage::Format_RGB32);
            m_picture.fill(Qt::black);
        }
        if (m_source.isEmpty()) m_source = QStringLiteral("own");
        for (const QRect& r : event->region())
            m_hook(m_picture, QPoint(0, 0), QRectF(QRectF(r & rect()).topLeft() * scale, QSizeF((r & rect()).size()) * scale)
                                               .toAlignedRect() & m_picture.rect(), scale);
        p.drawImage(QRectF(rect()), m_picture);
        return;
    }
    if (m_picture.isNull()) return;
    QPainter p(this);
    if (m_stretch) p.drawImage(rect(), m_picture);
    else p.drawImage(0, 0, devicePicture(m_picture, devicePixelRatioF()));
}

}  // namespace ui
