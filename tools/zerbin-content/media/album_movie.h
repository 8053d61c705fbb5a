#pragma once
// The album's video (200), 320 × 240 with music: a slow walk through four drawn places (a courtyard with a
// fountain, a palm garden, domes at dusk, a hall of lamps), each drifting closer and dissolving into the next.

#include <filesystem>

namespace zc::media {

void makeAlbumMovie(const std::filesystem::path& out, const std::filesystem::path& scratch);

}  // namespace zc::media
