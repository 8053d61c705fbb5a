#pragma once
// ShellScreen: a screen whose own behaviour is not part of the title yet. It shows its background with the
// common show and close steps, so menus can open it and Esc returns.

#include "app/title_screen.h"

namespace app {

class ShellScreen final : public TitleScreen {
    Q_OBJECT
public:
    ShellScreen(AppContext& context, int tag, const QString& background, QSize size = QSize(800, 600));
};

}  // namespace app
