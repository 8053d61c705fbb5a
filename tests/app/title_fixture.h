/*
 * Builds a new title before each test and destroys it afterwards; the helpers all reach into that
 * title's context, so a derived SetUp must call this one before using them.
 */
#pragma once
// A title on the demo content with simulated players, its backdrop shown offscreen, and helpers to reach the
// screens and controls by their names.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

#include "title/title.h"
#include "app/title_screen.h"
#include "media/fake_player.h"
#include "ui/image_control.h"
#include "ui/timer.h"

namespace app::test {

class TitleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TitleOptions o;
        o.dataDir = std::filesystem::path(ZERBIN_DEMO_TITLE);
        o.backend = media::Backend::Fake;
        o.pictureCopy = std::filesystem::path(m_home.path().toStdString()) / "ZPic.dll";
        title = std::make_unique<Title>(o);
        title->backdrop().resize(1024, 768);
        title->backdrop().show();
    }
    void TearDown() override { title.reset(); }

    AppContext& ctx() { return title->context(); }
    TitleScreen* screen(int tag) { return ctx().screen(tag); }
    void show(int tag) { ctx().stack->showModal(screen(tag)); }
    // Searches the screen's descendants by type and object name; a miss records a failure but does
    // not stop the test, and null is returned.
    template <class T = ui::ImageControl> T* control(int tag, const char* name) {
        auto* c = screen(tag)->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    ui::Timer* timer(int tag, const char* name) { return control<ui::Timer>(tag, name); }
    // The unchecked cast relies on SetUp choosing the Fake backend.
    media::FakePlayer& music() { return static_cast<media::FakePlayer&>(ctx().music->player()); }

    // Outlives the title, which TearDown destroys before the directory is removed.
    QTemporaryDir m_home;
    std::unique_ptr<Title> title;
};

}  // namespace app::test
