#include "media/mpv_session.h"

#include "content/content_error.h"
#include "content/regular_file.h"
#include "media/mpeg_probe.h"
#include "media/mpv_library.h"
#include "media/video_surface.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace media {

namespace {

// A file the headers reader does not know is loaded before load() returns; this keeps a broken file or
// device from hanging the GUI.
constexpr int kLoadTimeoutMs = 10000;

std::string problem(const MpvApi& api, const char* what, int error) {
    return std::string(what) + " (" + api.error_string(error) + ")";
}

bool trackSelected(const MpvApi& api, mpv_handle* mpv, const char* property) {
    char* id = api.get_property_string(mpv, property);
    if (!id)
        return false;
    const bool selected = std::strcmp(id, "no") != 0 && std::strcmp(id, "auto") != 0;
    api.free(id);
    return selected;
}

} // namespace

MpvSession::MpvSession(bool nullDevices) : m_nullDevices(nullDevices) {}

void MpvSession::ensureHandle() {
    if (m_mpv)
        return;
    const MpvApi& api = MpvLibrary::api();
    m_mpv = MpvLibrary::createHandle(m_nullDevices);
    m_api = &api;
    api.observe_property(m_mpv, 0, "eof-reached", MPV_FORMAT_FLAG);

    if (!m_nullDevices) {
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        const int renderRc = api.render_context_create(&m_render, m_mpv, params);
        if (renderRc < 0) {
            qWarning("mpv: no software rendering (%s); video will not be shown", api.error_string(renderRc));
            m_render = nullptr;
        } else {
            api.render_context_set_update_callback(m_render, &MpvSession::renderUpdate, this);
        }
    }
    api.set_wakeup_callback(m_mpv, &MpvSession::wakeup, this);
    setVolume(m_volume);
    setLoop(m_loop);
}

MpvSession::~MpvSession() {
    destroyHandle();
}

void MpvSession::releaseHandle() {
    unload();
    destroyHandle();
}

void MpvSession::destroyHandle() {
    if (!m_mpv)
        return;
    // After these return mpv calls neither callback again; a drain still queued finds no handle, or the next.
    m_api->set_wakeup_callback(m_mpv, nullptr, nullptr);
    if (m_render) {
        m_api->render_context_set_update_callback(m_render, nullptr, nullptr);
        m_api->render_context_free(m_render);
        m_render = nullptr;
    }
    MpvLibrary::destroyHandle(m_mpv);
    m_mpv = nullptr;
    m_frame = QImage();
}

MpvSession::Loaded MpvSession::load(const QString& path) {
    unload();
    const QFileInfo info(path);
    if (const auto problem = content::regularFileProblem(path.toStdString()))
        throw content::ContentError(path.toStdString(), *problem);
    // Read from the file's headers, so the length is known without waiting for mpv to read the file.
    const std::optional<MpegInfo> probed = probeMpeg(path);
    ensureHandle();

    m_api->set_property_string(m_mpv, "pause", "yes");
    // An absolute path, so mpv never reads a name as a protocol or an option.
    const QByteArray file = QFile::encodeName(info.absoluteFilePath());
    const char* command[] = {"loadfile", file.constData(), "replace", nullptr};
    const int rc = m_api->command(m_mpv, command);
    if (rc < 0)
        throw content::ContentError(path.toStdString(), problem(*m_api, "cannot be opened", rc));
    m_open = true;
    m_loading = true;
    // The events of a file loaded just before may still be queued; only this entry's count. "replace"
    // leaves it alone in the playlist.
    m_pending = -1;
    std::int64_t entry = -1;
    if (m_api->get_property(m_mpv, "playlist/0/id", MPV_FORMAT_INT64, &entry) >= 0)
        m_pending = entry;
    m_loadError = 0;
    m_path = path;

    if (probed) {
        // mpv reads the file on its own threads; what is asked of it meanwhile waits for it (see seek()).
        m_hasVideo = probed->hasVideo;
        return Loaded{probed->seconds, probed->fps, probed->hasVideo};
    }
    // A file of another kind: its length is mpv's, once it has read the file's header.
    QDeadlineTimer deadline(kLoadTimeoutMs);
    m_waitingLoad = true;
    while (m_loading && m_loadError == 0 && !deadline.hasExpired())
        waitStep(deadline);
    m_waitingLoad = false;
    if (m_loading) {
        unload();
        if (m_loadError != 0)
            throw content::ContentError(path.toStdString(), problem(*m_api, "cannot be played", m_loadError));
        throw content::ContentError(path.toStdString(), "did not load within 10 seconds");
    }
    Loaded loaded;
    loaded.hasVideo = m_hasVideo;
    const int durationRc = m_api->get_property(m_mpv, "duration", MPV_FORMAT_DOUBLE, &loaded.seconds);
    if (!m_hasAudio && !m_hasVideo) {
        unload();
        throw content::ContentError(path.toStdString(), "holds neither sound nor pictures");
    }
    if (durationRc < 0 || loaded.seconds <= 0) {
        unload();
        throw content::ContentError(path.toStdString(), "has no known length");
    }
    if (m_hasVideo && m_api->get_property(m_mpv, "container-fps", MPV_FORMAT_DOUBLE, &loaded.fps) < 0)
        loaded.fps = 0;
    return loaded;
}

