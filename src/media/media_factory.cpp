#include "media/media_factory.h"

#include "media/fake_movie.h"
#include "media/fake_player.h"
#include "media/mpv_movie.h"
#include "media/mpv_player.h"

#include <algorithm>
#include <stdexcept>

namespace media {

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
    checkFree(name);
    std::unique_ptr<Player> player;
    if (m_backend == Backend::Fake)
        player = std::make_unique<FakePlayer>(name);
    else
        player = std::make_unique<MpvPlayer>(name, m_backend == Backend::Null);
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
        movie = std::make_unique<MpvMovie>(name, m_backend == Backend::Null);
    movie->setVolume(m_volume);
    m_movies.emplace_back(movie.get());
    return movie;
}

Player* MediaFactory::player(const QString& name) const {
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

void MediaFactory::setVolume(int volume) {
    m_volume = std::clamp(volume, 0, 255);
    prune();
    for (const auto& player : m_players)
        player->setVolume(m_volume);
    for (const auto& movie : m_movies)
        movie->setVolume(m_volume);
}

void MediaFactory::checkFree(const QString& name) {
    // One name space for players and movies, so a drive script's name never means two things.
    if (player(name) || movie(name))
        throw std::invalid_argument("a player or movie named " + name.toStdString() + " already exists");
}

void MediaFactory::prune() const {
    std::erase_if(m_players, [](const QPointer<Player>& p) { return p.isNull(); });
    std::erase_if(m_movies, [](const QPointer<Movie>& m) { return m.isNull(); });
}

} // namespace media
