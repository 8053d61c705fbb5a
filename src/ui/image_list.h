#pragma once
// ui::ImageList: a frame strip cut into frames of a fixed size (frame k = columns k·w … k·w+w−1).
// Remembers which picture it was cut from, so a control drawing a frame can say what it shows.

#include <QImage>
#include <QString>

#include <vector>

namespace ui {

class ImageList {
public:
    ImageList() = default;
    ImageList(QString objectName, QSize frameSize) : m_name(std::move(objectName)), m_frameSize(frameSize) {}

    // Cuts the strip into frames; a partial frame at the right end is dropped.
    void fill(const QImage& strip, const QString& pictureName);

    int count() const { return static_cast<int>(m_frames.size()); }
    const QImage& frame(int k) const;  // a null image for k outside 0..count()-1
    QSize frameSize() const { return m_frameSize; }
    const QString& pictureName() const { return m_picture; }
    const QString& objectName() const { return m_name; }

private:
    QString m_name;
    QSize m_frameSize;
    QString m_picture;
    std::vector<QImage> m_frames;
};

}  // namespace ui
