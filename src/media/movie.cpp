#include "media/movie.h"

#include "content/content_error.h"
#include "media/video_surface.h"

#include <algorithm>
#include <cmath>

namespace media {

namespace {
// A file that names no frame rate still counts frames at the rate of the title's animations.
constexpr double kDefaultFps = 24.0;
} // namespace

Movie::Movie(QString name) : m_name(std::move(name)) {}

Movie::~Movie() = default;

void Movie::setMovie(const QString& path) {
    if (m_loaded)
        unloadMedia();
    m_path = path;
    m_loaded = false;
    m_playing = false;
    m_ended = false;
    m_totalFrames = 0;
    m_lastError.clear();
    try {
        const Media media = loadMedia(path);
        m_fps = media.fps > 0 ? media.fps : kDefaultFps;
        m_totalFrames = std::max(1, static_cast<int>(std::lround(media.seconds * m_fps)));
        m_loaded = true;
    } catch (const content::ContentError& error) {
        m_lastError = QString::fromStdString(error.what());
        if (m_display)
            m_display->presentFrame(QImage());
        return;
    }
    applyLoop(m_loop);
    play();
}

void Movie::release() {
    if (m_loaded)
        unloadMedia();
    m_loaded = false;
    m_playing = false;
    m_ended = false;
    m_totalFrames = 0;
    if (m_display)
        m_display->presentFrame(QImage());
    releaseMedia();
}

void Movie::play() {
    if (!m_loaded || m_playing)
        return;
    if (m_ended) {
        seekMedia(0);
        m_ended = false;
    }
    runMedia(true);
    m_playing = !mediaHolds();
}

void Movie::stop() {
    if (!m_playing)
        return;
    runMedia(false);
    m_playing = false;
}

int Movie::currentFrame() const {
    if (!m_loaded)
        return 0;
    if (m_ended)
        return m_totalFrames - 1;
    // Rounded: the clock of a file starts at its earliest stream, so frame k may show a little before or
    // after k / fps (in our MPEG files the sound starts about a quarter frame before the picture).
    const int frame = static_cast<int>(std::lround(mediaTime() * m_fps));
    return std::clamp(frame, 0, m_totalFrames - 1);
}

void Movie::setFrameNum(int frame) {
    if (!m_loaded)
        return;
    frame = std::clamp(frame, 0, m_totalFrames - 1);
    seekMedia(frame / m_fps);
    m_ended = false;
    if (mediaHolds())
        m_playing = false;
}

void Movie::setPlaying(bool playing) {
    if (playing)
        play();
    else
        stop();
}

void Movie::setLoop(bool loop) {
    m_loop = loop;
    if (m_loaded)
        applyLoop(loop);
}

void Movie::setDisplay(VideoSurface* surface) {
    m_display = surface;
    applyDisplay();
}

void Movie::setVolume(int volume) {
    m_volume = std::clamp(volume, 0, 255);
    applyVolume(m_volume);
}

void Movie::mediaHeld() {
    m_playing = false;
}

void Movie::mediaEnded() {
    if (!m_playing || m_loop)
        return;
    runMedia(false);
    m_playing = false;
    m_ended = true;
}

} // namespace media