std::int64_t MpvSession::playingEntry() const {
    std::int64_t entry = -1;
    if (m_api->get_property(m_mpv, "playlist-current-pos", MPV_FORMAT_INT64, &entry) < 0 || entry < 0)
        return -1;
    std::int64_t id = -1;
    const QByteArray name = "playlist/" + QByteArray::number(qint64(entry)) + "/id";
    return m_api->get_property(m_mpv, name.constData(), MPV_FORMAT_INT64, &id) >= 0 ? id : -1;
}

void MpvSession::fileLoaded() {
    m_loading = false;
    m_entry = m_pending;
    m_hasVideo = trackSelected(*m_api, m_mpv, "vid");
    m_hasAudio = trackSelected(*m_api, m_mpv, "aid");
    // Sound alone: seeks start a second before the target and decode up to it. MPEG audio frames draw on the
    // frames before them (the bit reservoir), and mpv times what follows a frame it could not decode from
    // that frame, so a seek straight to the target was heard up to half a second late. With a picture the
    // sound starts with the picture's frame at the target, which a seek finds from the keyframe before it.
    m_api->set_property_string(m_mpv, "hr-seek-demuxer-offset", m_hasVideo ? "0" : "1");
    if (m_seekQueued) {
        m_seekQueued = false;
        startSeek();
    }
}

void MpvSession::loadFailed() {
    // Its headers looked playable, but mpv cannot play it: the play ends at once.
    qWarning("mpv: %s cannot be played (%s)", qPrintable(m_path), m_api->error_string(m_loadError));
    m_loading = false;
    m_seeking = false;
    m_seekQueued = false;
    if (onEnded)
        onEnded();
}

void MpvSession::waitStep(const QDeadlineTimer& deadline) {
    const double seconds = std::max<qint64>(deadline.remainingTime(), 0) / 1000.0;
    const mpv_event* event = m_api->wait_event(m_mpv, std::min(seconds, 1.0));
    handleEvent(*event);
}

void MpvSession::unload() {
    if (!m_open)
        return;
    m_open = false;
    m_loading = false;
    m_entry = -1;
    m_pending = -1;
    m_hasVideo = false;
    m_hasAudio = false;
    m_seeking = false;
    m_seekQueued = false;
    const char* stop[] = {"stop", nullptr};
    m_api->command(m_mpv, stop);
    if (m_surface)
        m_surface->presentFrame(QImage());
}

void MpvSession::setRunning(bool running) {
    if (!m_mpv)
        return; // nothing loaded yet
    m_api->set_property_string(m_mpv, "pause", running ? "no" : "yes");
}

void MpvSession::seek(double seconds) {
    if (!m_open)
        return;
    // Asynchronous: until mpv has moved there, time() reads the target.
    m_seekTarget = seconds;
    m_seeking = true;
    if (m_loading)
        m_seekQueued = true; // made once the file is loaded
    else
        startSeek();
}

void MpvSession::startSeek() {
    const QByteArray target = QByteArray::number(m_seekTarget, 'f', 3);
    const char* command[] = {"seek", target.constData(), "absolute+exact", nullptr};
    // The reply comes after every event of what mpv did before this seek, so the playback restart that
    // follows the reply is this seek's (or a later one's).
    m_seekReply = ++m_lastRequest;
    m_seekAnswered = false;
    if (m_api->command_async(m_mpv, m_seekReply, command) < 0)
        m_seeking = false;
}

double MpvSession::time() const {
    if (!m_open)
        return 0;
    if (m_seeking)
        return m_seekTarget;
    double seconds = 0;
    if (m_loading || m_api->get_property(m_mpv, "time-pos", MPV_FORMAT_DOUBLE, &seconds) < 0)
        return 0;
    return seconds;
}

void MpvSession::setLoop(bool loop) {
    m_loop = loop;
    if (!m_mpv)
        return;
    m_api->set_property_string(m_mpv, "loop-file", loop ? "inf" : "no");
}

void MpvSession::setVolume(int volume) {
    m_volume = volume;
    if (!m_mpv)
        return;
    double level = volume * 100.0 / 255.0;
    m_api->set_property(m_mpv, "volume", MPV_FORMAT_DOUBLE, &level);
}

void MpvSession::setSurface(VideoSurface* surface) {
    // The surface left behind shows nothing of ours any more.
    if (m_surface && m_surface != surface)
        m_surface->presentFrame(QImage());
    m_surface = surface;
    redraw();
}

