// The Player contract, run against the null backend (mpv decoding real files, no devices) and the fake one.

#include "content/content_error.h"
#include "media/fake_player.h"
#include "media/media_factory.h"
#include "media/player.h"
#include "media_files.h"
#include "wait.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

using media::Backend;
using media::Mode;
using media_test::mediaFiles;
using media_test::waitUntil;

// The fake tone has the length the real one is encoded with, give or take the encoder's padding.
constexpr qint64 kFakeToneMs = 1500;
// A pause holds the sound within a decoded frame of where it was.
constexpr qint64 kPauseSlackMs = 30;

// Each test runs once per backend and starts with a player that is named the tone but not yet
// open, so it reads NotReady until the test calls open(). The end signals are counted from the
// start, before a test can cause one.
class PlayerContract : public testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(mediaFiles().error.isEmpty()) << mediaFiles().error.toStdString();
        m_factory = std::make_unique<media::MediaFactory>(GetParam());
        m_player = m_factory->createPlayer("TestMP");
        // The fake's length is set before open(), so that 1500 ms falls inside the 1450 to 1650
        // that OpenKnowsTheLengthAtOnce accepts from both backends.
        if (fake())
            fake()->setLength(kFakeToneMs);
        m_player->setFileName(mediaFiles().tone);
        m_ended = std::make_unique<QSignalSpy>(m_player.get(), &media::Player::playEnded);
    }

    // Null for the mpv player, and that is how the helpers tell the two backends apart.
    media::FakePlayer* fake() { return dynamic_cast<media::FakePlayer*>(m_player.get()); }

    // Lets the play move on by at least ms.
    void passTime(qint64 ms) {
        // The fake's time moves only by hand, so advance() is enough. The real player is waited
        // for, measured from its position on entry. A failed ASSERT here leaves only this helper,
        // and the test itself runs on.
        if (fake()) {
            fake()->advance(ms);
            return;
        }
        const qint64 from = m_player->position();
        ASSERT_TRUE(waitUntil([&] { return m_player->position() >= from + ms; }))
            << "position stuck at " << m_player->position();
    }

    // Lets the running play reach its end and its notification arrive.
    void runToEnd() {
        // Counted before the end is forced, so that the wait is for one notification more than
        // earlier plays gave: on the second call in PlayAfterTheEndStartsOver it starts at 1 and
        // waits for 2.
        const qsizetype before = m_ended->count();
        if (fake())
            fake()->finish();
        ASSERT_TRUE(waitUntil([&] { return m_ended->count() > before; })) << "the play never ended";
    }

    // Delivers whatever notifications are still queued.
    void settle() {
        // The second pass gives a turn to events that handlers queued during the first.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    media::Player& player() { return *m_player; }
    // Settles first, so a queued notification is included and an unwanted extra one shows up. A
    // test that needs the count as it stands reads m_ended directly.
    qsizetype notifications() {
        settle();
        return m_ended->count();
    }

    // The order matters on destruction, which runs backwards: the spy goes first, then the player
    // it watches, then the factory that made the player.
    std::unique_ptr<media::MediaFactory> m_factory;
    std::unique_ptr<media::Player> m_player;
    std::unique_ptr<QSignalSpy> m_ended;
};

TEST_P(PlayerContract, OpenKnowsTheLengthAtOnce) {
    player().open();
    EXPECT_EQ(player().mode(), Mode::Stopped);
    EXPECT_EQ(player().position(), 0);
    EXPECT_GE(player().length(), 1450);
    EXPECT_LE(player().length(), 1650);
}

TEST_P(PlayerContract, PositionAdvancesWhilePlaying) {
    player().open();
    player().play();
    EXPECT_EQ(player().mode(), Mode::Playing);
    passTime(200);
    EXPECT_GE(player().position(), 200);
    EXPECT_LT(player().position(), player().length());
    EXPECT_EQ(player().mode(), Mode::Playing);
}

