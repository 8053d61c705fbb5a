// Start-up: the installed copy of the picture library, and the intro that leads to the main menu.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <fstream>

#include "app/demo_form.h"
#include "app/picture_install.h"
#include "title_fixture.h"
#include "ui/input.h"

namespace app::test {
namespace {

namespace fs = std::filesystem;

// Checks start-up from both ends: which picture library the title loads, and how the intro hands
// over to the main menu. The install tests write small files into temporary folders and ask
// PictureInstall for its source, whether a copy is needed, and to make one; two of them start a
// whole Title to see that choice take effect. The screen and intro tests run on the common title
// fixture with fake players. There the order matters: the media backend is held unready before the
// intro is shown, and released later to let the waiting video or music start.
void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string, so a missing copy shows up as a failed
// comparison, not as an exception.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Paths for one install inside a temporary folder that is deleted with the struct. The order of
// the members matters: root is built from dir, and the other two from root. The folders above
// `copy` do not exist yet, so PictureInstall::copy() has to create them.
struct InstallPlaces {
    QTemporaryDir dir;
    fs::path root = dir.path().toStdString();
    fs::path library = root / "496.dat", copy = root / "home" / "zerbin" / "ZPic.dll";
};

TEST(PictureInstall, FirstRunCopiesLaterRunsUseTheCopyAndARebuiltTitleRenewsIt) {
    InstallPlaces at;
    writeFile(at.library, "library v1");
    PictureInstall install(at.library, at.copy);
    EXPECT_TRUE(install.needed()) << "first run";
    EXPECT_EQ(install.source(), at.library);
    EXPECT_TRUE(install.copy());
    EXPECT_EQ(readFile(at.copy), "library v1");
    EXPECT_FALSE(install.needed()) << "later runs";
    // A new object stands for the next run of the title: it has to recognise the copy from what is
    // on disk.
    EXPECT_EQ(PictureInstall(at.library, at.copy).source(), at.copy);
    // Both texts are ten bytes long, so comparing sizes would miss the change. The same install
    // object is asked again, so its answers must follow the disk and not what it saw when it was
    // made.
    writeFile(at.library, "library v2");  // the same size, other bytes
    EXPECT_TRUE(install.needed()) << "a copy of other bytes is stale";
    EXPECT_EQ(install.source(), at.library);
    fs::remove(at.library);
    // With the title's file gone there is nothing to copy from or compare with, so no copy is
    // asked for.
    EXPECT_FALSE(install.needed());
    EXPECT_EQ(install.source(), at.copy) << "without the title's file the copy serves";
}

// Copies that are not the title's file, whatever their size and times: never loaded, and made again.
TEST(PictureInstall, ADamagedOrForeignCopyIsNeverTrustedAndIsReplaced) {
    // Each entry spoils a good copy in its own way, and each must lead to the same refusal and
    // renewal. The last one also deletes the .stamp file beside the copy, so the absence of that
    // record must not make the copy acceptable.
    const std::function<void(const fs::path&)> damages[] = {
        [](const fs::path& copy) { writeFile(copy, "library v9"); },  // another title's library, the same size
        [](const fs::path& copy) {                                     // one byte changed, times put back
            // Saved here and put back after the close, since writing the byte changes the file's
            // time. With size and time both unchanged, only the content gives the damage away.
            const auto time = fs::last_write_time(copy);
            // Opening for reading and writing keeps the rest of the file; writing alone would
            // empty it. Position 3 counts from zero, so "library v1" becomes "libXary v1".
            std::fstream f(copy, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(3);
            f.put('X');
            f.close();
            fs::last_write_time(copy, time);
        },
        [](const fs::path& copy) { fs::remove(copy.string() + ".stamp"); writeFile(copy, "library v9"); },
    };
    for (const auto& damage : damages) {
        // Fresh folders for each kind of damage, so nothing is left over from the one before.
        InstallPlaces at;
        writeFile(at.library, "library v1");
        PictureInstall install(at.library, at.copy);
        ASSERT_TRUE(install.copy());
        damage(at.copy);
        // Made after the damage, as the next start of the title would be.
        PictureInstall next(at.library, at.copy);
        EXPECT_EQ(next.source(), at.library);
        EXPECT_TRUE(next.needed());
        EXPECT_TRUE(next.copy());
        EXPECT_EQ(readFile(at.copy), "library v1");
        // The same object must switch to the copy once it has renewed it, without being made
        // again.
        EXPECT_EQ(next.source(), at.copy);
    }
}

TEST(PictureInstall, NoRoomForTheCopyLeavesNothingAndAnUnfinishedCopyIsRemoved) {
    InstallPlaces at;
    writeFile(at.library, "library v1");
    // The third argument replaces the question of how much space is free. It reports 1000 bytes
    // although the library has ten, so copy() must refuse even when the bare file would fit.
    PictureInstall full(at.library, at.copy, [](const fs::path&) { return std::optional<std::uintmax_t>(1000); });
    EXPECT_FALSE(full.copy());
    EXPECT_FALSE(fs::exists(at.copy));
    EXPECT_FALSE(fs::exists(at.copy.string() + ".part"));
    EXPECT_EQ(full.source(), at.library) << "the title runs from its own file";
    // A half copy left by a run that was stopped while copying.
    writeFile(at.copy.string() + ".part", "libr");
    // Constructing the object is enough to clear the leftover; copy() is not called.
    PictureInstall next(at.library, at.copy);
    EXPECT_FALSE(fs::exists(at.copy.string() + ".part"));
}

TEST(PictureInstall, TheTitleStartsFromItsOwnLibraryWhenTheInstalledCopyIsDamaged) {
    QTemporaryDir home;
    const fs::path copy = fs::path(home.path().toStdString()) / "ZPic.dll";
    // The title's library with its PE header offset spoiled: the same size, newer than the title's file.
    std::string bytes = readFile(fs::path(ZERBIN_DEMO_TITLE) / "Data" / "496.dat");
    // A Windows module keeps the offset of its PE header in the four bytes from 0x3C, lowest byte
    // first. Setting the first and last of them to 0x7F gives an offset of at least 0x7F00007F,
    // about 2 GB and far past the end of the file, while the size stays the same.
    bytes[0x3C] = '\x7F';
    bytes[0x3F] = '\x7F';
    writeFile(copy, bytes);
    TitleOptions o;
    o.dataDir = fs::path(ZERBIN_DEMO_TITLE);
    o.backend = media::Backend::Fake;
    o.pictureCopy = copy;
    Title title(o);
    EXPECT_EQ(title.context().library->origin(), (fs::path(ZERBIN_DEMO_TITLE) / "Data" / "496.dat").string());
    // Starting from the title's own file does not renew the copy by itself; the install still
    // reports that one is needed.
    EXPECT_TRUE(title.context().install->needed());
}

// The Title constructor is expected to throw, and the text of the exception must name both the
// path tried and the reason it was refused.
TEST(PictureInstall, WithoutAnyUsableLibraryTheStartUpErrorSaysWhereItLookedAndWhatWasWrong) {
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    fs::create_directories(root / "Data");
    writeFile(root / "Data" / "496.dat", "garbage");
    writeFile(root / "home" / "ZPic.dll", "garbage");
    TitleOptions o;
    o.dataDir = root;
    o.backend = media::Backend::Fake;
    o.pictureCopy = root / "home" / "ZPic.dll";
    try {
        Title title(o);
        // Reached only when the constructor does not throw, which would otherwise let the test
        // pass without checking anything.
        ADD_FAILURE() << "the title started without pictures";
    } catch (const std::exception& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("looked for at " + (root / "Data" / "496.dat").string()), std::string::npos) << m;
        EXPECT_NE(m.find("not a Windows module"), std::string::npos) << m;
    }
}

using Screens = TitleFixture;

// madeScreen() only looks a screen up, while screen() makes it on first use. The loop over the
// tags must therefore come first, before any call to screen() adds to what was made at the start.
TEST_F(Screens, OnlyTheIntroMenuAndOptionsAreMadeAtStartTheRestOnFirstUseOnce) {
    for (int tag = 1; tag <= 23; ++tag) {
        const bool atStart = tag == 3 || tag == 7 || tag == 23;
        EXPECT_EQ(ctx().madeScreen(tag) != nullptr, atStart) << "screen " << tag;
    }
    EXPECT_NE(ctx().options, nullptr) << "the readers' colours and the printer are there from the start";
    TitleScreen* book = screen(2);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->className(), "TZerbinForm");
    EXPECT_EQ(screen(2), book) << "a made screen is kept, with its fields, for the rest of the run";
    EXPECT_EQ(ctx().madeScreen(2), book);
    EXPECT_EQ(screen(1), nullptr) << "the backdrop is the host, not a screen";
    // Tags run from 1 to 23, so one past the end gives null instead of a screen.
    EXPECT_EQ(screen(24), nullptr);
    // A screen that opens another on its first use: the games show the feedback dialog.
    show(17);
    EXPECT_EQ(ctx().stack->top(), screen(17));
    EXPECT_EQ(ctx().madeScreen(19), nullptr) << "the dialog is made when a game first shows it, not before";
}

using Intro = TitleFixture;

// Runs each way of ending the intro in turn on the same screens, so each pass must leave the stack
// as it found it.
TEST_F(Intro, EndsOnItsKeysAndClicksAndClosesTheVideoFirst) {
    struct Case {
        const char* how;
        std::function<void(TitleScreen*)> act;
    };
    const Case cases[] = {
        {"Esc", [](TitleScreen* s) { ui::sendKey(s, Qt::Key_Escape); }},
        {"Enter", [](TitleScreen* s) { ui::sendKey(s, Qt::Key_Return); }},
        {"Space", [](TitleScreen* s) { ui::sendKey(s, Qt::Key_Space, Qt::NoModifier, " "); }},
        {"click on the picture", [](TitleScreen* s) { ui::sendClick(s->findChild<QWidget*>("BackImg"), {5, 5}); }},
        {"click on the video", [](TitleScreen* s) { ui::sendClick(s->findChild<QWidget*>("DemoPnl"), {5, 5}); }},
        {"end of the video", [](TitleScreen* s) {
             static_cast<media::FakePlayer&>(static_cast<TDemoForm*>(s)->player()).finish();
             // The end of the video reaches the form through the event loop, so pending events are
             // run before the result is checked.
             QCoreApplication::processEvents();
         }},
    };
    for (const Case& c : cases) {
        // The second argument runs when the intro closes and opens the main menu, as in a real
        // start.
        ctx().stack->showModal(screen(7), [this] { ctx().stack->showModal(screen(3)); });
        // The reference stays good after the intro closes, because a made screen is kept along
        // with its player; that lets the mode be checked afterwards.
        auto& video = static_cast<TDemoForm*>(screen(7))->player();
        ASSERT_EQ(video.mode(), media::Mode::Playing) << c.how;
        c.act(screen(7));
        EXPECT_EQ(ctx().stack->top(), screen(3)) << c.how;
        EXPECT_EQ(video.mode(), media::Mode::NotReady) << c.how << ": the video is closed";
        // The history holds the menu alone, so the intro has left no entry to go back to.
        EXPECT_TRUE(ctx().state.ScreenHistory == std::vector<int>{3}) << c.how;
        // Closes the menu so that the next way of ending starts without it; otherwise the history
        // would grow and the check above would fail.
        screen(3)->Close();
    }
}

// Runs the event loop until `done` holds or a second has passed (the media backend's readiness is polled).
bool runUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    // Asked once more after the loop, so the result is the state at the end: true if the condition
    // holds, false if time ran out first.
    return done();
}

