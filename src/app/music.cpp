#include "app/music.h"

#include "app/screen_table.h"
#include "content/app_dir.h"
#include "ui/error_report.h"

namespace app {

Music::Music(AppState& state, media::MediaFactory& media, std::unique_ptr<media::Player> player)
    : m_state(state), m_media(media), m_player(std::move(player)) {
    QObject::connect(m_player.get(), &media::Player::playEnded, m_player.get(),
                     [this] { ui::guarded([this] { onPlayEnded(); }); });
}

void Music::CheckSound(int tag) {
    if (!m_state.MusicEnabled) return;
    const ScreenInfo* info = screenInfo(tag);
    if (!info || info->music == 0) return;
    const QString file = QString::fromStdString(content::dataPath(m_state.AppDir, info->music).string());
    if (m_player->fileName() == file) return;
    // The name is kept even when the file cannot be opened, so the same music is not tried again at once; the
    // error is told and the screen step that asked for the music goes on (a missing music never traps the user
    // in a screen).
    m_player->setFileName(file);
    m_media.whenReady(m_player.get(), [this, file] {
        if (m_player->fileName() != file) return;  // other music (or none) was asked for while the backend loaded
        ui::guarded([this] {
            m_player->open();
            m_player->play();
        });
    });
}

void Music::StopMusic() {
    m_player->setFileName(QString());
    m_player->close();
}

void Music::setEnabled(bool on) {
    m_state.MusicEnabled = on;
    if (on) CheckSound(m_state.historyTop());
    else StopMusic();
}

int Music::currentFile() const {
    const QString name = m_player->fileName();
    if (name.isEmpty()) return 0;
    const QString base = QString::fromStdString(std::filesystem::path(name.toStdString()).stem().string());
    bool ok = false;
    const int n = base.toInt(&ok);
    return ok ? n : 0;
}

void Music::onPlayEnded() {
    using media::Mode;
    const Mode m = m_player->mode();
    if ((m == Mode::Playing || m == Mode::Stopped || m == Mode::Paused) && m_player->position() == m_player->length())
        m_player->play();
}

}  // namespace app