void MpvSession::redraw() {
    if (m_render && m_entry >= 0 && m_hasVideo)
        render();
}

void MpvSession::wakeup(void* self) {
    auto* session = static_cast<MpvSession*>(self);
    if (!session->m_drainQueued.exchange(true))
        QMetaObject::invokeMethod(session, &MpvSession::drainEvents, Qt::QueuedConnection);
}

void MpvSession::renderUpdate(void* self) {
    auto* session = static_cast<MpvSession*>(self);
    if (!session->m_renderQueued.exchange(true))
        QMetaObject::invokeMethod(session, &MpvSession::renderFrame, Qt::QueuedConnection);
}

void MpvSession::drainEvents() {
    m_drainQueued = false;
    if (m_draining || !m_mpv)
        return;
    m_draining = true;
    // A handler may release the handle (a screen that closes at the end of its media).
    while (m_mpv) {
        const mpv_event* event = m_api->wait_event(m_mpv, 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(*event);
    }
    m_draining = false;
}

void MpvSession::renderFrame() {
    m_renderQueued = false;
    if (m_render && (m_api->render_context_update(m_render) & MPV_RENDER_UPDATE_FRAME))
        render();
}

void MpvSession::handleEvent(const mpv_event& event) {
    switch (event.event_id) {
    case MPV_EVENT_START_FILE:
        if (m_loading && m_pending < 0) // an mpv that does not name its entries: the next to start is ours
            m_pending = static_cast<const mpv_event_start_file*>(event.data)->playlist_entry_id;
        break;
    case MPV_EVENT_FILE_LOADED:
        // Carries no entry; mpv names the entry it plays.
        if (m_loading && m_pending >= 0 && playingEntry() == m_pending)
            fileLoaded();
        break;
    case MPV_EVENT_END_FILE: {
        const auto* end = static_cast<const mpv_event_end_file*>(event.data);
        if (m_loading && m_pending >= 0 && end->playlist_entry_id == m_pending) {
            // A failed load, or a file read as a playlist of other files: neither is ours to play.
            m_loadError = end->reason == MPV_END_FILE_REASON_ERROR && end->error < 0 ? end->error
                                                                                   : MPV_ERROR_UNKNOWN_FORMAT;
            if (!m_waitingLoad)
                loadFailed();
        } else if (m_entry >= 0 && end->playlist_entry_id == m_entry) {
            // The loaded file went away without being asked to (a read error): treat it as its end.
            m_entry = -1;
            if (onEnded)
                onEnded();
        }
        break;
    }
    case MPV_EVENT_PROPERTY_CHANGE:
        if (std::strcmp(static_cast<const mpv_event_property*>(event.data)->name, "eof-reached") == 0)
            checkEnded();
        break;
    case MPV_EVENT_COMMAND_REPLY:
        if (m_seeking && event.reply_userdata == m_seekReply) {
            m_seekAnswered = true;
            if (event.error < 0)
                m_seeking = false;
        }
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        if (m_seeking && m_seekAnswered) {
            m_seeking = false;
            // The end may have been reached while the seek was on its way.
            checkEnded();
        }
        break;
    default:
        break;
    }
}

void MpvSession::checkEnded() {
    if (m_entry < 0 || m_loading || m_seeking)
        return;
    // Events may be stale (the end was seen, then a seek went back); ask for the state as it is now.
    int eof = 0;
    if (m_api->get_property(m_mpv, "eof-reached", MPV_FORMAT_FLAG, &eof) >= 0 && eof && onEnded)
        onEnded();
}

void MpvSession::render() {
    QSize size = m_surface ? m_surface->frameSize() : QSize();
    // Without a surface the frame is still drawn, small, so mpv never waits for a picture to be taken.
    if (size.isEmpty())
        size = QSize(16, 16);
    if (m_frame.size() != size)
        m_frame = QImage(size, QImage::Format_RGB32);
    int sizeParam[2] = {size.width(), size.height()};
    size_t stride = static_cast<size_t>(m_frame.bytesPerLine());
    // Format_RGB32 is 0xffRRGGBB in host order, i.e. the bytes B, G, R, pad on little-endian machines.
    const char* format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "bgr0" : "0rgb";
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_SW_SIZE, sizeParam}, {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char*>(format)},
        {MPV_RENDER_PARAM_SW_STRIDE, &stride}, {MPV_RENDER_PARAM_SW_POINTER, m_frame.bits()},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (m_api->render_context_render(m_render, params) < 0)
        return;
    // mpv leaves the pad byte undefined; Qt wants it opaque.
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(m_frame.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] |= 0xff000000u;
    }
    // mpv may still hand over pictures of a file after it was unloaded (they were on their way); they are
    // taken, so it never waits, but not shown: the surface stays empty until the next file's pictures.
    if (m_surface && showsAFile())
        m_surface->presentFrame(m_frame);
}

bool MpvSession::showsAFile() const {
    return m_entry >= 0;
}

} // namespace media