TEST_F(Intro, OnAColdStartTheVideoAndTheMusicStartWhenTheMediaBackendIsReady) {
    // Must come before the intro is shown, or its video would open at once and there would be no
    // waiting to test.
    ctx().media->holdFakeReady(true);
    ctx().stack->showModal(screen(7), [this] { ctx().stack->showModal(screen(3)); });
    auto& video = static_cast<media::FakePlayer&>(static_cast<TDemoForm*>(screen(7))->player());
    EXPECT_EQ(ctx().stack->top(), screen(7)) << "the intro shows without waiting";
    EXPECT_EQ(video.mode(), media::Mode::NotReady);
    ctx().media->holdFakeReady(false);
    // Letting go of the backend starts nothing by itself; the waiting video opens when a later
    // poll in the event loop finds it ready.
    EXPECT_TRUE(runUntil([&] { return video.mode() == media::Mode::Playing; }));
    EXPECT_TRUE(video.fileName().endsWith("194.dat"));
    ui::sendKey(screen(7), Qt::Key_Escape);
    // Checked without running the loop: once the backend is ready, music is opened directly and
    // not queued.
    EXPECT_EQ(music().mode(), media::Mode::Playing) << "ready by now: the menu's music starts at once";
}

TEST_F(Intro, ClosedBeforeTheBackendIsReadyItNeverOpensItsVideoAndTheMenuMusicFollows) {
    ctx().media->holdFakeReady(true);
    ctx().stack->showModal(screen(7), [this] { ctx().stack->showModal(screen(3)); });
    auto& video = static_cast<media::FakePlayer&>(static_cast<TDemoForm*>(screen(7))->player());
    // Closes the intro while its video is still waiting, so that pending request has to be
    // dropped.
    ui::sendKey(screen(7), Qt::Key_Escape);
    ASSERT_EQ(ctx().stack->top(), screen(3)) << "the menu shows without waiting";
    EXPECT_EQ(ctx().music->currentFile(), 695) << "the music to play is known at once";
    EXPECT_EQ(music().mode(), media::Mode::NotReady);
    // The menu's first screen changes music before the backend is ready: only the last asked for opens.
    ctx().music->CheckSound(2);
    ctx().media->holdFakeReady(false);
    EXPECT_TRUE(runUntil([&] { return music().mode() == media::Mode::Playing; }));
    EXPECT_EQ(ctx().music->currentFile(), 784);
    // A single open shows that 695 was dropped, not opened first and then replaced.
    EXPECT_EQ(music().openCount(), 1);
    // Checked after the backend became ready and the music started, when a video request that was
    // still waiting would have had its chance to open.
    EXPECT_EQ(video.openCount(), 0);
    EXPECT_EQ(video.mode(), media::Mode::NotReady);
}

}  // namespace
}  // namespace app::test
