#pragma once
// The two illustrated stories (195 "The Lamp in the Window", 196 "The Patient Gardener"): 400 × 300 at
// 24 frames a second, narrated in English with the words shown beneath each scene, over a quiet drone.
// Each scene lasts as long as its narration, so picture and voice stay together.

#include <filesystem>

namespace zc::media {

inline constexpr int kStoryWidth = 400;
inline constexpr int kStoryHeight = 300;
inline constexpr int kStoryFps = 24;

void makeStoryMovie(int story, const std::filesystem::path& out, const std::filesystem::path& scratch);

}  // namespace zc::media
