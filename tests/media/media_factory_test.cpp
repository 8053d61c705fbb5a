// MediaFactory: backends by name, players found by name, the master volume on every live player and movie.

#include "media/fake_movie.h"
#include "media/fake_player.h"
#include "media/media_factory.h"
#include "wait.h"

#include <gtest/gtest.h>

#include <QObject>

#include <vector>

namespace {

using media::Backend;

// The match is exact: capitals, a trailing blank and an empty name each give no backend.
TEST(MediaBackend, NamesRoundTripAndUnknownNamesAreRefused) {
    for (const Backend backend : {Backend::Mpv, Backend::Null, Backend::Fake})
        EXPECT_EQ(media::backendFromName(media::backendName(backend)), backend);
    for (const char* bad : {"", "MPV", "none", "fake "})
        EXPECT_FALSE(media::backendFromName(QString::fromLatin1(bad)).has_value()) << '"' << bad << '"';
}

TEST(MediaFactory, FindsLivePlayersAndMoviesByName) {
    media::MediaFactory factory(Backend::Fake);
    auto music = factory.createPlayer("TMainForm.MP");
    auto movie = factory.createMovie("SWFQ");
    {
        // The inner block bounds this player's life, so the lookup after it shows what the factory
        // knows once the owner has destroyed the player.
        auto album = factory.createPlayer("TAlbumForm.MP");
        EXPECT_EQ(factory.player("TAlbumForm.MP"), album.get());
        EXPECT_NE(dynamic_cast<media::FakePlayer*>(album.get()), nullptr);
        // Names come in order of creation, and the movie is not listed among the players.
        EXPECT_EQ(factory.playerNames(), QStringList({"TMainForm.MP", "TAlbumForm.MP"}));
    }
    EXPECT_EQ(factory.player("TAlbumForm.MP"), nullptr) << "a destroyed player is forgotten";
    EXPECT_EQ(factory.playerNames(), QStringList({"TMainForm.MP"}));
    EXPECT_EQ(factory.movie("SWFQ"), movie.get());
    EXPECT_NE(dynamic_cast<media::FakeMovie*>(movie.get()), nullptr);
    // Lookups are separate by kind: a player's name finds no movie.
    EXPECT_EQ(factory.movie("TMainForm.MP"), nullptr);
    EXPECT_EQ(factory.movieNames(), QStringList({"SWFQ"}));
}

TEST(MediaFactory, ANameIsTakenOnlyOnceWhileItLives) {
    media::MediaFactory factory(Backend::Fake);
    auto player = factory.createPlayer("ZerbinMP");
    EXPECT_THROW(factory.createPlayer("ZerbinMP"), std::invalid_argument);
    // Players and movies share one set of names, so a living player also blocks a movie of that
    // name.
    EXPECT_THROW(factory.createMovie("ZerbinMP"), std::invalid_argument);
    // Destroying the player frees its name, which is what lets the next creation succeed.
    player.reset();
    EXPECT_NO_THROW(factory.createPlayer("ZerbinMP"));
}

TEST(MediaFactory, MasterVolumeReachesEveryPlayerAndMovieAndIsClamped) {
    media::MediaFactory factory(Backend::Fake);
    EXPECT_EQ(factory.volume(), 127) << "the title starts at half volume";
    auto music = factory.createPlayer("MP");
    auto movie = factory.createMovie("Sw");
    struct Case {
        int set, kept;
    };
    // Values outside 0 to 255 are moved to the nearer end: 300 is kept as 255 and -4 as 0. The
    // player and the movie already exist, so each change has to reach them.
    for (const Case c : {Case{0, 0}, Case{255, 255}, Case{200, 200}, Case{300, 255}, Case{-4, 0}}) {
        factory.setVolume(c.set);
        EXPECT_EQ(factory.volume(), c.kept);
        EXPECT_EQ(music->volume(), c.kept);
        EXPECT_EQ(movie->volume(), c.kept);
    }
    factory.setVolume(64);
    EXPECT_EQ(factory.createPlayer("EffectMP")->volume(), 64) << "a later player starts at the master volume";
}

TEST(MediaFactory, StepsWaitingForTheBackendRunInOrderOnceReadyAndOnlyWhileTheirContextLives) {
    media::MediaFactory factory(Backend::Fake);
    std::vector<int> ran;
    QObject keeps;
    factory.whenReady(&keeps, [&] { ran.push_back(1); });
    EXPECT_EQ(ran, std::vector<int>({1})) << "a ready backend runs the step at once";
    // From here the fake backend counts as not ready, so steps are queued instead of run at once.
    factory.holdFakeReady(true);
    factory.whenReady(&keeps, [&] { ran.push_back(2); });
    {
        // This context dies at the closing brace while its step is still queued, so 3 must not
        // appear in the results.
        QObject gone;
        factory.whenReady(&gone, [&] { ran.push_back(3); });
    }
    // Queued after the dropped step, to show that a dead context does not hold up those behind it.
    factory.whenReady(&keeps, [&] { ran.push_back(4); });
    // The wait is expected to give up: only step 1 has run, so the size stays at 1.
    EXPECT_FALSE(media_test::waitUntil([&] { return ran.size() > 1; }, 50)) << "held: nothing runs";
    factory.holdFakeReady(false);
    factory.whenReady(&keeps, [&] { ran.push_back(5); });  // behind the waiting ones, even though ready now
    // Four entries are all that can come, since 3 was dropped. The wait is needed because the
    // queued steps need not have run by the time the hold is lifted.
    EXPECT_TRUE(media_test::waitUntil([&] { return ran.size() == 4; }));
    EXPECT_EQ(ran, std::vector<int>({1, 2, 4, 5}));
}

} // namespace
