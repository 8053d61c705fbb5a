#pragma once
// Title: one run of the title — the context, the backdrop and the 23 screens, created in their fixed order, and
// the clean-up at the end (fonts removed, library released).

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
    void createScreens();
    std::unique_ptr<TitleScreen> createScreen(int tag);

    AppContext m_context;
    std::unique_ptr<TBackForm> m_back;
    std::vector<std::unique_ptr<TitleScreen>> m_owned;
    std::vector<int> m_fontIds;
};

}  // namespace app
