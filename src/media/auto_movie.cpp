/*
 * Holds an mpv session and an SWF player side by side and passes each call of the Movie base class
 * to the one that has the file. loadMedia() chooses by the file's first bytes and records the
 * choice in m_swfLoaded, which the later calls follow until unloadMedia() clears it. Volume and
 * surface go to both, so neither misses a change made while the other is in use.
 */
#include "media/auto_movie.h"

#include <QFile>

#include <cmath>

namespace media {

bool isSwfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(3);
    return swf::looksLikeSwf(std::string_view(head.constData(), static_cast<std::size_t>(head.size())));
}

AutoMovie::AutoMovie(QString name, bool nullDevices)
    : Movie(std::move(name)), m_session(nullDevices), m_swf(nullDevices) {
    m_session.onEnded = [this] { mediaEnded(); };
    m_swf.onEnded = [this] { mediaEnded(); };
    m_swf.onHeld = [this] { mediaHeld(); };
    m_session.setVolume(volume());
    m_swf.setVolume(volume());
}

// The callbacks capture this, so they are cleared before the two players are destroyed and can't
// call into a movie that is half gone.
AutoMovie::~AutoMovie() {
    m_session.onEnded = nullptr;
    m_swf.onEnded = nullptr;
    m_swf.onHeld = nullptr;
}

Movie::Media AutoMovie::loadMedia(const QString& path) {
    if (isSwfFile(path)) {
        const SwfPlayback::Loaded loaded = m_swf.load(path);
        m_swfLoaded = true;
        m_swfFps = loaded.fps;
        // The base class takes a length in seconds: 120 frames at 12 per second give 10.
        return Media{loaded.frames / loaded.fps, loaded.fps};
    }
    const MpvSession::Loaded loaded = m_session.load(path);
    return Media{loaded.seconds, loaded.fps};
}

void AutoMovie::unloadMedia() {
    if (m_swfLoaded) {
        m_swf.unload();
        m_swfLoaded = false;
    } else {
        m_session.unload();
    }
}

void AutoMovie::runMedia(bool running) {
    if (m_swfLoaded)
        m_swf.setRunning(running);
    else
        m_session.setRunning(running);
}

void AutoMovie::seekMedia(double seconds) {
    if (m_swfLoaded)
        m_swf.seekFrame(static_cast<int>(std::lround(seconds * m_swfFps)));
    else
        m_session.seek(seconds);
}

double AutoMovie::mediaTime() const {
    return m_swfLoaded ? m_swf.frame() / m_swfFps : m_session.time();
}

void AutoMovie::applyLoop(bool loop) {
    m_swf.setLoop(loop);
    m_session.setLoop(loop);
}

void AutoMovie::applyVolume(int volume) {
    m_swf.setVolume(volume);
    m_session.setVolume(volume);
}

void AutoMovie::applyDisplay() {
    m_swf.setSurface(display());
    m_session.setSurface(display());
}

void AutoMovie::redraw() {
    if (m_swfLoaded)
        m_swf.redraw();
    else
        m_session.redraw();
}

} // namespace media
