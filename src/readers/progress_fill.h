#pragma once
// The filled part of the players' progress bars (audio list, album): a gold rod, cut to the bar's width as it
// grows. No picture of the library holds it, so the screens draw it.

#include <QImage>

namespace readers {

QImage progressFill(QSize size);

}  // namespace readers
