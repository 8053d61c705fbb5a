#pragma once
// Content files are read only when they are regular files. A FIFO would block the reader for ever, a device
// never ends, a directory reads as nothing: each is refused with its own message, as are a missing file, one
// the user may not read and a loop of symbolic links, so the message says what is really wrong.

#include <filesystem>
#include <optional>
#include <string>

namespace content {

// What keeps the file from being read as content ("is not a regular file (a FIFO).", "is missing.", ...), or
// nothing when it is a regular file (a symbolic link is followed).
std::optional<std::string> regularFileProblem(const std::filesystem::path& path);

// Opens the file for reading; ContentError "<path>: <problem>" when it is not a readable regular file. The
// open itself never blocks (a FIFO put in place after the check is refused too). Returns the descriptor.
int openRegularFile(const std::filesystem::path& path);

// The whole regular file as bytes; ContentError for any other kind of file, a read error or too little memory.
std::string readRegularFile(const std::filesystem::path& path);

} // namespace content
