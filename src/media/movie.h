#pragma once
// media::Movie: the animation player of the sayings, the stories and the persons quiz.
//
// It plays a video file (with its sound) and speaks in frames: frame = time x the file's frame rate, so a
// 2 s movie at 24 frames per second has frames 0..47; an SWF movie's frames are the file's own (its header's
// frame count), and its frames' own actions may stop it (then it is not playing). What callers may rely on:
//   setMovie(path)  loads the file and plays it from frame 0. A path that is not a playable movie (a missing
//                   file, or a name like "Window" that the persons quiz uses to empty its panes) leaves the
//                   movie empty: no frames, not playing, the surface cleared; lastError() says why. It never
//                   throws, like the platform control it replaces.
//   rewind()        goes to frame 0 (the play state stays)
//   play()          plays from the current frame; after the movie ran to its end, from frame 0
//   stop()          holds the current frame
//   totalFrames()   the frame count (0 when empty)
//   currentFrame()  the frame showing; at the end of a play it is totalFrames() - 1
//   setFrameNum(f)  goes to frame f, kept inside the movie (0..totalFrames() - 1); the play state stays
//   playing / setPlaying / isPlaying   whether it advances; false once it ran to its end without Loop
//   loop / setLoop  start over at the end instead of stopping; off when a movie is created
//   inputEnabled / setInputEnabled     whether the widget that shows the movie lets pointer and keys through
//   release()       empties the movie (no frames, not playing, the surface cleared) and gives back what the
//                   backend holds to play (an mpv handle, its threads, decoders and the file's cached
//                   packets); the next setMovie() sets that up again, a few milliseconds more than a plain
//                   load. For a screen that loads its movie afresh on every show
// All calls on the GUI thread. The contract lives here; a backend supplies the primitives below.

#include <QObject>
#include <QString>

namespace media {

class VideoSurface;

class Movie : public QObject {
    Q_OBJECT
  public:
    explicit Movie(QString name);
    ~Movie() override;

    const QString& name() const { return m_name; }

    void setMovie(const QString& path);
    void release();
    const QString& movie() const { return m_path; }
    bool isLoaded() const { return m_loaded; }
    const QString& lastError() const { return m_lastError; }

    void rewind() { setFrameNum(0); }
    void play();
    void stop();

    int totalFrames() const { return m_loaded ? m_totalFrames : 0; }
    int currentFrame() const;
    void setFrameNum(int frame);
    double frameRate() const { return m_loaded ? m_fps : 0.0; }

    bool playing() const { return m_playing; }
    void setPlaying(bool playing);
    bool isPlaying() const { return m_playing; }

    bool loop() const { return m_loop; }
    void setLoop(bool loop);

    bool inputEnabled() const { return m_inputEnabled; }
    void setInputEnabled(bool enabled) { m_inputEnabled = enabled; }

    // The surface that shows the movie. Not owned; clear it before it goes.
    void setDisplay(VideoSurface* surface);
    VideoSurface* display() const { return m_display; }
    virtual void redraw() {}

    // The title's master volume, 0..255 (movies have sound).
    void setVolume(int volume);
    int volume() const { return m_volume; }

  protected:
    struct Media {
        double seconds = 0; // duration
        double fps = 0;     // frame rate of the picture; 0 when the file does not say
    };
    // Backend primitives. loadMedia opens the file held at its start, or throws content::ContentError.
    virtual Media loadMedia(const QString& path) = 0;
    virtual void unloadMedia() = 0;
    virtual void runMedia(bool running) = 0;
    virtual void seekMedia(double seconds) = 0;
    virtual double mediaTime() const = 0;
    virtual void applyLoop(bool loop) = 0;
    virtual void applyVolume(int volume) = 0;
    virtual void applyDisplay() {}
    // After unloadMedia(): give back what playing needs; loadMedia sets it up again.
    virtual void releaseMedia() {}
    // Whether the movie's own actions hold it (a frame's stop), so that runMedia(true) left it standing.
    virtual bool mediaHolds() const { return false; }

    // The backend saw the movie play to its end (never reported while Loop is on).
    void mediaEnded();
    // The movie stopped itself where it stands (a frame's stop action).
    void mediaHeld();

  private:
    QString m_name;
    QString m_path;
    QString m_lastError;
    bool m_loaded = false;
    bool m_playing = false;
    bool m_ended = false; // ran to its end and has not moved since
    bool m_loop = false;
    bool m_inputEnabled = true;
    int m_totalFrames = 0;
    double m_fps = 0;
    int m_volume = 127;
    VideoSurface* m_display = nullptr;
};

} // namespace media
