/*
 * Builds a complete title on the fake media backend and opens the reader on it, so that tests can
 * drive the reader through its controls and keys. A test calls start() first, since the other
 * helpers reach through the title it creates. Without arguments the demo title is used in place;
 * otherwise a temporary directory is filled with links to the demo files and with the test's own
 * Data files.
 */
#pragma once
// The reader screen on the demo title or on a fixture title: the demo title with some Data files replaced
// (number -> lines) or left out, so tests know the numbers they check.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "title/title.h"
#include "book/zerbin_form.h"
#include "content/line_file.h"
#include "media/fake_player.h"
#include "media/media_factory.h"
#include "ui/input.h"
#include "ui/text_label.h"

namespace book {

class ReaderTest : public ::testing::Test {
protected:
    // A title: the demo title, with these Data files (number -> lines) written over it.
    // Files named in `missing` are left out.
    void start(const std::map<int, std::vector<std::string>>& files = {}, const std::set<int>& missing = {}) {
        std::filesystem::path dir = ZERBIN_DEMO_TITLE;
        if (!files.empty() || !missing.empty()) {
            dir = std::filesystem::path(m_dir.path().toStdString()) / "title";
            std::filesystem::create_directories(dir / "Data");
            for (const auto& e : std::filesystem::directory_iterator(ZERBIN_DEMO_TITLE))
                if (e.path().filename() != "Data") std::filesystem::create_symlink(e.path(), dir / e.path().filename());
            for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ZERBIN_DEMO_TITLE) / "Data")) {
                const int n = std::atoi(e.path().stem().string().c_str());
                // Replaced numbers get no link, so the lines written below land in a file of their
                // own and not, through a link, in the demo title.
                if (!files.count(n) && !missing.count(n)) std::filesystem::create_symlink(e.path(), dir / "Data" / e.path().filename());
            }
            for (const auto& [n, lines] : files) content::writeLines(dir / "Data" / (std::to_string(n) + ".dat"), lines);
        }
        app::TitleOptions o;
        o.dataDir = dir;
        o.backend = media::Backend::Fake;
        o.pictureCopy = std::filesystem::path(m_dir.path().toStdString()) / "ZPic.dll";
        title = std::make_unique<app::Title>(o);
        title->backdrop().resize(1024, 768);
        title->backdrop().show();
        // Screen 3 goes on the stack first, so the reader has a screen beneath it to return to
        // when it closes.
        title->context().stack->showModal(title->context().screen(3));
        title->context().stack->showModal(reader());
    }
    void TearDown() override { title.reset(); }

    TZerbinForm* reader() { return static_cast<TZerbinForm*>(title->context().screen(2)); }
    template <class T = ui::ImageControl> T* get(const char* name) {
        auto* c = reader()->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // The downcast holds because start() selects the fake backend.
    media::FakePlayer& recitation() {
        return *static_cast<media::FakePlayer*>(title->context().media->player("ZerbinMP"));
    }
    int field(const char* name) { return reader()->fields()[name].toInt(); }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { ui::sendKey(reader(), k, m); }
    // A negative x, as in the default, stands for the widget's centre.
    void click(QWidget* w, QPoint at = {-1, -1}) { ui::sendClick(w, at.x() < 0 ? w->rect().center() : at); }
    QByteArray caption(const char* name) { return get<ui::TextLabel>(name)->caption(); }

    // Declared before the title, so the directory outlives the title that has its picture copy
    // there.
    QTemporaryDir m_dir;
    std::unique_ptr<app::Title> title;
};

}  // namespace book