TEST_P(PlayerContract, PauseTogglesBetweenPlayingAndPaused) {
    player().open();
    player().play();
    passTime(100);
    player().pause();
    EXPECT_EQ(player().mode(), Mode::Paused);
    const qint64 held = player().position();
    player().pause();
    EXPECT_EQ(player().mode(), Mode::Playing);
    // With the fake, held is 100, so a resumed play must read at least 70; one that started over
    // would read near 0.
    EXPECT_GE(player().position(), held - kPauseSlackMs) << "resuming must not start over";
    player().pause();
    EXPECT_EQ(player().mode(), Mode::Paused);
    // Each pause interrupted one play.
    EXPECT_EQ(notifications(), 2);

    // The second pause already ended that play, so stopping from Paused adds no notification and
    // the count stays at 2.
    player().stop();
    player().pause();
    EXPECT_EQ(player().mode(), Mode::Stopped) << "pause toggles only playing and paused";
    EXPECT_EQ(notifications(), 2);
}

TEST_P(PlayerContract, EndStopsAtTheLengthWithOneNotification) {
    player().open();
    player().play();
    runToEnd();
    EXPECT_EQ(player().mode(), Mode::Stopped);
    // The match is exact, not near: the handler in MusicLoopsFromTheNotification compares the two
    // values to tell a natural end from an interruption.
    EXPECT_EQ(player().position(), player().length());
    EXPECT_EQ(notifications(), 1);
}

TEST_P(PlayerContract, PlayAfterTheEndStartsOver) {
    player().open();
    player().play();
    runToEnd();
    player().play();
    EXPECT_EQ(player().mode(), Mode::Playing);
    // Half the length leaves the real player room to move on between play() and this reading, yet
    // still rules out a play that went on from the end.
    EXPECT_LT(player().position(), player().length() / 2);
    runToEnd();
    EXPECT_EQ(player().mode(), Mode::Stopped);
    EXPECT_EQ(player().position(), player().length());
    EXPECT_EQ(notifications(), 2);
}

TEST_P(PlayerContract, StopInterruptsOnceAndKeepsTheFileOpen) {
    player().open();
    const qint64 length = player().length();
    player().play();
    passTime(100);
    player().stop();
    EXPECT_EQ(player().mode(), Mode::Stopped);
    // stop() leaves the position where the play broke off, while close() and release() put it back
    // to 0.
    const qint64 held = player().position();
    EXPECT_GE(held, 100);
    EXPECT_LT(held, length);
    EXPECT_EQ(player().length(), length);
    EXPECT_EQ(notifications(), 1);
    player().stop();
    EXPECT_EQ(notifications(), 1) << "stopping a stopped player ends no play";
}

TEST_P(PlayerContract, CloseWhilePlayingNotifiesOnceAndReleases) {
    player().open();
    player().play();
    player().close();
    EXPECT_EQ(player().mode(), Mode::NotReady);
    EXPECT_EQ(player().length(), 0);
    EXPECT_EQ(player().position(), 0);
    EXPECT_EQ(notifications(), 1);
    player().close();
    EXPECT_EQ(notifications(), 1);
}

// The intro gives its player's resources back when it closes; a later show opens the same player again.
TEST_P(PlayerContract, ReleaseEndsThePlayLikeCloseAndTheNextOpenPlaysToTheEnd) {
    player().open();
    const qint64 length = player().length();
    player().play();
    passTime(100);
    player().release();
    EXPECT_EQ(player().mode(), Mode::NotReady);
    EXPECT_EQ(player().position(), 0);
    EXPECT_EQ(notifications(), 1);

    player().open();
    EXPECT_EQ(player().mode(), Mode::Stopped);
    EXPECT_EQ(player().length(), length);
    EXPECT_EQ(player().position(), 0);
    player().play();
    passTime(100);
    runToEnd();
    EXPECT_EQ(player().mode(), Mode::Stopped);
    EXPECT_EQ(player().position(), length);
    // The spy watches the player object, which outlives the release, so the count carries on: one
    // for the play that release() cut off, one for the play that reached its end.
    EXPECT_EQ(notifications(), 2);
}

