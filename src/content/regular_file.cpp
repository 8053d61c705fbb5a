/*
 * Opens and reads files only if they are regular, turning each refusal into a message that follows
 * the path in a ContentError. regularFileProblem() asks by path and returns the message, while
 * openRegularFile() decides from the open descriptor and throws. readRegularFile() builds on the
 * latter.
 */
#include "content/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "content/content_error.h"

namespace content {

namespace {

// An empty result means a regular file; callers test for that.
std::string kindProblem(mode_t mode) {
    if (S_ISREG(mode)) return {};
    const char* kind = S_ISFIFO(mode) ? "a FIFO"
                       : S_ISDIR(mode) ? "a directory"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "a special file";
    return std::string("is not a regular file (") + kind + ").";
}

std::string errnoProblem(int error) {
    switch (error) {
    case ENOENT: return "is missing.";
    case ENOTDIR: return "is missing (a part of its path is not a directory).";
    case EACCES: case EPERM: return "cannot be read (permission denied).";
    case ELOOP: return "is a loop of symbolic links.";
    case ENAMETOOLONG: return "has too long a path.";
    default: return std::string("cannot be opened (") + std::strerror(error) + ").";
    }
}

[[noreturn]] void fail(const std::filesystem::path& path, const std::string& problem) {
    throw ContentError(path.string(), problem);
}

} // namespace

std::optional<std::string> regularFileProblem(const std::filesystem::path& path) {
    struct stat st {};
    // stat() follows links, so a link whose target does not exist is reported as missing.
    if (::stat(path.c_str(), &st) != 0) return errnoProblem(errno);
    std::string problem = kindProblem(st.st_mode);
    if (!problem.empty()) return problem;
    if (::access(path.c_str(), R_OK) != 0) return errnoProblem(errno);
    return std::nullopt;
}

// The other flags keep a terminal from becoming the controlling one and the descriptor from
// passing to executed programs. Non-blocking mode is switched off again before the descriptor is
// returned, and the caller must close it.
int openRegularFile(const std::filesystem::path& path) {
    // Non-blocking, so that opening a FIFO returns at once; the kind is then read from the open file itself.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) fail(path, errnoProblem(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved first, because close() may overwrite errno.
        const int error = errno;
        ::close(fd);
        fail(path, errnoProblem(error));
    }
    const std::string problem = kindProblem(st.st_mode);
    if (!problem.empty()) {
        ::close(fd);
        fail(path, problem);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::string readRegularFile(const std::filesystem::path& path) {
    const int fd = openRegularFile(path);
    // Closes the descriptor on every way out, including the exceptions thrown below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    ::fstat(fd, &st);
    std::string bytes;
    try {
        // The reported size only sets the first allocation. The loop reads until read() returns 0,
        // so a file that has grown since is still read to its end.
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n == 0) break;
            if (n < 0) {
                // A signal arrived before any byte was read, so trying again loses nothing.
                if (errno == EINTR) continue;
                fail(path, std::string("cannot be read (") + std::strerror(errno) + ").");
            }
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        fail(path, "is too large to be read: there is not enough memory for its " + std::to_string(st.st_size) +
                       " bytes.");
    }
    return bytes;
}

} // namespace content
