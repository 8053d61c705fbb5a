// MpvLibrary: libmpv loaded at run time, handles prepared ahead and taken by players on their first open.
#include "media/mpv_library.h"

#include <gtest/gtest.h>

#include <set>

#include "media/media_factory.h"
#include "media/player.h"
#include "media_files.h"
#include "wait.h"

namespace {

using media::MpvLibrary;

TEST(MpvLibrary, PreparedHandlesAreHandedOutOnceEach) {
    MpvLibrary::preload(true, 2);
    const int spares = MpvLibrary::sparesLeft();
    std::set<mpv_handle*> handles;
    // The prepared ones, then one made on the spot.
    for (int i = 0; i < spares + 1; ++i) {
        mpv_handle* h = MpvLibrary::createHandle(true);
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(handles.insert(h).second) << "handle " << i << " was handed out before";
    }
    EXPECT_EQ(MpvLibrary::sparesLeft(), 0);
    for (mpv_handle* h : handles) MpvLibrary::api().terminate_destroy(h);
}

TEST(MpvLibrary, APlayerTakesItsHandleOnFirstOpenAndPlaysOnIt) {
    ASSERT_TRUE(media_test::mediaFiles().error.isEmpty()) << media_test::mediaFiles().error.toStdString();
    MpvLibrary::preload(true, 2);
    const int spares = MpvLibrary::sparesLeft();
    media::MediaFactory factory(media::Backend::Null);
    auto player = factory.createPlayer("TestMP");
    auto idle = factory.createPlayer("IdleMP");
    factory.setVolume(40);  // set before any handle exists
    EXPECT_EQ(MpvLibrary::sparesLeft(), spares) << "players that never opened hold no handle";

    player->setFileName(media_test::mediaFiles().tone);
    player->open();
    EXPECT_EQ(MpvLibrary::sparesLeft(), std::max(spares - 1, 0));
    EXPECT_GT(player->length(), 1000);
    player->play();
    EXPECT_TRUE(media_test::waitUntil([&] { return player->position() >= 200; }));
}

}  // namespace
