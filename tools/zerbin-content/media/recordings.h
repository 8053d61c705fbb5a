#pragma once
// The audio lists' recordings: supplications and sayings spoken in Arabic (684–694) and the pieces of music
// (695–700, 784–789; four of them are also the background music).

#include <filesystem>

namespace zc::media {

void makeRecording(int number, const std::filesystem::path& out, const std::filesystem::path& scratch);

}  // namespace zc::media
