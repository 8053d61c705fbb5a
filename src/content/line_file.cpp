/*
 * Reads a text file whole, splits it into byte lines and writes such lines back. The size is
 * checked before the read and line lengths after the split, so an oversized file is refused
 * unread, while an overlong line is found only once everything is loaded.
 */
#include "content/line_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <system_error>

#include "content/content_error.h"
#include "content/regular_file.h"

namespace content {

// Here start marks the first byte of the current line and i the byte being looked at. The bytes a,
// CR, LF, LF, b give three lines: a, an empty one and b.
std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(bytes.substr(start, i - start));
        // CR LF is one line end; a CR alone or an LF alone is one too.
        i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < bytes.size())
        lines.emplace_back(bytes.substr(start));
    return lines;
}

std::string readFileBytes(const std::filesystem::path& path) { return readRegularFile(path); }

std::vector<std::string> readLines(const std::filesystem::path& path) {
    // A failure to get the size is not reported here; that is left to the read below.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxLineFileBytes)
        throw ContentError(path.string(), "is larger than any text file of a title (" + std::to_string(size) +
                                              " bytes, at most " + std::to_string(kMaxLineFileBytes) + "); it is not read.");
    try {
        std::vector<std::string> lines = splitLines(readFileBytes(path));
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].size() > kMaxLineBytes)
                throw ContentError(path.string(), long(i) + 1,
                                   "the line is longer than any line of a title (" + std::to_string(lines[i].size()) +
                                       " bytes, at most " + std::to_string(kMaxLineBytes) + "); the file is not used.");
        return lines;
    } catch (const std::bad_alloc&) {
        throw ContentError(path.string(), "is too large to be read: there is not enough memory for its lines.");
    }
}

std::optional<std::vector<std::string>> tryReadLines(const std::filesystem::path& path) {
    // Size, line-length and out-of-memory failures arrive as ContentError too, so they also give
    // nothing, not just a missing file.
    try {
        return readLines(path);
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    // Binary mode keeps Windows from turning each CR LF into CR CR LF.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream failed, so this one test catches them too.
    if (!out.flush())
        throw ContentError(path.string(), "cannot be written.");
}

} // namespace content
