// A title whose pictures fail: every screen still shows (black where its pictures would be), works and closes,
// the history stays true, and each failing picture is told once however often it is asked for again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <filesystem>

#include "content/pe_resource_writer.h"
#include "content/picture_library.h"
#include "app/title_screen.h"
#include "title/title.h"
#include "ui/error_report.h"
#include "ui/input.h"

namespace app::test {
namespace {

namespace fs = std::filesystem;

// The demo title linked into a folder of its own, with a picture library whose pictures are all damaged
// (same names, JPEG data that does not decode) or, with `only`, just those.
fs::path damagedTitle(const fs::path& root, const std::vector<std::string>& only = {}) {
    const fs::path demo = ZERBIN_DEMO_TITLE;
    for (const auto& e : fs::directory_iterator(demo))
        if (e.path().filename() != "Data") fs::create_symlink(e.path(), root / e.path().filename());
    fs::create_directories(root / "Data");
    for (const auto& e : fs::directory_iterator(demo / "Data"))
        if (e.path().filename() != "496.dat") fs::create_symlink(e.path(), root / "Data" / e.path().filename());
    const auto library = content::PictureLibrary::fromFile(demo / "Data" / "496.dat");
    content::PeResourceWriter writer;
    for (const std::string& name : library.names()) {
        const bool damage = only.empty() || std::find(only.begin(), only.end(), name) != only.end();
        writer.addJpeg(QString::fromStdString(name), damage ? QByteArray("\xFF\xD8\xFF\xE0 not a picture") : library.bytes(name));
    }
    writer.write(root / "Data" / "496.dat");
    return root;
}

class DamagedPictures : public ::testing::Test {
protected:
    void start(const std::vector<std::string>& only = {}) {
        TitleOptions o;
        o.dataDir = damagedTitle(fs::path(m_dir.path().toStdString()), only);
        o.backend = media::Backend::Fake;
        o.pictureCopy = fs::path(m_dir.path().toStdString()) / "home" / "ZPic.dll";
        ui::setErrorReporter([this](const QString& m) { reports << m; });
        title = std::make_unique<Title>(o);
        title->backdrop().resize(1024, 768);
        title->backdrop().show();
    }
    void TearDown() override {
        title.reset();
        ui::setErrorReporter({});
    }
    AppContext& ctx() { return title->context(); }

    QTemporaryDir m_dir;
    QStringList reports;
    std::unique_ptr<Title> title;
};

TEST_F(DamagedPictures, EveryScreenShowsAndClosesOnEscWithItsHistoryAndEachPictureToldOnce) {
    start();
    ctx().stack->showModal(ctx().screen(3));
    ASSERT_EQ(ctx().stack->top(), ctx().screen(3));
    for (int round = 0; round < 2; ++round) {
        for (int tag : {2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22}) {
            TitleScreen* s = ctx().screen(tag);
            ASSERT_NE(s, nullptr) << tag;
            ctx().stack->showModal(s);
            ASSERT_EQ(ctx().stack->top(), s) << tag;
            // The background is the backdrop's black, not whatever was drawn there before.
            const QImage shown = s->grab().toImage();
            EXPECT_EQ(shown.pixelColor(400, 2), QColor(Qt::black)) << "screen " << tag;
            ui::sendKey(s, Qt::Key_Escape);
            EXPECT_EQ(ctx().stack->top(), ctx().screen(3)) << "Esc leaves screen " << tag;
            EXPECT_EQ(ctx().state.ScreenHistory, std::vector<int>{3}) << "after screen " << tag;
        }
        if (round == 0) {
            ASSERT_FALSE(reports.isEmpty());
            EXPECT_TRUE(reports.front().contains("496.dat")) << reports.front().toStdString();
        }
    }
    // One message for each picture at most, however many times each screen asked for it again.
    QStringList unique = reports;
    unique.removeDuplicates();
    EXPECT_EQ(unique.size(), reports.size()) << reports.join("\n").toStdString();
    EXPECT_LE(reports.size(), 143);
}

TEST_F(DamagedPictures, AMenuWithoutItsBackgroundStillOpensItsItemsAndTheExitButtonCloses) {
    start({"S060"});  // the oasis menu's background
    ctx().stack->showModal(ctx().screen(3));
    TitleScreen* oasis = ctx().screen(8);
    ctx().stack->showModal(oasis);
    auto* item = oasis->findChild<QWidget*>("TitleImg9");
    ASSERT_NE(item, nullptr);
    ui::sendClick(item, {5, 5});
    EXPECT_EQ(ctx().stack->top(), ctx().screen(15)) << "the puzzle opens from the menu drawn black";
    ctx().screen(15)->Close();
    auto* exit = oasis->findChild<QWidget*>("ExitImg");
    ASSERT_NE(exit, nullptr);
    ui::sendClick(exit, {5, 5});
    EXPECT_EQ(ctx().stack->top(), ctx().screen(3));
    EXPECT_EQ(ctx().state.ScreenHistory, std::vector<int>{3});
    EXPECT_EQ(reports.size(), 1) << reports.join("\n").toStdString();
}

}  // namespace
}  // namespace app::test