TEST_P(PlayerContract, NotificationNeverArrivesInsideTheCall) {
    player().open();
    player().play();
    player().stop();
    // Read from the spy directly, because notifications() would run the event loop and deliver the
    // queued signal before the check.
    EXPECT_EQ(m_ended->count(), 0) << "handlers must not run inside stop()";
    EXPECT_EQ(notifications(), 1);
}

TEST_P(PlayerContract, OpenClosesTheOpenFileFirst) {
    if (fake())
        fake()->setLength(2000);
    player().open();
    player().play();
    // The new name is given while the first file still plays. The video lasts 2 s against the
    // tone's 1.5 s, so a length of at least 1900 shows that the second file is the open one; the
    // fake was told 2000 to meet the same check.
    player().setFileName(mediaFiles().video);
    player().open();
    EXPECT_EQ(player().mode(), Mode::Stopped);
    EXPECT_EQ(player().position(), 0);
    EXPECT_GE(player().length(), 1900);
    EXPECT_EQ(notifications(), 1) << "the interrupted play of the first file";
}

// The recitation's page follower counts a page's exact start as no page: a seek must read back as set, also
// after the end, where mpv's own clock comes back a little early.
TEST_P(PlayerContract, SeekReadsBackExactlyAndKeepsTheMode) {
    player().open();
    player().setPosition(600);
    EXPECT_EQ(player().mode(), Mode::Stopped);
    EXPECT_EQ(player().position(), 600);
    player().rewind();
    EXPECT_EQ(player().position(), 0);
    // A target below 0 is held to 0, just as one past the end is held to the length in
    // SeekToTheLengthWhilePlayingEndsThePlay.
    player().setPosition(-50);
    EXPECT_EQ(player().position(), 0);

    player().play();
    runToEnd();
    for (const qint64 target : {250, 777, 1200}) {
        player().setPosition(target);
        EXPECT_EQ(player().position(), target);
        EXPECT_EQ(player().mode(), Mode::Stopped);
    }
    // Unlike pause(), which leaves a stopped player alone, pauseOnly() takes it from Stopped to
    // Paused, so the seek is checked in that mode as well.
    player().pauseOnly();
    player().setPosition(300);
    EXPECT_EQ(player().position(), 300);
    EXPECT_EQ(player().mode(), Mode::Paused);
    player().pause();
    EXPECT_EQ(player().mode(), Mode::Playing);
    EXPECT_GE(player().position(), 300) << "playing on from a seek never reads before it";
}

TEST_P(PlayerContract, SeekToTheLengthWhilePlayingEndsThePlay) {
    player().open();
    player().play();
    // The mode and position change inside the call, while the notification comes later through the
    // event loop.
    player().setPosition(player().length() + 100);
    EXPECT_EQ(player().mode(), Mode::Stopped);
    EXPECT_EQ(player().position(), player().length());
    EXPECT_EQ(notifications(), 1);
}

// The audio list and the album: at the end, back to 0 and paused there, so the next press plays from the
// start.
TEST_P(PlayerContract, PauseOnlyAtTheEndWaitsAtTheStart) {
    player().open();
    player().play();
    runToEnd();
    player().setPosition(0);
    player().pauseOnly();
    EXPECT_EQ(player().mode(), Mode::Paused);
    EXPECT_EQ(player().position(), 0);
    player().pause();
    EXPECT_EQ(player().mode(), Mode::Playing);
    EXPECT_LT(player().position(), player().length() / 2);
}

// The main menu's music: on the end notification, play again.
TEST_P(PlayerContract, MusicLoopsFromTheNotification) {
    int rounds = 0;
    QObject::connect(m_player.get(), &media::Player::playEnded, [&] {
        // The spy was connected first, in SetUp, so it has counted the end before this handler
        // runs. The first end makes rounds 1 and plays again; the second makes it 2 and leaves the
        // player stopped. An interrupted play fails the position check and counts as no round.
        if (player().mode() == Mode::Stopped && player().position() == player().length() && ++rounds < 2)
            player().play();
    });
    player().open();
    player().play();
    runToEnd();
    EXPECT_EQ(player().mode(), Mode::Playing) << "the handler started the second round";
    runToEnd();
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(player().mode(), Mode::Stopped);
}

