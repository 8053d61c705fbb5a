#pragma once
// media::Player: the title's player of sound and video files.
//
// Every screen that plays media owns one (the main menu's plays the background music). The operations and
// what callers may rely on:
//   fileName / setFileName  the file the next open() uses; also the memory of which music is playing
//   open()     closes a file still open, then opens fileName; length() is known at once (the backend reads
//              it from the file's headers, not by waiting for its decoder to read the file); a missing or
//              unplayable file throws content::ContentError naming the file
//   play()     starts from the current position and returns at once; at the end (position == length) it
//              rewinds first; already playing: nothing
//   pause()    toggles: playing -> paused, paused -> playing; any other mode: nothing
//   pauseOnly() pauses without toggling (a stopped player becomes paused where it stands)
//   stop()     stops where it is; the file stays open
//   close()    stops and releases the file; the mode is then NotReady
//   release()  closes, and gives back what the backend holds to play (an mpv handle, its threads, buffers);
//              the next open() sets that up again, which costs a few milliseconds more than an open after
//              close(). For a player whose screen is not shown again soon (the intro)
//   rewind()   moves to the start
//   position / setPosition  milliseconds; a write moves the play position there (clamped to 0..length) and
//              keeps the mode, except that moving a playing player to its length ends the play. The position
//              then reads exactly what was written until the player moves on (a fresh file reads 0)
//   length()   milliseconds (0 when not open)
//   mode()     NotReady when not open; Stopped, Playing or Paused otherwise (a seek lands in the backend
//              after the call returns, but the position reads its target at once, so Seeking is never seen)
//   playEnded  raised once for every play (every play() or resume that started playing) when that play ends
//              by itself or is interrupted by pause, stop, close or open. It is queued to the GUI thread and
//              never raised inside the call that caused it; handlers tell a finished play (mode Stopped,
//              position == length) from an interrupted one by reading the player.
// At its end a play stops at length: mode Stopped, position == length, and the picture of a video stays. The
// end comes once the sound has been played out, not when the decoder has read the last of the file.
//
// The contract lives here; a backend supplies the primitives below. All calls on the GUI thread.

#include "media/mode.h"

#include <QObject>
#include <QString>

namespace media {

class VideoSurface;

class Player : public QObject {
    Q_OBJECT
  public:
    // name: how the factory and drive scripts find this player ("ZerbinMP", "TMainForm.MP").
    explicit Player(QString name);
    ~Player() override;

    const QString& name() const { return m_name; }

    const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }

    void open();
    void play();
    void pause();
    void pauseOnly();
    void stop();
    void close();
    void release();
    void rewind() { setPosition(0); }

    qint64 position() const;
    void setPosition(qint64 ms);
    qint64 length() const { return m_mode == Mode::NotReady ? 0 : m_length; }
    Mode mode() const { return m_mode; }

    // The surface that shows the picture of a video; none for sound. Not owned; clear it before it goes.
    void setDisplay(VideoSurface* surface);
    VideoSurface* display() const { return m_display; }
    // Draws the current picture again (after the surface changed size).
    virtual void redraw() {}

    // The title's master volume, 0..255; the factory sets it on every player it made.
    void setVolume(int volume);
    int volume() const { return m_volume; }

  signals:
    void playEnded();

  protected:
    // Backend primitives. openMedia loads the file paused at its start and returns its length in ms, or
    // throws content::ContentError. runMedia(true) makes it advance, runMedia(false) holds it where it is.
    virtual qint64 openMedia(const QString& fileName) = 0;
    virtual void closeMedia() = 0;
    virtual void runMedia(bool running) = 0;
    virtual void seekMedia(qint64 ms) = 0;
    virtual qint64 mediaPosition() const = 0;
    virtual void applyVolume(int volume) = 0;
    virtual void applyDisplay() {}
    // After closeMedia(): give back what playing needs; openMedia sets it up again.
    virtual void releaseMedia() {}

    // The backend saw the media play to its end.
    void mediaEnded();
    // For simulated players: put the player in a mode or give it a length without playing anything.
    void forceMode(Mode mode) { m_mode = mode; }
    void forceLength(qint64 ms);

  private:
    void endPlay();

    QString m_name;
    QString m_fileName;
    Mode m_mode = Mode::NotReady;
    qint64 m_length = 0;
    bool m_atEnd = false;     // stopped by reaching the end: position reads as length
    bool m_playArmed = false; // a play is running whose end has not been notified yet
    // A seek lands on a decoded frame near the target, a little before or after it. Screens rely on reading
    // back exactly what they set (the recitation's page follower treats a page's start as no page), so the
    // target is the position until the player moves on, and a lower bound while it plays on from there.
    qint64 m_seekFloor = 0;
    bool m_held = false;
    int m_volume = 127;
    VideoSurface* m_display = nullptr;
};

} // namespace media
