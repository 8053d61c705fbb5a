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
    for (mpv_handle* h : handles) MpvLibrary::destroyHandle(h);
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

// Each of these is a Lua state and a thread in every player (stats and console also set up libass); the title
// binds no keys in mpv, so none of them could ever be used.
TEST(MpvLibrary, HandlesRunNoneOfMpvsBuiltInScripts) {
    mpv_handle* h = MpvLibrary::createHandle(true);
    ASSERT_NE(h, nullptr);
    for (const char* script : {"stats", "console", "osc", "ytdl_hook", "auto_profiles"}) {
        const char* message[] = {"script-message-to", script, "ping", nullptr};
        EXPECT_LT(MpvLibrary::api().command(h, message), 0) << script << " runs in the handle";
    }
    MpvLibrary::destroyHandle(h);
}

TEST(MpvLibrary, AReleasedPlayerGivesItsHandleBackAndTakesANewOneOnTheNextOpen) {
    ASSERT_TRUE(media_test::mediaFiles().error.isEmpty()) << media_test::mediaFiles().error.toStdString();
    media::MediaFactory factory(media::Backend::Null);
    auto player = factory.createPlayer("TestMP");
    player->setFileName(media_test::mediaFiles().tone);
    const int before = MpvLibrary::handlesInUse();
    player->release();
    EXPECT_EQ(MpvLibrary::handlesInUse(), before) << "a player that never opened has nothing to give back";

    player->open();
    EXPECT_EQ(MpvLibrary::handlesInUse(), before + 1);
    const qint64 length = player->length();
    player->play();
    player->release();
    EXPECT_EQ(MpvLibrary::handlesInUse(), before);
    EXPECT_EQ(player->mode(), media::Mode::NotReady);
    EXPECT_EQ(player->fileName(), media_test::mediaFiles().tone) << "the file stays named for the next open";

    player->open();
    EXPECT_EQ(MpvLibrary::handlesInUse(), before + 1);
    EXPECT_EQ(player->length(), length);
    player.reset();
    EXPECT_EQ(MpvLibrary::handlesInUse(), before);
}

}  // namespace
