/*
 * Passes the session's end reports and load results up to Movie.
 */
#include "media/mpv_movie.h"

namespace media {

MpvMovie::MpvMovie(QString name, bool nullDevices) : Movie(std::move(name)), m_session(nullDevices) {
    m_session.onEnded = [this] { mediaEnded(); };
    m_session.setVolume(volume());
}

MpvMovie::~MpvMovie() {
    // The callback captures this, and m_session outlives this destructor's body.
    m_session.onEnded = nullptr;
}

Movie::Media MpvMovie::loadMedia(const QString& path) {
    const MpvSession::Loaded loaded = m_session.load(path);
    return Media{loaded.seconds, loaded.fps};
}

} // namespace media
