#pragma once
// media::FakeMovie: a Movie that plays nothing; tests and drive scripts move it.
//
// setMovie() accepts any existing file and gives it the frame count set by setFrames(); time only passes
// when told: advance() moves a playing movie on by frames, finish() runs it to its end.

#include "media/movie.h"

namespace media {

class FakeMovie final : public Movie {
    Q_OBJECT
  public:
    explicit FakeMovie(QString name);

    // The frame count and rate of every movie loaded from now on; 48 frames at 24 per second unless set.
    void setFrames(int frames, double fps = 24.0);
    // A playing movie moves on by the given frames; passing the last frame ends it (or, with Loop, starts
    // it over).
    void advance(int frames);
    // A playing movie reaches its end now. Otherwise nothing.
    void finish();
    // While set, loading fails as for a file that cannot be decoded.
    void setLoadFails(bool fails) { m_loadFails = fails; }

  protected:
    Media loadMedia(const QString& path) override;
    void unloadMedia() override { m_time = 0; }
    void runMedia(bool) override {}
    void seekMedia(double seconds) override { m_time = seconds; }
    double mediaTime() const override { return m_time; }
    void applyLoop(bool) override {}
    void applyVolume(int) override {}

  private:
    int m_frames = 48;
    double m_fps = 24.0;
    double m_time = 0;
    bool m_loadFails = false;
};

} // namespace media
