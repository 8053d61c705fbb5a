#include "media/player.h"

#include "content/content_error.h"

#include <algorithm>

namespace media {

Player::Player(QString name) : m_name(std::move(name)) {}

Player::~Player() = default;

void Player::open() {
    close();
    if (m_fileName.isEmpty())
        throw content::ContentError("a media player was asked to open without a file name");
    m_length = std::max<qint64>(0, openMedia(m_fileName));
    m_mode = Mode::Stopped;
    m_atEnd = false;
    // A file's clock may start a little after 0 (the first picture of a video); a fresh file is at 0.
    m_seekFloor = 0;
    m_held = true;
}

void Player::play() {
    if (m_mode == Mode::NotReady || m_mode == Mode::Playing)
        return;
    if (position() >= m_length)
        setPosition(0);
    m_held = false;
    runMedia(true);
    m_mode = Mode::Playing;
    m_playArmed = true;
}

void Player::pause() {
    if (m_mode == Mode::Playing)
        pauseOnly();
    else if (m_mode == Mode::Paused)
        play();
}

void Player::pauseOnly() {
    if (m_mode == Mode::Playing) {
        runMedia(false);
        m_mode = Mode::Paused;
        endPlay();
    } else if (m_mode == Mode::Stopped) {
        m_mode = Mode::Paused;
    }
}

void Player::stop() {
    if (m_mode == Mode::Playing) {
        runMedia(false);
        m_mode = Mode::Stopped;
        endPlay();
    } else if (m_mode == Mode::Paused) {
        m_mode = Mode::Stopped;
    }
}

void Player::close() {
    if (m_mode == Mode::NotReady)
        return;
    const bool wasPlaying = m_mode == Mode::Playing;
    closeMedia();
    m_mode = Mode::NotReady;
    m_length = 0;
    m_atEnd = false;
    if (wasPlaying)
        endPlay();
}

void Player::release() {
    close();
    releaseMedia();
}

qint64 Player::position() const {
    if (m_mode == Mode::NotReady)
        return 0;
    if (m_atEnd)
        return m_length;
    if (m_held)
        return m_seekFloor;
    return std::clamp<qint64>(std::max(mediaPosition(), m_seekFloor), 0, m_length);
}

void Player::setPosition(qint64 ms) {
    if (m_mode == Mode::NotReady)
        return;
    ms = std::clamp<qint64>(ms, 0, m_length);
    seekMedia(ms);
    m_atEnd = ms >= m_length;
    m_seekFloor = ms;
    m_held = m_mode != Mode::Playing;
    if (m_atEnd && m_mode == Mode::Playing) {
        runMedia(false);
        m_mode = Mode::Stopped;
        endPlay();
    }
}

void Player::setDisplay(VideoSurface* surface) {
    m_display = surface;
    applyDisplay();
}

void Player::setVolume(int volume) {
    m_volume = std::clamp(volume, 0, 255);
    applyVolume(m_volume);
}

void Player::mediaEnded() {
    // Only a running play can end; a late report after stop, pause or close is stale.
    if (m_mode != Mode::Playing)
        return;
    runMedia(false);
    m_mode = Mode::Stopped;
    m_atEnd = true;
    endPlay();
}

void Player::forceLength(qint64 ms) {
    m_length = std::max<qint64>(0, ms);
}

void Player::endPlay() {
    if (!m_playArmed)
        return;
    m_playArmed = false;
    // Queued, so a handler never runs inside the call that ended the play (a screen that closes on the
    // notification closes its player, which would otherwise re-enter it).
    QMetaObject::invokeMethod(this, &Player::playEnded, Qt::QueuedConnection);
}

} // namespace media
