#pragma once
// media::MediaFactory: makes the title's players and movies for one backend and holds the master volume.
//
// Backends: "mpv" (the real devices), "null" (mpv decoding and timing real files with ao=null, vo=null: no
// sound card or display needed), "fake" (FakePlayer / FakeMovie, nothing decoded; tests move them).
// Every player and movie gets a name at creation ("ZerbinMP", "TMainForm.MP", "SWFQ"); a drive script finds
// it by that name while it lives. The caller owns what it creates; the factory only watches it.
// The master volume is the options screen's 0..255; it is applied to every live player and movie and to
// every one created later. GUI thread only.

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace media {

class Movie;
class Player;

enum class Backend { Mpv, Null, Fake };

// "mpv", "null", "fake"; nullopt for any other name.
std::optional<Backend> backendFromName(const QString& name);
QString backendName(Backend backend);

class MediaFactory {
  public:
    explicit MediaFactory(Backend backend);
    ~MediaFactory();
    MediaFactory(const MediaFactory&) = delete;
    MediaFactory& operator=(const MediaFactory&) = delete;

    Backend backend() const { return m_backend; }

    // Throws std::invalid_argument when a live player or movie already has this name.
    std::unique_ptr<Player> createPlayer(const QString& name);
    std::unique_ptr<Movie> createMovie(const QString& name);

    // nullptr when no live one has this name.
    Player* player(const QString& name) const;
    Movie* movie(const QString& name) const;
    QStringList playerNames() const;
    QStringList movieNames() const;

    int volume() const { return m_volume; }
    // Clamped to 0..255.
    void setVolume(int volume);

  private:
    void checkFree(const QString& name);
    void prune() const;

    Backend m_backend;
    int m_volume = 127; // the title starts at half volume
    mutable std::vector<QPointer<Player>> m_players;
    mutable std::vector<QPointer<Movie>> m_movies;
};

} // namespace media
