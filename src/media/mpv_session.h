#pragma once
// media::MpvSession: one libmpv player handle and what the title's players need of it.
//
// The mpv handle is made on the first load (see mpv_library.h): a player that never plays costs nothing, and
// settings made before that (volume, loop, surface) are applied when it is made. releaseHandle() gives it
// back (about a megabyte and two threads while idle, more with a file); the next load makes another.
//
// Threads: mpv runs its own threads. Its wakeup callback only queues drainEvents() on this object's (the GUI)
// thread, which reads every pending event; observed properties arrive there as events. Nothing here waits
// for mpv on the GUI thread: load() returns once mpv was asked to load the file, with the length read from
// the file's headers (mpeg_probe.h), and seek() once it was asked to move; until mpv has done either, time()
// reads where it was asked to be, and what is asked meanwhile is done in order once the file is loaded.
// Only a file of a kind the headers reader does not know is loaded before load() returns (mpv reads its
// header, milliseconds for a local file).
//
// Pictures: with devices, mpv's software render API draws each new frame into a QImage of the surface's size,
// on the GUI thread. Without devices (ao=null, vo=null) files are still decoded and timed by real clocks, but
// no picture is drawn.
//
// mpv needs LC_NUMERIC=C; see numeric_locale.h.

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>

struct mpv_handle;
struct mpv_render_context;
struct mpv_event;
class QDeadlineTimer;

namespace media {

class VideoSurface;
struct MpvApi;

class MpvSession : public QObject {
    Q_OBJECT
  public:
    struct Loaded {
        double seconds = 0; // duration
        double fps = 0;     // container frame rate; 0 for sound only
        bool hasVideo = false;
    };

    // nullDevices: no audio or video output device (ao=null, vo=null).
    explicit MpvSession(bool nullDevices);
    ~MpvSession() override;

    // Loads the file held at its start; throws content::ContentError naming the file when it is missing or
    // holds nothing playable, std::runtime_error when mpv cannot start.
    Loaded load(const QString& path);
    void unload();
    // Unloads and destroys the mpv handle with its threads and buffers; the next load() makes a new one. The
    // settings (volume, loop, surface) stay and are applied to it.
    void releaseHandle();
    bool isLoaded() const { return m_open; }

    void setRunning(bool running);
    void seek(double seconds);
    // Seconds from the start of the file; 0 when nothing is loaded.
    double time() const;
    void setLoop(bool loop);
    // 0..255, the title's scale; mpv's volume is 0..100.
    void setVolume(int volume);

    // Not owned. A null surface still lets frames be consumed, so playback never waits for a picture. The
    // surface shows only pictures of the loaded file: unload() clears it, and so does a change of surface
    // (the one left behind).
    void setSurface(VideoSurface* surface);
    void redraw();

    // Called (on the GUI thread) when the loaded file has played to its end and holds its last picture there.
    std::function<void()> onEnded;

  private:
    void ensureHandle();
    void destroyHandle();
    void drainEvents();
    void renderFrame();
    void handleEvent(const mpv_event& event);
    void render();
    bool showsAFile() const;
    void checkEnded();
    void waitStep(const QDeadlineTimer& deadline);
    void fileLoaded();
    std::int64_t playingEntry() const;
    void loadFailed();
    void startSeek();
    static void wakeup(void* self);
    static void renderUpdate(void* self);

    const MpvApi* m_api = nullptr; // set with m_mpv
    mpv_handle* m_mpv = nullptr;
    bool m_nullDevices;
    int m_volume = 127;
    bool m_loop = false;
    mpv_render_context* m_render = nullptr;
    VideoSurface* m_surface = nullptr;
    QImage m_frame;
    bool m_hasVideo = false;
    bool m_hasAudio = false;
    bool m_open = false;    // a file was loaded and not unloaded (from the caller's side)
    bool m_loading = false; // mpv has not loaded it yet
    QString m_path;
    qint64 m_entry = -1;   // playlist entry of the loaded file; -1 when none
    qint64 m_pending = -1; // entry being loaded
    bool m_waitingLoad = false; // load() waits for mpv (a file the headers reader does not know)
    int m_loadError = 0;
    // The seek on its way: its target, whether mpv has answered the command, and the command's number.
    bool m_seeking = false;
    bool m_seekQueued = false; // asked for before the file was loaded
    bool m_seekAnswered = false;
    double m_seekTarget = 0;
    quint64 m_seekReply = 0;
    quint64 m_lastRequest = 0;
    bool m_draining = false;
    std::atomic<bool> m_drainQueued{false};
    std::atomic<bool> m_renderQueued{false};
};

} // namespace media
