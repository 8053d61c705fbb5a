#pragma once
// Title: one run of the title — the context, the backdrop and the 23 screens, and the clean-up at the end
// (fonts removed, library released). The intro, the main menu and the options screen are made at start, in the
// fixed creation order; every other screen when it is first reached (AppContext::screen), and kept to the end.

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "app/app_context.h"
#include "app/back_form.h"
#include "media/media_factory.h"

namespace app {

struct TitleOptions {
    std::optional<std::filesystem::path> dataDir;
    media::Backend backend = media::Backend::Mpv;
    bool window = false;
    std::filesystem::path pictureCopy;  // where the installed library copy lives; empty: the default place
};

class Title {
public:
    explicit Title(const TitleOptions& options);
    ~Title();

    AppContext& context() { return m_context; }
    TBackForm& backdrop() { return *m_back; }
    // Shows the backdrop and, one event-loop turn later, starts the title (intro, then main menu).
    void start(bool window);

private:
    void loadFonts();
    void loadCaptions();
    void createScreens();
    std::unique_ptr<TitleScreen> createScreen(int tag);
    // Creates the screen of a tag, records it in the context and runs its creation step.
    TitleScreen* makeScreen(int tag);

    AppContext m_context;
    std::unique_ptr<TBackForm> m_back;
    std::vector<std::unique_ptr<TitleScreen>> m_owned;
    std::vector<int> m_fontIds;
    QByteArray m_captions;  // the title's captions table for the accessible names of its controls, if it has one
};

}  // namespace app
