/*
 * Converts the session's seconds to the whole milliseconds Player counts in, and passes its end
 * reports to mediaEnded().
 */
#include "media/mpv_player.h"

#include <cmath>

namespace media {

MpvPlayer::MpvPlayer(QString name, bool nullDevices) : Player(std::move(name)), m_session(nullDevices) {
    m_session.onEnded = [this] { mediaEnded(); };
    m_session.setVolume(volume());
}

MpvPlayer::~MpvPlayer() {
    m_session.onEnded = nullptr;
}

qint64 MpvPlayer::openMedia(const QString& fileName) {
    const MpvSession::Loaded loaded = m_session.load(fileName);
    // Rounded, not truncated: 1.9996 seconds gives 2000, not 1999.
    return std::llround(loaded.seconds * 1000.0);
}

qint64 MpvPlayer::mediaPosition() const {
    return std::llround(m_session.time() * 1000.0);
}

} // namespace media
