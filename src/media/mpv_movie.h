/*
 * Each playback override hands Movie's request straight to m_session, in seconds and 0..255
 * volume, so no playback state is kept here.
 */
#pragma once
// media::MpvMovie: the Movie over one libmpv session; the picture and its sound play together.

#include "media/movie.h"
#include "media/mpv_session.h"

namespace media {

class MpvMovie final : public Movie {
    Q_OBJECT
  public:
    MpvMovie(QString name, bool nullDevices);
    ~MpvMovie() override;

    void redraw() override { m_session.redraw(); }

  protected:
    Media loadMedia(const QString& path) override;
    void unloadMedia() override { m_session.unload(); }
    void runMedia(bool running) override { m_session.setRunning(running); }
    void seekMedia(double seconds) override { m_session.seek(seconds); }
    // Reads the target while a seek is under way, otherwise 0 until the file has loaded.
    double mediaTime() const override { return m_session.time(); }
    void applyLoop(bool loop) override { m_session.setLoop(loop); }
    void applyVolume(int volume) override { m_session.setVolume(volume); }
    void applyDisplay() override { m_session.setSurface(display()); }
    // Also unloads; volume, loop and surface stay in the session for the handle the next load
    // makes.
    void releaseMedia() override { m_session.releaseHandle(); }

  private:
    MpvSession m_session;
};

} // namespace media
