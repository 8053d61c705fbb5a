/*
 * Stands in for a sound player with a position in milliseconds. advance() hands over to finish()
 * at the end of the file, and finish() reports it through mediaEnded().
 */
#include "media/fake_player.h"

#include "content/content_error.h"
#include "content/regular_file.h"

#include <QFileInfo>

#include <algorithm>

namespace media {

FakePlayer::FakePlayer(QString name) : Player(std::move(name)) {}

void FakePlayer::setLength(qint64 ms) {
    m_length = std::max<qint64>(0, ms);
    // An open file takes the new length at once and its position is cut to fit: 50000 becomes
    // 30000 when the length drops to 30000, without ending the play.
    if (mode() != Mode::NotReady) {
        forceLength(m_length);
        m_position = std::min(m_position, m_length);
    }
}

void FakePlayer::advance(qint64 ms) {
    if (mode() != Mode::Playing || ms <= 0)
        return;
    m_position = std::min(m_position + ms, length());
    if (m_position >= length())
        finish();
}

void FakePlayer::finish() {
    if (mode() != Mode::Playing)
        return;
    m_position = length();
    mediaEnded();
}

qint64 FakePlayer::openMedia(const QString& fileName) {
    if (const auto problem = content::regularFileProblem(fileName.toStdString()))
        throw content::ContentError(fileName.toStdString(), *problem);
    if (m_openFails)
        throw content::ContentError(fileName.toStdString(), "cannot be played (simulated failure)");
    m_position = 0;
    // Counted after both checks, so a failed open leaves the count alone.
    ++m_openCount;
    return m_length;
}

} // namespace media
