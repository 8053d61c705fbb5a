#pragma once
// media::MediaFactory: makes the title's players and movies for one backend and holds the master volume.
//
// Backends: "mpv" (the real devices), "null" (mpv decoding and timing real files with ao=null, vo=null: no
// sound card or display needed), "fake" (FakePlayer / FakeMovie, nothing decoded; tests move them).
// Every player and movie gets a name at creation ("ZerbinMP", "TMainForm.MP", "SWFQ"); a drive script finds
// it by that name while it lives. The caller owns what it creates; the factory only watches it.
// The master volume is the options screen's 0..255; it is applied to every live player and movie and to
// every one created later. GUI thread only.
// Readiness: libmpv loads on a background thread at start (mpv_library.h), and a player opened before it is
// there waits for it. whenReady() lets a screen show at once and start its first file when the backend can
// open it without that wait.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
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

    // Starts loading libmpv on its background thread and preparing `spares` handles (mpv_library.h); nothing
    // for the fake backend or when the load has started already.
    void preload(int spares);
    // Whether a player opened now starts without waiting for the backend: always for the fake one; for mpv
    // once libmpv is loaded and its first prepared handle made. Never waits.
    bool ready() const;
    // Runs `step` once the backend is ready: at once when it is, else later on the GUI thread (in the order
    // asked), unless `context` is gone by then. A deferred step runs from the event loop, so it must not
    // throw: the caller wraps it in its error report. When nothing has started the load after a while of
    // waiting, the factory starts it.
    void whenReady(QObject* context, std::function<void()> step);
    // For the fake backend: until released, ready() says no, as mpv does while its library loads.
    void holdFakeReady(bool held) { m_fakeHeld = held; }

    int volume() const { return m_volume; }
    // Clamped to 0..255.
    void setVolume(int volume);

  private:
    void checkFree(const QString& name);
    void prune() const;
    void runWaiting();

    Backend m_backend;
    bool m_fakeHeld = false;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_waiting;
    std::unique_ptr<QTimer> m_readyPoll;
    int m_pollsWithoutLoad = 0;
    int m_volume = 127; // the title starts at half volume
    mutable std::vector<QPointer<Player>> m_players;
    mutable std::vector<QPointer<Movie>> m_movies;
};

} // namespace media
