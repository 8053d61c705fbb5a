#pragma once
// The sayings reader's thirteen animated sayings (584–596), SWF movies of 105 × 73: a parchment card on which
// the saying is written in from right to left, holds, and fades, so one saying hands over to the next.

#include <filesystem>

namespace zc::media {

inline constexpr int kSayingClipWidth = 105;
inline constexpr int kSayingClipHeight = 73;

void makeSayingClip(int number, const std::filesystem::path& out, const std::filesystem::path& scratch);

}  // namespace zc::media
