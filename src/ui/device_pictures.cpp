#include "ui/device_pictures.h"

#include <list>

namespace ui {
namespace {

struct Entry {
    qint64 key;
    qreal scale;
    QImage source;  // keeps the source's pixels alive, so its key cannot be taken by another picture
    QImage copy;
};

std::size_t bytesOf(const QImage& i) { return static_cast<std::size_t>(i.sizeInBytes()); }

}  // namespace

QImage devicePicture(const QImage& picture, qreal scale) {
    if (scale == 1.0 || picture.isNull() || picture.devicePixelRatio() != 1.0) return picture;
    // Front: the most recently painted. A screen paints a handful of pictures, so a list is enough.
    static std::list<Entry> cache;
    static std::size_t bytes = 0;
    const qint64 key = picture.cacheKey();
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->key == key && it->scale == scale) {
            cache.splice(cache.begin(), cache, it);
            return it->copy;
        }
    }
    QImage copy = picture.scaled((QSizeF(picture.size()) * scale).toSize(), Qt::IgnoreAspectRatio,
                                 Qt::FastTransformation);
    copy.setDevicePixelRatio(scale);
    bytes += bytesOf(copy);
    cache.push_front({key, scale, picture, copy});
    while (bytes > kDevicePictureBytes && cache.size() > 1) {
        bytes -= bytesOf(cache.back().copy);
        cache.pop_back();
    }
    return copy;
}

}  // namespace ui
