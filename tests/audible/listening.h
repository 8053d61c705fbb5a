#pragma once
// What the listening tests share: a sound server with a recorder for each test, and reading positions off
// what was heard.

#include "fixtures.h"
#include "media/media_factory.h"
#include "media/player.h"
#include "signal_analysis.h"
#include "sound_server.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace audible {

// Starts a sound server and a recorder for the test; skips the test when the tools are missing.
class Listening : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    Recorder& recorder() { return *m_recorder; }

    std::unique_ptr<SoundServer> m_server;
    std::unique_ptr<Recorder> m_recorder;
};

// A real mpv player (at full volume: the recording has the file's levels) with the sound server.
class PlayerListening : public Listening {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Plays from where the player is until the recording holds `ms` more, then pauses and lets what is
    // still on its way to the sink arrive. Returns the recording's length when play was asked.
    qint64 playFor(int ms);
    // The same, until heard(mark) holds or the recording holds `atMostMs` more (a slow machine, a sanitizer
    // build: the sound of a file just opened may take a while to start).
    qint64 playUntil(const std::function<bool(qint64 mark)>& heard, int atMostMs);

    std::unique_ptr<media::MediaFactory> m_factory;
    std::unique_ptr<media::Player> m_player;
};

// Where a play of a ruler file started, as heard from the recording from sample `from` on: the file position
// in seconds of the first sound heard, or nullopt when the recording holds no start and beep after `from`.
std::optional<double> heardRulerStart(const std::vector<float>& samples, qint64 from, double target);

// The beeps of a beeps file heard from sample `from`, as spans of the recording.
std::vector<Span> heardBeeps(const std::vector<float>& samples, qint64 from);

} // namespace audible
