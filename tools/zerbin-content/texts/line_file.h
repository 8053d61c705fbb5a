#pragma once
// The title's line files (content/line_file.h) under the names the texts part uses.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/line_file.h"

namespace zc::texts {

using Lines = std::vector<std::string>;
using content::splitLines;

inline std::optional<Lines> readLineFile(const std::filesystem::path& file) { return content::tryReadLines(file); }
inline void writeLineFile(const std::filesystem::path& file, const Lines& lines) { content::writeLines(file, lines); }

}  // namespace zc::texts
