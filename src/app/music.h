#pragma once
// Music: the background music of all screens, chosen by the top of the history (CheckSound), silenced by
// screens that play their own sound (StopMusic), and looped when it has run to its end. On a cold start the
// first music starts when the media backend is ready (the menu does not wait for it); the file it is to play
// is known at once.

#include <memory>

#include "app/app_state.h"
#include "media/media_factory.h"
#include "media/player.h"

namespace app {

class Music {
public:
    Music(AppState& state, media::MediaFactory& media, std::unique_ptr<media::Player> player);

    // Makes the music match the screen with this tag; the same file goes on without a restart.
    void CheckSound(int tag);
    // Clears the player's file name and closes it; the next CheckSound opens the music again.
    void StopMusic();
    // The music option: off stops the music, on starts the music of the top of the history.
    void setEnabled(bool on);

    media::Player& player() { return *m_player; }
    // The number of the music file the player holds, 0 for none.
    int currentFile() const;

private:
    void onPlayEnded();

    AppState& m_state;
    media::MediaFactory& m_media;
    std::unique_ptr<media::Player> m_player;
};

}  // namespace app
