#pragma once
// Pictures the topic readers' panels draw for themselves.

#include <QImage>
#include <QSize>

namespace readers {

// The close button's hover look: a light ring around the cross the panel's background draws.
QImage closeButtonLight(QSize size);

}  // namespace readers
