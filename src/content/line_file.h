#pragma once
// Line files: content files read whole as a list of byte lines.
//
// Lines end with CR LF, LF or CR (each counts as one line end). A last line without an end is kept; a file
// that ends with a line end has no empty line after it. The bytes of a line are kept as they are: glyph text
// and 8-bit English are not decoded here.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// The longest line a reader gives one row of text: a row holds some hundred glyphs, so a longer line can only
// come from a damaged or foreign file; readers cut it (and say so) rather than lay out what no one can see.
inline constexpr std::size_t kMaxShownLineBytes = 1024;

// The part of a stored (display-order) line a row is given: the whole line, or its last kMaxShownLineBytes
// bytes, which keep its start in reading order.
inline std::string_view shownPart(std::string_view stored) {
    return stored.size() <= kMaxShownLineBytes ? stored : stored.substr(stored.size() - kMaxShownLineBytes);
}

// The largest line file and the longest line of one that any title holds, by far (the demo title's largest text
// file is some 60 KB, its longest line about 1 KB). A file beyond either comes from damage: reading it would
// hold the title for seconds at every visit (a paragraph of megabytes to wrap), so it is refused as damaged.
inline constexpr std::uintmax_t kMaxLineFileBytes = 2u * 1024 * 1024;
inline constexpr std::size_t kMaxLineBytes = 16u * 1024;

std::vector<std::string> splitLines(std::string_view bytes);
// The whole file as bytes; ContentError when it cannot be read or is not a regular file (regular_file.h).
std::string readFileBytes(const std::filesystem::path& path);
// The lines of a line file; ContentError as readFileBytes, and for a file or a line beyond the limits above.
std::vector<std::string> readLines(const std::filesystem::path& path);
// The lines of a file, or nothing when it cannot be read (for checkers that report a missing file themselves).
std::optional<std::vector<std::string>> tryReadLines(const std::filesystem::path& path);
// Writes every line followed by CR LF, as the title's line files are stored; ContentError when it cannot.
void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

} // namespace content
