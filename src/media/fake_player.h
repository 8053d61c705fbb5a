#pragma once
// media::FakePlayer: a Player that plays nothing; tests and drive scripts move it.
//
// It keeps the whole Player contract (modes, rewind at the end, one queued notification per play), but time
// only passes when told: advance() moves a playing player on, finish() runs the play to its end. open()
// checks only that the file exists (a missing file fails as with a real player) and gives the file the length
// set by setLength().

#include "media/player.h"

namespace media {

class FakePlayer final : public Player {
    Q_OBJECT
  public:
    explicit FakePlayer(QString name);

    // The length of every file opened from now on, and of the open one; 60000 ms unless set.
    void setLength(qint64 ms);
    // A playing player moves on by ms; reaching the length ends the play as a real end does.
    void advance(qint64 ms);
    // A playing player reaches its end now: Stopped at length, one notification. Otherwise nothing.
    void finish();
    // Puts the player in any mode without playing anything (to show a screen an unusual player state).
    void setMode(Mode mode) { forceMode(mode); }
    // While set, open() fails as for a file that cannot be decoded.
    void setOpenFails(bool fails) { m_openFails = fails; }
    // How many times a file was opened successfully (a restarted music opens again).
    int openCount() const { return m_openCount; }

  protected:
    qint64 openMedia(const QString& fileName) override;
    void closeMedia() override { m_position = 0; }
    void runMedia(bool) override {}
    void seekMedia(qint64 ms) override { m_position = ms; }
    qint64 mediaPosition() const override { return m_position; }
    void applyVolume(int) override {}

  private:
    qint64 m_length = 60000;
    qint64 m_position = 0;
    bool m_openFails = false;
    int m_openCount = 0;
};

} // namespace media
