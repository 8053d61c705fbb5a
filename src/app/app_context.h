#pragma once
// AppContext: what every screen of the title is given — the shared state and the services (pictures, media,
// music, the screen stack, the random generator). One per run, made by main().

#include <QString>

#include <functional>
#include <memory>
#include <random>

#include "app/app_state.h"
#include "app/music.h"
#include "app/picture_install.h"
#include "app/transitions.h"
#include "content/picture_cache.h"
#include "content/picture_library.h"
#include "media/media_factory.h"
#include "ui/dialogs.h"
#include "ui/hint_window.h"
#include "ui/screen_stack.h"

namespace app {

class TitleScreen;
class TOptionsForm;

struct AppContext {
    AppState state;
    std::unique_ptr<PictureInstall> install;
    std::unique_ptr<content::PictureLibrary> library;
    std::unique_ptr<content::PictureCache> pictures;
    std::unique_ptr<media::MediaFactory> media;
    std::unique_ptr<Music> music;
    ui::ScreenStack* stack = nullptr;
    ui::HintWindow* hints = nullptr;             // the application's hint balloon, on the backdrop
    std::unique_ptr<ui::Dialogs> dialogs;
    std::mt19937 random{std::random_device{}()};
    std::vector<TitleScreen*> screens;  // by tag - 1; null until the screen is made
    // Makes the screen of a tag (set by the title). Most screens are made on first use, so a run pays only for
    // the screens it opens; a made screen stays until the run ends.
    std::function<TitleScreen*(int tag)> makeScreen;
    std::unique_ptr<Transitions> transitions;  // SetTransition, drawn when the option is on
    // The options screen: the text colours every reader draws with, the two switches (Ctrl+M, Ctrl+T work its
    // radio buttons) and the printer of every print panel. Set when it is created (last of all screens).
    TOptionsForm* options = nullptr;

    // The screen of a tag, made now if it has not been yet; null for a tag that names no screen.
    TitleScreen* screen(int tag) {
        TitleScreen* s = madeScreen(tag);
        if (!s && makeScreen && tag >= 1 && tag <= static_cast<int>(screens.size())) s = makeScreen(tag);
        return s;
    }
    // The screen of a tag if it has been made.
    TitleScreen* madeScreen(int tag) const {
        return tag >= 1 && tag <= static_cast<int>(screens.size()) ? screens[static_cast<std::size_t>(tag - 1)] : nullptr;
    }
};

}  // namespace app
