// The mpv player heard through a null sink: a recording is heard to its end before the player reports it
// ended.

#include "listening.h"
#include "media/media_factory.h"
#include "media/player.h"
#include "wait.h"

#include <QSignalSpy>

#include <cstdio>

namespace audible {
namespace {

using media::Mode;

// How much of a recording's end may go unheard (an MPEG audio frame's edge).
constexpr double kTailToleranceMs = 15;

// Trailing silence after the last beep: none (the last beep ends the file) or half a second.
class TailListening : public PlayerListening, public testing::WithParamInterface<int> {};

TEST_P(TailListening, TheLastBeepIsHeardWholeBeforeTheEnd) {
    constexpr int kBeeps = 8;
    const Fixture beeps = beepsFile(kBeeps, GetParam());
    ASSERT_TRUE(beeps.error.isEmpty()) << beeps.error.toStdString();
    m_player->setFileName(beeps.path);
    m_player->open();
    QSignalSpy ended(m_player.get(), &media::Player::playEnded);
    const qint64 mark = recorder().frames();
    m_player->play();
    ASSERT_TRUE(media_test::waitUntil([&] { return ended.count() > 0; })) << "the play never ended";
    ASSERT_EQ(m_player->mode(), Mode::Stopped);
    // What the screens do at the end: go back to the start. Sound still on its way is cut here.
    m_player->rewind();
    ASSERT_TRUE(recorder().recordFurther(400));

    const std::vector<Span> heard = heardBeeps(recorder().samples(), mark);
    ASSERT_FALSE(heard.empty()) << "nothing heard";
    const double lastEndMs = kFirstBeepMs + (kBeeps - 1) * kBeepEveryMs + kBeepMs;
    const double heardEndMs = kFirstBeepMs + double(heard.back().end - heard.front().begin) * 1000 / kRecordRate;
    const double lossMs = lastEndMs - heardEndMs;
    std::printf("tail, %d ms after the last beep: %zu of %d beeps heard, tail loss %.1f ms\n", GetParam(),
                heard.size(), kBeeps, lossMs);
    EXPECT_EQ(heard.size(), std::size_t(kBeeps));
    EXPECT_LE(lossMs, kTailToleranceMs);
}

INSTANTIATE_TEST_SUITE_P(Trails, TailListening, testing::Values(0, 500));

} // namespace
} // namespace audible
