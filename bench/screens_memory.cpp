// Peak memory of the title after every screen was opened once: builds the title on a title directory, shows
// the main menu, then opens each other screen over it (giving each its event-loop turns) and closes it again,
// and prints the peak resident set (VmHWM) against the budget. SCREENS_MEMORY_STEPS=1 prints the resident set,
// the threads and the live mpv handles after each screen on the error output.
//
//   screens_memory TITLE_DIR [fake|null|mpv]  (offscreen; null: real decoding through mpv, no devices; mpv: also
//                                              mpv's software renderer, sound on the null device when none)
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/screen_table.h"
#include "title/title.h"
#include "app/title_screen.h"
#include "media/mpv_library.h"
#include "media/numeric_locale.h"
#include "ui/error_report.h"
#include "ui/screen_stack.h"

namespace {

constexpr long kBudgetKb = 200 * 1024;

// A field of /proc/self/status in kB ("VmHWM", "VmRSS").
long statusKb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

// Runs the event loop for a while, so timers, media and paints of the shown screen happen.
void settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc < 2) {
        std::fputs("usage: screens_memory TITLE_DIR [fake|null|mpv]\n", stderr);
        return 2;
    }
    QApplication qapp(argc, argv);
    media::useCNumericLocale();
    const auto backend = media::backendFromName(argc > 2 ? argv[2] : "fake");
    if (!backend) return 2;
    // Handed out to players (the prepared spares not counted); the fake backend never loads libmpv.
    const auto handles = [&] { return *backend == media::Backend::Fake ? 0 : media::MpvLibrary::handlesInUse(); };
    if (*backend != media::Backend::Fake) media::MpvLibrary::preload(*backend == media::Backend::Null, 2);
    int problems = 0;
    ui::setErrorReporter([&](const QString& message) {
        ++problems;
        std::fprintf(stderr, "screens_memory: %s\n", message.toUtf8().constData());
    });

    QTemporaryDir home;
    app::TitleOptions options;
    options.dataDir = std::filesystem::path(argv[1]);
    options.backend = *backend;
    options.pictureCopy = std::filesystem::path(home.path().toStdString()) / "ZPic.dll";
    app::Title title(options);
    app::AppContext& c = title.context();
    title.backdrop().resize(1024, 768);
    title.backdrop().show();
    c.stack->showModal(c.screen(3));
    settle(200);
    const bool steps = std::getenv("SCREENS_MEMORY_STEPS") != nullptr;
    if (steps) std::fprintf(stderr, "main menu: VmRSS %.1f MB\n", statusKb("VmRSS") / 1024.0);
    int opened = 1;
    for (int tag = 2; tag <= 23; ++tag) {
        if (tag == 3) continue;
        app::TitleScreen* screen = c.screen(tag);
        if (!screen) continue;
        c.stack->showModal(screen);
        settle(150);
        if (c.stack->top() == screen) screen->Close();
        settle(20);
        ++opened;
        if (steps)
            std::fprintf(stderr, "tag %d: VmRSS %.1f MB, %ld threads, %d mpv handles\n", tag,
                         statusKb("VmRSS") / 1024.0, statusKb("Threads"), handles());
    }
    const long peak = statusKb("VmHWM"), now = statusKb("VmRSS");
    std::printf("peak memory after opening %d screens once (%s media): VmHWM %.1f MB (budget %ld MB); at the end "
                "VmRSS %.1f MB = %.1f MB heap and stacks + %.1f MB mapped files, %d mpv handles%s\n",
                opened, argc > 2 ? argv[2] : "fake", peak / 1024.0, kBudgetKb / 1024, now / 1024.0,
                statusKb("RssAnon") / 1024.0, statusKb("RssFile") / 1024.0, handles(),
                problems ? ", with errors reported" : "");
    return 0;
}
