/*
 * Builds players and movies for the chosen backend, finds them by name and passes volume changes
 * on to them. The lists hold QPointers, which turn null when their object is destroyed, and
 * prune() drops those before the lists are walked. Steps given to whenReady() wait in a queue that
 * a timer polls, and runWaiting() empties it once the backend is ready.
 */
#include "media/media_factory.h"

#include "media/auto_movie.h"
#include "media/fake_movie.h"
#include "media/fake_player.h"
#include "media/mpv_library.h"
#include "media/mpv_player.h"

#include <algorithm>
#include <stdexcept>

namespace media {

namespace {

constexpr int kPollMs = 4;
constexpr int kPollsBeforeLoading = 50;  // 0.2 s

} // namespace

std::optional<Backend> backendFromName(const QString& name) {
    if (name == QLatin1String("mpv"))
        return Backend::Mpv;
    if (name == QLatin1String("null"))
        return Backend::Null;
    if (name == QLatin1String("fake"))
        return Backend::Fake;
    return std::nullopt;
}

QString backendName(Backend backend) {
    switch (backend) {
    case Backend::Mpv:
        return QStringLiteral("mpv");
    case Backend::Null:
        return QStringLiteral("null");
    case Backend::Fake:
        return QStringLiteral("fake");
    }
    return {};
}

MediaFactory::MediaFactory(Backend backend) : m_backend(backend) {}

MediaFactory::~MediaFactory() = default;

std::unique_ptr<Player> MediaFactory::createPlayer(const QString& name) {
    // Checked before anything is built, so a name clash throws with the lists unchanged.
    checkFree(name);
    std::unique_ptr<Player> player;
    if (m_backend == Backend::Fake)
        player = std::make_unique<FakePlayer>(name);
    else
        player = std::make_unique<MpvPlayer>(name, m_backend == Backend::Null);
    // setVolume() reaches only the players already listed, so a new one is given the current
    // master volume here.
    player->setVolume(m_volume);
    m_players.emplace_back(player.get());
    return player;
}

std::unique_ptr<Movie> MediaFactory::createMovie(const QString& name) {
    checkFree(name);
    std::unique_ptr<Movie> movie;
    if (m_backend == Backend::Fake)
        movie = std::make_unique<FakeMovie>(name);
    else
        movie = std::make_unique<AutoMovie>(name, m_backend == Backend::Null); // SWF or mpv by the file's content
    movie->setVolume(m_volume);
    m_movies.emplace_back(movie.get());
    return movie;
}

Player* MediaFactory::player(const QString& name) const {
    // Must come before the loop, which dereferences each entry without a null test.
    prune();
    for (const auto& player : m_players)
        if (player->name() == name)
            return player.data();
    return nullptr;
}

Movie* MediaFactory::movie(const QString& name) const {
    prune();
    for (const auto& movie : m_movies)
        if (movie->name() == name)
            return movie.data();
    return nullptr;
}

QStringList MediaFactory::playerNames() const {
    prune();
    QStringList names;
    for (const auto& player : m_players)
        names << player->name();
    return names;
}

QStringList MediaFactory::movieNames() const {
    prune();
    QStringList names;
    for (const auto& movie : m_movies)
        names << movie->name();
    return names;
}

void MediaFactory::preload(int spares) {
    if (m_backend != Backend::Fake)
        MpvLibrary::preload(m_backend == Backend::Null, spares);
}

bool MediaFactory::ready() const {
    return m_backend == Backend::Fake ? !m_fakeHeld : MpvLibrary::ready();
}

void MediaFactory::whenReady(QObject* context, std::function<void()> step) {
    // Runs at once only when the queue is empty. Otherwise a step asked for between the backend
    // becoming ready and the next poll would overtake the earlier ones.
    if (m_waiting.empty() && ready()) {
        step();
        return;
    }
    m_waiting.emplace_back(context, std::move(step));
    if (!m_readyPoll) {
        // The loading thread takes about a tenth of a second; a short poll is simpler than a signal across
        // threads, and it runs only until then.
        m_readyPoll = std::make_unique<QTimer>();
        m_readyPoll->setInterval(kPollMs);
        QObject::connect(m_readyPoll.get(), &QTimer::timeout, [this] { runWaiting(); });
    }
    m_readyPoll->start();
}

void MediaFactory::runWaiting() {
    if (!ready()) {
        // The title starts the load once its first screen is drawn; anything else waiting gets it started.
        if (++m_pollsWithoutLoad == kPollsBeforeLoading)
            preload(0);
        return;
    }
    // Stopped before the steps run, so that a step which queues another one can start the timer
    // again.
    m_readyPoll->stop();
    // The steps are moved out first because one of them may call whenReady(), and adding to the
    // vector being walked would invalidate the loop.
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    for (auto& [context, step] : waiting)
        if (context)
            step();
}

void MediaFactory::setVolume(int volume) {
    m_volume = std::clamp(volume, 0, 255);
    prune();
    for (const auto& player : m_players)
        player->setVolume(m_volume);
    for (const auto& movie : m_movies)
        movie->setVolume(m_volume);
}

// Both lookups prune first, so the name of a destroyed player or movie is free again.
void MediaFactory::checkFree(const QString& name) {
    // One name space for players and movies, so a drive script's name never means two things.
    if (player(name) || movie(name))
        throw std::invalid_argument("a player or movie named " + name.toStdString() + " already exists");
}

// Const so that the lookups can call it; the lists are mutable for this.
void MediaFactory::prune() const {
    std::erase_if(m_players, [](const QPointer<Player>& p) { return p.isNull(); });
    std::erase_if(m_movies, [](const QPointer<Movie>& m) { return m.isNull(); });
}

} // namespace media
