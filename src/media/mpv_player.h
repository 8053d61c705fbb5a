#pragma once
// media::MpvPlayer: the Player over one libmpv session (real devices, or null devices for tests and CI).

#include "media/mpv_session.h"
#include "media/player.h"

namespace media {

class MpvPlayer final : public Player {
    Q_OBJECT
  public:
    MpvPlayer(QString name, bool nullDevices);
    ~MpvPlayer() override;

    void redraw() override { m_session.redraw(); }

  protected:
    qint64 openMedia(const QString& fileName) override;
    void closeMedia() override { m_session.unload(); }
    void runMedia(bool running) override { m_session.setRunning(running); }
    void seekMedia(qint64 ms) override { m_session.seek(ms / 1000.0); }
    qint64 mediaPosition() const override;
    void applyVolume(int volume) override { m_session.setVolume(volume); }
    void applyDisplay() override { m_session.setSurface(display()); }
    void releaseMedia() override { m_session.releaseHandle(); }

  private:
    MpvSession m_session;
};

} // namespace media
