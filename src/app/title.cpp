/*
 * Assembles the running title and takes it down again. The constructor fills one AppContext in
 * dependency order, from the data folder through the picture library to the backdrop, stack and
 * music, then builds the screens, which keep a reference to that context. Title owns the screens,
 * while the context holds plain pointers to them by tag. Afterwards start shows the backdrop and
 * queues its first timer step.
 */
#include "app/title.h"

#include <QCursor>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "app/demo_form.h"
#include "app/main_form.h"
#include "app/screen_table.h"
#include "app/shell_screen.h"
#include "content/app_dir.h"
#include "content/cursor_loader.h"

namespace app {
namespace {

// Backgrounds of the screens that show only their picture for now.
struct ShellDef {
    int tag;
    const char* background;
    QSize size;
};
// Each created tag other than 1, 3 and 7 needs a row here, because createScreens uses the screen
// it builds without a null check.
constexpr ShellDef kShells[] = {
    {2, "S059", {800, 600}},  {4, "S099", {800, 600}},  {5, "S047", {800, 600}},  {6, "S055", {800, 600}},
    {8, "S060", {800, 600}},  {9, "S061", {800, 600}},  {10, "S062", {800, 600}}, {11, "S063", {800, 600}},
    {12, "S067", {800, 600}}, {13, "S068", {800, 600}}, {14, "S080", {800, 600}}, {15, "S081", {800, 600}},
    {16, "S082", {800, 600}}, {17, "S083", {800, 600}}, {18, "S084", {800, 600}}, {19, "S040", {259, 84}},
    {20, "S092", {800, 600}}, {21, "S093", {800, 600}}, {22, "S094", {800, 600}}, {23, "S096", {552, 353}},
};

}  // namespace

Title::Title(const TitleOptions& options) {
    AppContext& c = m_context;
    c.state.AppDir = content::findAppDir(options.dataDir);
    c.media = std::make_unique<media::MediaFactory>(options.backend);
    const auto copy = options.pictureCopy.empty() ? PictureInstall::defaultCopyPath() : options.pictureCopy;
    c.install = std::make_unique<PictureInstall>(content::dataPath(c.state.AppDir, 496), copy);
    // The file is chosen once, here: the installed copy if it is trusted at this moment, else the
    // title's own file.
    c.library = std::make_unique<content::PictureLibrary>(content::PictureLibrary::fromFile(c.install->source()));
    c.pictures = std::make_unique<content::PictureCache>(*c.library);
    loadFonts();
    m_back = std::make_unique<TBackForm>();
    m_back->setContext(&c);
    // The stack must exist before createScreens, since the TitleScreen constructor dereferences
    // it.
    c.stack = new ui::ScreenStack(m_back.get());
    c.hints = new ui::HintWindow(m_back.get());
    c.dialogs = ui::platformDialogs();
    c.music = std::make_unique<Music>(c.state, c.media->createPlayer("TMainForm.MP"));
    createScreens();
}

Title::~Title() {
    // Screens are destroyed before the fonts are removed; the backdrop and the context, being
    // members, outlive this body.
    m_owned.clear();
    for (int id : m_fontIds) QFontDatabase::removeApplicationFont(id);
}

void Title::loadFonts() {
    for (const char* name : {"TolvaneT.ttf", "TOthmani.TTF", "TAHOMA.TTF"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromStdString((m_context.state.AppDir / name).string()));
        if (id >= 0) m_fontIds.push_back(id);  // a missing font is not fatal: the text falls back
    }
}

void Title::createScreens() {
    AppContext& c = m_context;
    // A screen sits at index tag - 1, so tag 3 is at index 2; index 0 stays null for the backdrop.
    c.screens.assign(23, nullptr);
    for (int tag : kCreationOrder) {
        std::unique_ptr<TitleScreen> s;
        if (tag == 1) continue;  // the backdrop is the host, not a screen on the stack
        if (tag == 3) s = std::make_unique<TMainForm>(c);
        else if (tag == 7) s = std::make_unique<TDemoForm>(c);
        else
            for (const ShellDef& d : kShells)
                if (d.tag == tag) s = std::make_unique<ShellScreen>(c, tag, d.background, d.size);
        c.screens[static_cast<std::size_t>(tag - 1)] = s.get();
        // By now the screen's own slot is filled, but those of later tags are still null.
        s->FormCreate();
        m_owned.push_back(std::move(s));
    }
    // The title pointer for every control of every screen (they inherit it from the backdrop).
    try {
        m_back->setCursor(content::loadCursor(c.state.AppDir / "Zerbin.cur"));
    } catch (const std::exception&) {
        // Without its pointer file the title keeps the system pointer.
    }
}

void Title::start(bool window) {
    if (window) {
        m_back->resize(800, 600);
        m_back->show();
    } else {
        m_back->showFullScreen();
    }
    // With the backdrop as context object, the queued call is dropped if the backdrop is destroyed
    // first.
    QTimer::singleShot(0, m_back.get(), [this] { m_back->Timer1Timer(); });
}

}  // namespace app
