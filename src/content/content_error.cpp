/*
 * Builds the one-sentence messages of content errors, putting the file and, where given, the line
 * before the problem, for what() to return.
 */
#include "content/content_error.h"

namespace content {

ContentError::ContentError(const std::string& message) : std::runtime_error(message) {}

ContentError::ContentError(const std::string& file, const std::string& problem)
    : std::runtime_error(file + ": " + problem) {}

ContentError::ContentError(const std::string& file, long line, const std::string& problem)
    : std::runtime_error(file + ", line " + std::to_string(line) + ": " + problem) {}

} // namespace content