TEST_P(PlayerContract, ClosedPlayerIgnoresPlayerOperations) {
    // SetUp has named the file, but without open() the player is not ready, and every call here
    // must leave it so without a notification.
    player().play();
    player().pause();
    player().pauseOnly();
    player().stop();
    player().setPosition(500);
    EXPECT_EQ(player().mode(), Mode::NotReady);
    EXPECT_EQ(player().position(), 0);
    EXPECT_EQ(player().length(), 0);
    EXPECT_EQ(notifications(), 0);
}

TEST_P(PlayerContract, OpenOfAMissingFileFailsNamingIt) {
    player().open();
    player().setFileName(mediaFiles().missing);
    // Caught by hand instead of with EXPECT_THROW, so that the message can be searched for the
    // file's name.
    try {
        player().open();
        FAIL() << "open of a missing file succeeded";
    } catch (const content::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("missing.dat"), std::string::npos) << error.what();
    }
    EXPECT_EQ(player().mode(), Mode::NotReady) << "the previous file was closed first";
}

TEST_P(PlayerContract, OpenWithoutAFileNameFails) {
    player().setFileName(QString());
    EXPECT_THROW(player().open(), content::ContentError);
    EXPECT_EQ(player().mode(), Mode::NotReady);
}

INSTANTIATE_TEST_SUITE_P(Backends, PlayerContract, testing::Values(Backend::Null, Backend::Fake),
                         [](const testing::TestParamInfo<Backend>& info) {
                             // The backend's name becomes the suffix of each test's name;
                             // googletest needs it to be unique and free of spaces and
                             // punctuation.
                             return media::backendName(info.param).toStdString();
                         });

TEST(NullPlayer, OpenOfAnUndecodableFileFailsNamingIt) {
    ASSERT_TRUE(mediaFiles().error.isEmpty()) << mediaFiles().error.toStdString();
    media::MediaFactory factory(Backend::Null);
    auto player = factory.createPlayer("MP");
    player->setFileName(mediaFiles().garbage);
    try {
        player->open();
        FAIL() << "garbage opened";
    } catch (const content::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("garbage.dat"), std::string::npos) << error.what();
    }
    EXPECT_EQ(player->mode(), Mode::NotReady);
    // The player is still usable after the failure.
    player->setFileName(mediaFiles().tone);
    player->open();
    EXPECT_EQ(player->mode(), Mode::Stopped);
}

TEST(FakePlayer, SimulatedOpenFailureFailsLikeAnUndecodableFile) {
    ASSERT_TRUE(mediaFiles().error.isEmpty()) << mediaFiles().error.toStdString();
    media::FakePlayer player("MP");
    player.setFileName(mediaFiles().tone);
    player.setOpenFails(true);
    EXPECT_THROW(player.open(), content::ContentError);
    // Only an open that succeeds is counted, so the failed one leaves 0 and the next makes it 1.
    EXPECT_EQ(player.openCount(), 0);
    player.setOpenFails(false);
    player.open();
    EXPECT_EQ(player.openCount(), 1);
}

TEST(FakePlayer, AdvancePastTheLengthEndsThePlay) {
    ASSERT_TRUE(mediaFiles().error.isEmpty()) << mediaFiles().error.toStdString();
    media::FakePlayer player("MP");
    player.setLength(1000);
    player.setFileName(mediaFiles().tone);
    player.open();
    QSignalSpy ended(&player, &media::Player::playEnded);
    player.advance(500);
    EXPECT_EQ(player.position(), 0) << "time passes only while playing";
    player.play();
    player.advance(700);
    EXPECT_EQ(player.position(), 700);
    // 700 + 700 is 1400, past the length of 1000, so the position is held at 1000 and the play
    // ends.
    player.advance(700);
    EXPECT_EQ(player.mode(), Mode::Stopped);
    EXPECT_EQ(player.position(), 1000);
    // wait() returns true only for a signal that arrives while it runs, so this also checks that
    // advance() did not emit from inside the call.
    ASSERT_TRUE(ended.wait(1000));
    EXPECT_EQ(ended.count(), 1);
}

} // namespace
