/*
 * Turns a ContentError from reading into an empty optional; other exceptions still reach the
 * caller.
 */
#include "texts/line_file.h"

#include "content/content_error.h"

namespace zc::texts {

std::optional<Lines> readLineFile(const std::filesystem::path& file) {
    try {
        return content::readLines(file);
    } catch (const content::ContentError&) {
        return std::nullopt;
    }
}

}  // namespace zc::texts
