#pragma once
// Looking at a screen's pixels the way a person's eye would: the screen drawn into a picture as the display
// shows it, and a few questions about a part of it (how much of a line is one colour, where the ink lies).
// These check properties of what is drawn, never whole screens against stored pictures.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>

namespace app::test {

// What the widget shows now, at one picture pixel per screen pixel.
inline QImage pixelsOf(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The share (0..1) of the area's pixels that are exactly this colour.
inline double shareOf(const QImage& img, QRect area, QColor colour) {
    area &= img.rect();
    if (area.isEmpty()) return 0;
    int hits = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixel(x, y) == colour.rgb()) ++hits;
    return double(hits) / (area.width() * area.height());
}

// The smallest rectangle holding every pixel of the area that passes the test (empty when none does).
inline QRect inkBox(const QImage& img, QRect area, const std::function<bool(QRgb)>& ink) {
    area &= img.rect();
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ink(img.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

inline bool isDark(QRgb p) { return qRed(p) < 80 && qGreen(p) < 80 && qBlue(p) < 80; }

}  // namespace app::test
