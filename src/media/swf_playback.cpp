/*
 * Plays a movie against a clock: load() parses it and shows its first frame, setRunning() starts
 * the clock and the stream sound, and each tick() works out the frame that is due, steps the
 * timeline to it and re-arms the timer. Timeline events pass through handle(), which starts sounds
 * and marks the picture dirty for present(). While the stream sound plays it corrects the clock,
 * so the picture follows the voice. Placed sprites run on a clock of their own and go on while the
 * main timeline is paused. The renderer and timeline are built on m_doc, so the document is
 * replaced after they are gone.
 */
#include "media/swf_playback.h"

#include "content/content_error.h"
#include "media/mpv_session.h"
#include "media/video_surface.h"

#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace media {

namespace {

constexpr double kMinFps = 1, kMaxFps = 120;
constexpr double kFpsWhenNone = 12; // a header rate of 0
constexpr int kEffectSessions = 3;
// A late tick catches up at most this many frames, then the clock jumps (a stalled machine skips).
constexpr int kMaxCatchUp = 8;

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw content::ContentError(path.toStdString(), "cannot be opened (" + file.errorString().toStdString() + ")");
    // The size is checked before the read, so an oversized file is not pulled into memory first.
    if (file.size() > static_cast<qint64>(swf::kMaxMovieBytes))
        throw content::ContentError(path.toStdString(), "is too large for a movie");
    return file.readAll();
}

} // namespace

SwfPlayback::SwfPlayback(bool nullDevices, bool withSound) : m_nullDevices(nullDevices), m_withSound(withSound) {
    m_monotonic.start();
    // The clock readings below go through m_now, so replacing it changes the time for both the
    // frame clock and the sprite clock.
    m_now = [this] { return m_monotonic.elapsed(); };
    m_timer.setTimerType(Qt::PreciseTimer);
    // Single shot: updateTimer() arms each wake anew, aimed at the next frame's time, so delays do
    // not add up.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SwfPlayback::tick);
}

SwfPlayback::~SwfPlayback() = default;

