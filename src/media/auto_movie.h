#pragma once
// media::AutoMovie: the Movie of the real backends, which plays each file in the player its content asks
// for: an SWF movie ("FWS", "CWS", "ZWS") in the title's own SWF player, anything else through mpv.

#include "media/movie.h"
#include "media/mpv_session.h"
#include "media/swf_playback.h"

namespace media {

class AutoMovie final : public Movie {
    Q_OBJECT
  public:
    AutoMovie(QString name, bool nullDevices);
    ~AutoMovie() override;

    void redraw() override;
    // The SWF player (tests set its clock; it holds a movie while an SWF file is loaded).
    SwfPlayback& swfPlayback() { return m_swf; }
    bool playsSwf() const { return m_swfLoaded; }

  protected:
    Media loadMedia(const QString& path) override;
    void unloadMedia() override;
    void runMedia(bool running) override;
    void seekMedia(double seconds) override;
    double mediaTime() const override;
    void applyLoop(bool loop) override;
    void applyVolume(int volume) override;
    void applyDisplay() override;
    void releaseMedia() override {
        m_session.releaseHandle();
        m_swf.releaseSound();
    }
    bool mediaHolds() const override { return m_swfLoaded && m_swf.held(); }

  private:
    MpvSession m_session;
    SwfPlayback m_swf;
    bool m_swfLoaded = false;
    double m_swfFps = 12;
};

// Whether the file at `path` starts as an SWF movie does (false when it cannot be read).
bool isSwfFile(const QString& path);

} // namespace media
