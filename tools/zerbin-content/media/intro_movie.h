#pragma once
// The intro video (194), 320 × 240 with its own music: a night sky over a skyline, a gold star that unfolds,
// and the title's name, ending in black so the main menu follows cleanly.

#include <filesystem>

namespace zc::media {

void makeIntroMovie(const std::filesystem::path& out, const std::filesystem::path& scratch);

}  // namespace zc::media
