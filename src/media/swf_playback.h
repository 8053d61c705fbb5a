#pragma once
// media::SwfPlayback: plays one SWF movie in the title's own player: the main timeline at the movie's frame
// rate (following its stream sound when it has one), its pictures drawn into the surface at device
// resolution, its sounds through mpv sessions under the master volume.
//
// Frames are the file's own: 0 .. frames − 1, the header's frame count. The main timeline advances while it is
// running and its own actions have not stopped it (held()); at its last frame it starts over with Loop, else
// it reports onEnded. A frame's stop action reports onHeld. All on the GUI thread.

#include "media/swf/bit_reader.h"
#include "media/swf/document.h"
#include "media/swf/renderer.h"
#include "media/swf/sound_track.h"
#include "media/swf/timeline_state.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace media {

class MpvSession;
class VideoSurface;

class SwfPlayback : public QObject {
    Q_OBJECT
  public:
    struct Loaded {
        int frames = 0;
        double fps = 0;
    };

    // nullDevices: sounds decoded and timed without a device (CI); withSound false: no sound at all.
    SwfPlayback(bool nullDevices, bool withSound = true);
    ~SwfPlayback() override;

    // Reads the movie; shows frame 0 on the first run. Throws content::ContentError naming the file.
    Loaded load(const QString& path);
    void unload();
    // After unload(): gives back the sound players kept for the next movie (mpv handles, their threads).
    void releaseSound();
    bool isLoaded() const { return m_doc != nullptr; }

    void setRunning(bool running);
    bool held() const { return m_main && !m_main->playing(); }
    void seekFrame(int frame);
    int frame() const { return m_main ? m_main->frame() : 0; }
    void setLoop(bool loop) { m_loop = loop; }
    void setVolume(int volume);
    void setSurface(VideoSurface* surface);
    void redraw();

    // One tick of the clock, as the timer gives it (tests call it instead of waiting).
    void tick();
    // The clock in milliseconds; a test sets its own and calls tick() (default: a monotonic clock).
    void setClock(std::function<qint64()> now) { m_now = std::move(now); }
    // The document playing (nullptr when none).
    const swf::Document* document() const { return m_doc.get(); }

    std::function<void()> onEnded;
    std::function<void()> onHeld;

  private:
    void enter(int frame, bool withClock);
    void handle(swf::FrameEvents& events);
    void present(bool force);
    void restartClock();
    void stopRunning();
    void updateTimer();
    void startStream();
    void playEventSound(const swf::StartSound& s);
    QString soundPath(std::uint16_t id);

    bool m_nullDevices;
    bool m_withSound;
    std::unique_ptr<swf::Document> m_doc;
    std::unique_ptr<swf::TimelineState> m_main;
    std::unique_ptr<swf::Renderer> m_renderer;
    double m_fps = 12;
    bool m_running = false;
    bool m_fresh = false; // loaded, frame 0 entered, never run yet
    bool m_loop = false;
    bool m_dirty = true;
    int m_volume = 127;
    VideoSurface* m_surface = nullptr;
    QImage m_frame;
    QTimer m_timer;
    QElapsedTimer m_monotonic;
    std::function<qint64()> m_now;
    qint64 m_clockStart = 0;  // when the clock started counting from m_clockFrame
    int m_clockFrame = 0;     // the frame the clock counts from
    qint64 m_spriteStart = 0; // sprites run also while the main timeline stands: their own count
    qint64 m_spriteTicks = 0;
    // Sound
    std::unique_ptr<QTemporaryDir> m_soundDir;
    swf::StreamClock m_streamClock;
    // The stream's player is kept from movie to movie (making an mpv handle costs threads and time); m_stream
    // points at it while it holds this movie's stream.
    std::unique_ptr<MpvSession> m_streamSession;
    MpvSession* m_stream = nullptr;
    struct Effect {
        std::unique_ptr<MpvSession> session;
        std::uint16_t id = 0; // sound id + 1
        bool busy = false;
    };
    std::vector<Effect> m_effects;
};

} // namespace media
