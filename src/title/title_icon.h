#pragma once
// The title's icon — a gold eight-pointed star with a dome on the title's night blue — drawn by our own code:
// the window icon of the running program and the desktop icon installed beside its entry (zerbin-icon).

#include <QIcon>
#include <QImage>

namespace app {

QImage drawTitleIcon(int size);
// The icon at the sizes a window manager or a task bar asks for.
QIcon titleIcon();

}  // namespace app