SwfPlayback::Loaded SwfPlayback::load(const QString& path) {
    unload();
    const QByteArray bytes = readAll(path);
    try {
        m_doc = std::make_unique<swf::Document>(
            swf::parseDocument(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    } catch (const swf::FormatError& error) {
        m_doc.reset();
        throw content::ContentError(path.toStdString(), std::string("is a damaged SWF movie: ") + error.what());
    }
    // A rate that is not above 0 becomes 12; others are held within 1 to 120, so dividing by m_fps
    // later is well defined.
    m_fps = m_doc->frameRate > 0 ? std::clamp(m_doc->frameRate, kMinFps, kMaxFps) : kFpsWhenNone;
    m_renderer = std::make_unique<swf::Renderer>(*m_doc);
    m_main = std::make_unique<swf::TimelineState>(*m_doc, m_doc->main);
    if (m_doc->stream)
        m_streamClock = swf::StreamClock(*m_doc->stream);
    swf::FrameEvents events;
    m_main->restart(events);
    // Marks that frame 0's own actions have decided the play state; the first setRunning(true)
    // respects a stop there.
    m_fresh = true;
    m_dirty = true;
    // The sprite clock counts from the load and is not touched by pausing or seeking.
    m_spriteStart = m_now();
    m_spriteTicks = 0;
    handle(events);
    present(true);
    return Loaded{m_doc->frameCount(), m_fps};
}

void SwfPlayback::unload() {
    // Sound sessions let go of their files before the directory holding them is removed, and the
    // timeline and renderer go before the document they refer to. The sessions themselves are kept
    // for the next movie; releaseSound() drops those.
    m_timer.stop();
    m_running = false;
    if (m_stream)
        m_stream->unload();
    m_stream = nullptr;
    for (Effect& e : m_effects) {
        e.session->unload();
        e.busy = false;
    }
    m_soundDir.reset();
    m_streamClock = swf::StreamClock();
    m_main.reset();
    m_renderer.reset();
    m_doc.reset();
    m_frame = QImage();
}

void SwfPlayback::releaseSound() {
    // m_stream points into m_streamSession, so it is cleared before the session is destroyed.
    m_stream = nullptr;
    m_streamSession.reset();
    m_effects.clear();
}

void SwfPlayback::setRunning(bool running) {
    if (!m_main)
        return;
    if (running) {
        // A later start overrides a stop in the timeline, so playing on works after a movie has
        // held itself. The first start leaves a stop in frame 0 in force, and m_running then stays
        // false.
        if (!m_fresh)
            m_main->setPlaying(true);
        m_fresh = false;
        m_running = m_main->playing();
    } else {
        m_running = false;
    }
    // Without this the time spent paused would count as frames to catch up.
    restartClock();
    // The stream sound is prepared at the first real start; afterwards it is paused and resumed
    // where it stands.
    if (m_stream)
        m_stream->setRunning(m_running);
    else if (m_running)
        startStream();
    updateTimer();
}

void SwfPlayback::seekFrame(int frame) {
    if (!m_main)
        return;
    enter(frame, true);
    // The frame is read back from the timeline, since clamping or the frame's actions may have led
    // elsewhere than asked.
    if (m_stream)
        m_stream->seek(m_streamClock.secondsAt(m_main->frame()));
}

void SwfPlayback::enter(int frame, bool withClock) {
    swf::FrameEvents events;
    const bool wasPlaying = m_main->playing();
    m_main->gotoFrame(frame, events);
    handle(events);
    if (withClock)
        restartClock();
    present(false);
    // The frame's own actions stopped a running movie; the owner is told after sound and timer
    // have been settled.
    if (m_running && wasPlaying && !m_main->playing()) {
        stopRunning();
        if (onHeld)
            onHeld();
    }
}

void SwfPlayback::restartClock() {
    // These two belong together: the frame due is m_clockFrame plus the frames elapsed since
    // m_clockStart, so both are set at once.
    m_clockFrame = m_main ? m_main->frame() : 0;
    m_clockStart = m_now();
}

void SwfPlayback::updateTimer() {
    // A paused movie still needs ticks when placed sprites have frames to play.
    const bool needed = m_main && (m_running || m_main->animatesSprites());
    if (!needed) {
        m_timer.stop();
        return;
    }
    // One wake a frame, just after the next frame's time has come (a late one catches up by the clock).
    const double frameMs = 1000.0 / m_fps;
    const auto since = static_cast<double>(m_now() - m_clockStart);
    // At 25 frames a second a frame lasts 40 ms; 95 ms after the start, floor(2.375) + 1 = 3 gives
    // 120 ms, so the timer waits 25 ms. The small addend keeps rounding from taking an exact
    // multiple for the frame before.
    const double next = (std::floor(since / frameMs + 1e-6) + 1) * frameMs;
    m_timer.start(std::max(1, static_cast<int>(std::ceil(next - since))));
}

void SwfPlayback::tick() {
    if (!m_main)
        return;
    const int last = m_main->frameCount() - 1;
    const auto clockFrames = [this] {
        return static_cast<int>(std::floor(static_cast<double>(m_now() - m_clockStart) / 1000.0 * m_fps + 1e-6));
    };
    int target = m_clockFrame + clockFrames();
    // Outside the stretch of frames that carry stream sound, the clock alone decides.
    if (m_running && m_stream && m_main->frame() >= m_streamClock.firstFrame() &&
        m_main->frame() < m_streamClock.lastFrame()) {
        // The stream sound leads: its position names the frame, and the clock restarts from there, so the
        // picture neither runs ahead of the voice nor lags behind it.
        const int soundFrame = m_streamClock.frameAt(m_stream->time());
        // Past the end of the sound frameAt() gives -1, and the clock's target stands.
        if (soundFrame >= 0 && soundFrame != target) {
            target = soundFrame;
            m_clockFrame = soundFrame;
            m_clockStart = m_now();
        }
    }
    const auto ticks = static_cast<qint64>(std::floor(static_cast<double>(m_now() - m_spriteStart) / 1000.0 * m_fps));
    const int spriteSteps = static_cast<int>(std::min<qint64>(ticks - m_spriteTicks, kMaxCatchUp));
    // Every elapsed tick is marked as done, even those beyond the limit of eight, so a stall does
    // not leave sprites running fast afterwards.
    m_spriteTicks = ticks;
    swf::FrameEvents events;
    for (int i = 0; i < spriteSteps; ++i)
        m_main->tickSprites(events);
    int moved = 0;
    // The play state is checked at each step because a frame's actions may stop the timeline.
    // Counting the steps ends the loop even when actions keep sending it back to earlier frames.
    while (m_running && m_main->frame() < std::min(target, last) && moved < kMaxCatchUp && m_main->playing()) {
        m_main->advance(events);
        ++moved;
    }
    // After a stall of 20 frames, eight are stepped and the clock starts again from the frame
    // reached; the rest are dropped.
    if (moved == kMaxCatchUp)
        restartClock();
    handle(events);
    // stopRunning() already presents the picture and settles the timer, so the rest of the tick is
    // left out.
    if (m_running && !m_main->playing()) {
        stopRunning();
        if (onHeld)
            onHeld();
        return;
    }
    // The target must pass the last frame, so that frame is shown for its full time: with 10
    // frames, last is 9 and the end comes at target 10.
    if (m_running && m_main->frame() >= last && target > last) {
        if (m_loop) {
            swf::FrameEvents restart;
            m_main->restart(restart);
            handle(restart);
            restartClock();
            // Sound and clock go back together, or the next tick would take its frame from the old
            // sound position.
            if (m_stream)
                m_stream->seek(0);
        } else {
            stopRunning();
            if (onEnded)
                onEnded();
            return;
        }
    }
    present(false);
    updateTimer();
}

void SwfPlayback::stopRunning() {
    m_running = false;
    if (m_stream)
        m_stream->setRunning(false);
    present(false);
    updateTimer();
}

void SwfPlayback::handle(swf::FrameEvents& events) {
    if (events.changed)
        m_dirty = true;
    for (const auto& s : events.sounds)
        playEventSound(s);
    // The sounds are cleared once played, so handling the same events again does not start them
    // twice.
    events.sounds.clear();
}

void SwfPlayback::present(bool force) {
    if (!m_surface || !m_renderer)
        return;
    // A null m_frame means there is no earlier picture to keep, so it is painted even when nothing
    // is marked as changed.
    if (!m_dirty && !force && !m_frame.isNull())
        return;
    const QSize logical = m_surface->frameSize();
    if (logical.isEmpty())
        return;
    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The image is sized in device pixels: 400 by 300 at a ratio of 1.5 becomes 600 by 450.
    const QSize device(static_cast<int>(std::lround(logical.width() * dpr)), static_cast<int>(std::lround(logical.height() * dpr)));
    // The stage's background is opaque, and Qt blends fastest onto an opaque picture. The picture is kept at
    // a pixel ratio of 1 (the renderer draws device pixels), so the next frame is drawn into it only where
    // it differs; the surface gets it with the screen's ratio.
    if (m_frame.size() != device)
        m_frame = QImage(device, QImage::Format_RGB32);
    const bool changed = !m_renderer->render(m_frame, *m_main).isEmpty();
    m_dirty = false;
    if (!changed && !force)
        return;
    // QImage copies share their pixels until one is altered; setting the ratio on the copy leaves
    // m_frame at 1.
    QImage shown = m_frame;
    shown.setDevicePixelRatio(dpr);
    m_surface->presentFrame(shown);
}

void SwfPlayback::setSurface(VideoSurface* surface) {
    m_surface = surface;
    // Dropping the picture makes present() allocate and paint a whole new one for the new surface.
    m_frame = QImage();
    if (m_surface && m_main)
        present(true);
}

void SwfPlayback::redraw() {
    m_frame = QImage();
    present(true);
}

void SwfPlayback::setVolume(int volume) {
    m_volume = volume;
    if (m_streamSession)
        m_streamSession->setVolume(volume);
    for (auto& e : m_effects)
        e.session->setVolume(volume);
}

QString SwfPlayback::soundPath(std::uint16_t id) {
    // id 0 is the stream; a DefineSound is its id + 1 (ids run to 65535).
    if (!m_soundDir) {
        m_soundDir = std::make_unique<QTemporaryDir>();
        if (!m_soundDir->isValid())
            return {};
    }
    // The caller must have checked that the movie has a stream before asking for id 0; a sound id
    // that is not defined gives empty bytes and thus an empty path.
    const swf::SoundFile file = id == 0 ? swf::streamFile(*m_doc->stream) : [&] {
        const auto it = m_doc->sounds.find(static_cast<std::uint16_t>(id - 1));
        return it == m_doc->sounds.end() ? swf::SoundFile{} : swf::soundFile(it->second);
    }();
    if (file.bytes.empty())
        return {};
    const QString path = m_soundDir->filePath(QStringLiteral("%1.%2").arg(id).arg(QString::fromStdString(file.extension)));
    // A file already written is handed out again, not overwritten, as another session may be
    // playing it.
    if (QFile::exists(path))
        return path;
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file.bytes.data(), static_cast<qint64>(file.bytes.size())) !=
                                                  static_cast<qint64>(file.bytes.size()))
        return {};
    return path;
}

