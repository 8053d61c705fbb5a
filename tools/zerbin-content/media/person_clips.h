#pragma once
// The persons quiz's animations (panes of 210 × 200): one person per clip walking in, raising what they hold
// and showing their name and calling (790–909); the quiet star put in the panes not chosen (910); and the
// four results, right or wrong for the right-hand (green) and left-hand (blue) player (911–914). Each is an SWF
// vector animation with a soft stream sound.

#include <filesystem>

#include "media/figure.h"
#include "media/media_texts.h"

namespace zc::media {

inline constexpr int kPersonClipWidth = 210;
inline constexpr int kPersonClipHeight = 200;

FigureLook personLook(const Person& person, int index);
void makePersonClip(int number, const std::filesystem::path& out, const std::filesystem::path& scratch);

}  // namespace zc::media
