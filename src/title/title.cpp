#include "title/title.h"

#include <QCursor>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <array>

#include "app/about_program_form.h"
#include "app/demo_form.h"
#include "app/dialog_form.h"
#include "app/main_form.h"
#include "app/options_form.h"
#include "app/screen_table.h"
#include "book/zerbin_form.h"
#include "content/app_dir.h"
#include "content/content_error.h"
#include "content/cursor_loader.h"
#include "content/line_file.h"
#include "content/regular_file.h"
#include "games/album_form.h"
#include "games/elmee_form.h"
#include "games/guess_number_form.h"
#include "games/know_persons_form.h"
#include "games/tarkeeb_form.h"
#include "games/tartib_form.h"
#include "games/tataboq2_form.h"
#include "menus/emam_kavrel_form.h"
#include "menus/map_form.h"
#include "menus/maqeel_form.h"
#include "menus/tataboq1_form.h"
#include "menus/vaha_form.h"
#include "readers/about_tolvane_form.h"
#include "readers/just_list_form.h"
#include "readers/story_form.h"
#include "readers/titles_form.h"
#include "ui/accessibility.h"
#include "ui/after_first_paint.h"
#include "ui/error_report.h"

namespace app {

namespace {

// The screens made at start: the intro (shown first), the main menu (its creation loads the keyboard tables)
// and the options screen (its creation sets the run's volume; every reader draws in its colours and prints on
// its printer). The others are made when they are first opened.
constexpr std::array kMadeAtStart{3, 7, 23};

// The pictures those screens decode when they are made and first shown, in the order they ask for them: the
// exit button strip every screen has, the main menu's background, skyline strip and skyline mask, the intro's
// background, the options screen's background and button strips. They are decoded on another core while
// the fonts are registered and the screens built.
constexpr std::array<const char*, 8> kStartPictures{"S009", "S098", "S001", "S100", "S097", "S096", "S045", "S046"};

// The installed copy when it is the title's own file, else the title's file itself; a copy that cannot be read
// after all gives way to the title's file too.
// When neither serves, the error says where both were looked for and what was wrong with each.
content::PictureLibrary openLibrary(const PictureInstall& install, const std::filesystem::path& titleLibrary) {
    const auto source = install.source();
    std::string copyProblem;
    if (source != titleLibrary) {
        try {
            return content::PictureLibrary::fromFile(source);
        } catch (const content::ContentError& e) {
            copyProblem = e.what();
        }
    }
    try {
        return content::PictureLibrary::fromFile(titleLibrary);
    } catch (const content::ContentError& e) {
        std::string message = "The title's pictures cannot be loaded. The picture library was looked for at " +
                              titleLibrary.string() + ": " + e.what();
        if (!copyProblem.empty()) message += " The installed copy did not serve either: " + copyProblem;
        throw content::ContentError(message);
    }
}

// What the pictures of the title's buttons say, for the accessible names of those buttons (a title may have none).
constexpr const char* kCaptionsFile = "captions.tsv";

}  // namespace

Title::Title(const TitleOptions& options) {
    AppContext& c = m_context;
    c.state.AppDir = content::findAppDir(options.dataDir);
    c.media = std::make_unique<media::MediaFactory>(options.backend);
    const auto copy = options.pictureCopy.empty() ? PictureInstall::defaultCopyPath() : options.pictureCopy;
    c.install = std::make_unique<PictureInstall>(content::dataPath(c.state.AppDir, 496), copy);
    c.library = std::make_unique<content::PictureLibrary>(openLibrary(*c.install, content::dataPath(c.state.AppDir, 496)));
    c.pictures = std::make_unique<content::PictureCache>(*c.library);
    c.pictures->prefetch({kStartPictures.begin(), kStartPictures.end()});
    c.transitions = std::make_unique<Transitions>(c.state, *c.pictures, c.random);
    loadFonts();
    loadCaptions();
    m_back = std::make_unique<TBackForm>();
    m_back->setContext(&c);
    c.stack = new ui::ScreenStack(m_back.get());
    c.hints = new ui::HintWindow(m_back.get());
    c.dialogs = ui::platformDialogs();
    c.music = std::make_unique<Music>(c.state, *c.media, c.media->createPlayer("TMainForm.MP"));
    createScreens();
}

Title::~Title() {
    m_context.makeScreen = nullptr;  // a screen going away reaches no screen that was never made
    m_owned.clear();
    for (int id : m_fontIds) QFontDatabase::removeApplicationFont(id);
}

void Title::loadFonts() {
    for (const char* name : {"TolvaneT.ttf", "TOthmani.TTF", "TAHOMA.TTF"}) {
        const auto file = content::findFile(m_context.state.AppDir, name);
        // A missing font is passed over; anything else in its place is told, and never opened (Qt would wait
        // on a FIFO for ever).
        if (const auto problem = content::regularFileProblem(file)) {
            if (*problem != "is missing.") ui::reportError(QString::fromStdString(file.string() + ": " + *problem));
            continue;
        }
        const int id = QFontDatabase::addApplicationFont(QString::fromStdString(file.string()));
        if (id >= 0) m_fontIds.push_back(id);  // a missing font is not fatal: the text falls back
    }
}

void Title::loadCaptions() {
    const auto file = m_context.state.AppDir / kCaptionsFile;
    // Without the table the buttons are named by their control names; anything else in its place is told and
    // never opened, like a font.
    if (const auto problem = content::regularFileProblem(file)) {
        if (*problem != "is missing.") ui::reportError(QString::fromStdString(file.string() + ": " + *problem));
        return;
    }
    // Larger than any line file the title reads: not a table of captions, and not worth the memory.
    std::error_code error;
    if (const auto size = std::filesystem::file_size(file, error); !error && size > content::kMaxLineFileBytes) {
        ui::reportError(QString::fromStdString(file.string() + ": is too large for a table of captions."));
        return;
    }
    try {
        m_captions = QByteArray::fromStdString(content::readRegularFile(file));
    } catch (const content::ContentError& e) {
        ui::reportError(QString::fromStdString(e.what()));
    }
}

// The screen of a tag.
std::unique_ptr<TitleScreen> Title::createScreen(int tag) {
    AppContext& c = m_context;
    switch (tag) {
    case 2: return std::make_unique<book::TZerbinForm>(c);
    case 3: return std::make_unique<TMainForm>(c);
    case 4: return std::make_unique<menus::TEmamKavrelForm>(c);
    case 5: return std::make_unique<readers::TTitlesForm>(c);
    case 6: return std::make_unique<menus::TMaQeelForm>(c);
    case 7: return std::make_unique<TDemoForm>(c);
    case 8: return std::make_unique<menus::TVahaForm>(c);
    case 9: return std::make_unique<readers::TStoryForm>(c);
    case 10: return std::make_unique<games::TElmeeForm>(c);
    case 11: return std::make_unique<readers::TJustListForm>(c);
    case 12: return std::make_unique<menus::TTataboq1Form>(c);
    case 13: return std::make_unique<games::TTataboq2Form>(c);
    case 14: return std::make_unique<games::TKnowPersonsForm>(c);
    case 15: return std::make_unique<games::TTarkeebForm>(c);
    case 16: return std::make_unique<games::TTartibForm>(c);
    case 17: return std::make_unique<games::TGuessNumberForm>(c);
    case 18: return std::make_unique<games::TAlbumForm>(c);
    case 19: return std::make_unique<TDialogForm>(c);
    case 20: return std::make_unique<readers::TAboutTolvaneForm>(c);
    case 21: return std::make_unique<TAboutProgramForm>(c);
    case 22: return std::make_unique<menus::TMapForm>(c);
    case 23: return std::make_unique<TOptionsForm>(c);
    default: return nullptr;
    }
}

void Title::createScreens() {
    AppContext& c = m_context;
    c.screens.assign(kScreens.size(), nullptr);
    c.makeScreen = [this](int tag) { return makeScreen(tag); };
    for (int tag : kCreationOrder)
        if (std::find(kMadeAtStart.begin(), kMadeAtStart.end(), tag) != kMadeAtStart.end()) makeScreen(tag);
    // libmpv and the first two players' handles (the intro's and the music's) are made on a background thread
    // once the intro is drawn; its video and the menu's music start when they are ready. While libmpv loads,
    // the dynamic loader's lock makes any new thread wait for the whole load, and Qt makes its drawing threads
    // on the first large draw.
    ui::afterFirstPaint(c.screen(7), [&c] { c.media->preload(2); });
    // The title pointer for every control of every screen (they inherit it from the backdrop).
    try {
        m_back->setCursor(content::loadCursor(content::findFile(c.state.AppDir, "Zerbin.cur")));
    } catch (const std::exception&) {
        // Without its pointer file the title keeps the system pointer.
    }
}

TitleScreen* Title::makeScreen(int tag) {
    std::unique_ptr<TitleScreen> s = createScreen(tag);
    if (!s) return nullptr;
    TitleScreen* made = s.get();
    // Known before its creation step runs, which may reach other screens (and so this one) already.
    m_context.screens[static_cast<std::size_t>(tag - 1)] = made;
    m_owned.push_back(std::move(s));
    made->FormCreate();
    ui::applyCaptions({made}, m_captions);
    return made;
}

void Title::start(bool window) {
    m_back->setFullScreen(!window);
    QTimer::singleShot(0, m_back.get(), [this] { m_back->Timer1Timer(); });
}

}  // namespace app
