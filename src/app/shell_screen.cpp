/*
 * Sets up a picture-only screen; its later behaviour is inherited from TitleScreen.
 */
#include "app/shell_screen.h"

namespace app {

ShellScreen::ShellScreen(AppContext& context, int tag, const QString& background, QSize size)
    : TitleScreen(context, tag, size) {
    makeBackground(background);
}

}  // namespace app
