#pragma once
// Line files for the texts part: the title's line-file reader and writer (content/line_file.h), with a reader
// that tells a missing file by an empty result, as the checker wants it.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/line_file.h"

namespace zc::texts {

using Lines = std::vector<std::string>;
using content::splitLines;

// The lines of a file, or nothing when it cannot be read.
std::optional<Lines> readLineFile(const std::filesystem::path& file);
// Every line followed by CR LF. Throws content::ContentError when the file cannot be written.
inline void writeLineFile(const std::filesystem::path& file, const Lines& lines) { content::writeLines(file, lines); }

}  // namespace zc::texts