void SwfPlayback::startStream() {
    if (!m_withSound || !m_doc || !m_doc->stream || m_streamClock.empty())
        return;
    const QString path = soundPath(0);
    if (path.isEmpty())
        return;
    try {
        if (!m_streamSession)
            m_streamSession = std::make_unique<MpvSession>(m_nullDevices);
        m_streamSession->setVolume(m_volume);
        m_streamSession->load(path);
        // Playback may begin at any frame, so the sound is moved to where that frame's block
        // starts.
        m_streamSession->seek(m_streamClock.secondsAt(m_main->frame()));
        m_streamSession->setRunning(m_running);
        // Set last: if the session throws before this, m_stream stays null and the picture runs on
        // its own clock.
        m_stream = m_streamSession.get();
    } catch (const std::exception& error) {
        qWarning("SWF stream sound not played: %s", error.what());
    }
}

void SwfPlayback::playEventSound(const swf::StartSound& s) {
    if (!m_withSound || !m_doc)
        return;
    const std::uint16_t key = static_cast<std::uint16_t>(s.sound + 1);
    if (s.stop) {
        // A stop ends every playing copy of the sound, and the sessions become free for others.
        for (Effect& e : m_effects)
            if (e.id == key && e.busy) {
                e.session->setRunning(false);
                e.busy = false;
            }
        return;
    }
    // A sound marked as not to overlap itself is left playing instead of being started again.
    if (s.noMultiple)
        for (const Effect& e : m_effects)
            if (e.id == key && e.busy)
                return;
    const QString path = soundPath(key);
    if (path.isEmpty())
        return;
    // An idle session is reused first, a new one is made while there are fewer than three, and
    // after that the front one is taken over.
    Effect* slot = nullptr;
    for (Effect& e : m_effects)
        if (!e.busy) {
            slot = &e;
            break;
        }
    try {
        if (!slot) {
            if (m_effects.size() >= kEffectSessions) {
                slot = &m_effects.front(); // the oldest gives way
            } else {
                m_effects.push_back(Effect{std::make_unique<MpvSession>(m_nullDevices), 0, false});
                slot = &m_effects.back();
                slot->session->setVolume(m_volume);
                Effect* self = slot;
                // The callback finds its slot by the session's address, which stays the same even
                // if m_effects moves its elements.
                slot->session->onEnded = [this, key = self->session.get()] {
                    for (Effect& e : m_effects)
                        if (e.session.get() == key)
                            e.busy = false;
                };
            }
        }
        slot->session->load(path);
        slot->session->setRunning(true);
        // The slot is marked busy after loading has worked, so a failed load leaves a new session
        // free for the next sound.
        slot->id = key;
        slot->busy = true;
    } catch (const std::exception& error) {
        qWarning("SWF sound not played: %s", error.what());
    }
}

} // namespace media
