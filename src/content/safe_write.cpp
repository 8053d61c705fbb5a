#include "content/safe_write.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace content {

namespace {

// A failing call's errno, carried out of the steps below.
struct Failure {
    int error = 0;
};

std::string nativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Writes all of `size` bytes at `offset` (a negative offset: where the stream stands), going on after short
// writes and interruptions.
bool writeAll(int fd, const char* data, std::size_t size, off_t offset, Failure& f) {
    while (size > 0) {
        const ssize_t n = offset < 0 ? write(fd, data, size) : pwrite(fd, data, size, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            f.error = errno;
            return false;
        }
        if (n == 0) {
            f.error = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
        if (offset >= 0) offset += n;
    }
    return true;
}

bool readAll(int fd, std::size_t size, std::string& out, Failure& f) {
    out.resize(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = pread(fd, out.data() + done, size - done, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            f.error = errno;
            return false;
        }
        if (n == 0) break;  // the file shrank meanwhile: keep what is there
        done += static_cast<std::size_t>(n);
    }
    out.resize(done);
    return true;
}

mode_t currentUmask() {
    const mode_t m = umask(022);
    umask(m);
    return m;
}

void syncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);  // best effort: the rename is done, a folder that cannot be synced changes nothing
    close(fd);
}

enum class Beside { Done, Failed, FolderClosed, OwnerNotKept };

// The new bytes into a temporary file of the same folder, then renamed over the target.
Beside writeBeside(const std::string& target, const struct stat* old, const QByteArray& bytes, Failure& f) {
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temp = folder + "/." + name + ".XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        f.error = errno;
        return f.error == EACCES || f.error == EPERM || f.error == EROFS ? Beside::FolderClosed : Beside::Failed;
    }
    auto fail = [&](int error) {
        f.error = error;
        close(fd);
        unlink(temp.c_str());
        return Beside::Failed;
    };
    if (old && (old->st_uid != geteuid() || old->st_gid != getegid()) && fchown(fd, old->st_uid, old->st_gid) != 0) {
        // Only root may give a file away: the old file's owner is kept by writing in place instead.
        close(fd);
        unlink(temp.c_str());
        return Beside::OwnerNotKept;
    }
    const mode_t mode = old ? (old->st_mode & 07777) : (0666 & ~currentUmask());
    if (fchmod(fd, mode) != 0) return fail(errno);
    if (!writeAll(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()), 0, f)) return fail(f.error);
    if (fsync(fd) != 0) return fail(errno);
    if (close(fd) != 0) {
        f.error = errno;
        unlink(temp.c_str());
        return Beside::Failed;
    }
    if (rename(temp.c_str(), target.c_str()) != 0) {
        f.error = errno;
        unlink(temp.c_str());
        return Beside::Failed;
    }
    syncFolder(folder);
    return Beside::Done;
}

// The file overwritten where it is, its old bytes kept until the new ones are on disk.
bool writeInPlace(const std::string& target, const QByteArray& bytes, Failure& f) {
    const int fd = open(target.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        f.error = errno;
        return false;
    }
    struct stat st {};
    std::string kept;
    if (fstat(fd, &st) != 0 || !readAll(fd, static_cast<std::size_t>(st.st_size), kept, f)) {
        if (!f.error) f.error = errno;
        close(fd);
        return false;
    }
    // A copy in the temporary folder too, so the old text survives even if the program itself dies mid-write.
    const QString backupPath = QDir(QDir::tempPath()).filePath(".zerbin-kept-XXXXXX");
    std::string backup = nativePath(backupPath);
    const int bfd = mkostemp(backup.data(), O_CLOEXEC);
    bool backedUp = false;
    if (bfd >= 0) {
        Failure ignored;
        backedUp = fchmod(bfd, 0600) == 0 && writeAll(bfd, kept.data(), kept.size(), 0, ignored) && fsync(bfd) == 0;
        close(bfd);
        if (!backedUp) unlink(backup.c_str());
    }
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    bool ok = writeAll(fd, bytes.constData(), size, 0, f);
    if (ok && ftruncate(fd, static_cast<off_t>(size)) != 0) {
        f.error = errno;
        ok = false;
    }
    if (ok && fsync(fd) != 0) {
        f.error = errno;
        ok = false;
    }
    if (!ok) {
        // Put the old bytes back: they fitted before, and the blocks they used are still the file's.
        Failure again;
        const bool restored = writeAll(fd, kept.data(), kept.size(), 0, again) &&
                              ftruncate(fd, static_cast<off_t>(kept.size())) == 0 && fsync(fd) == 0;
        if (restored && backedUp) unlink(backup.c_str());
        close(fd);
        return false;
    }
    if (close(fd) != 0) {
        f.error = errno;
        return false;
    }
    if (backedUp) unlink(backup.c_str());
    return true;
}

}  // namespace

QString writeFailure(const QString& path, int errorNumber) {
    return QStringLiteral("The file \"%1\" could not be saved: %2.")
        .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(errorNumber)));
}

WriteResult writeFileSafely(const QString& path, const QByteArray& bytes) {
    auto failed = [&path](int error) { return WriteResult{false, writeFailure(path, error), error}; };
    if (path.isEmpty()) return failed(ENOENT);
    std::string target = nativePath(path);
    // A link stays a link: the file it points to is the one replaced.
    char resolved[PATH_MAX];
    struct stat link {};
    if (lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && realpath(target.c_str(), resolved))
        target = resolved;

    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return failed(errno);
    if (exists && S_ISDIR(old.st_mode)) return failed(EISDIR);
    // A file the user may not write is not replaced behind its permissions.
    if (exists && access(target.c_str(), W_OK) != 0) return failed(errno);

    Failure f;
    if (exists && !S_ISREG(old.st_mode)) {
        // A device or pipe takes the bytes as they come: nothing to rename, nothing to keep.
        const int fd = open(target.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) return failed(errno);
        const bool ok = writeAll(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()), -1, f);
        close(fd);
        return ok ? WriteResult{true, {}, 0} : failed(f.error);
    }
    {
        switch (writeBeside(target, exists ? &old : nullptr, bytes, f)) {
        case Beside::Done: return {true, {}, 0};
        case Beside::Failed: return failed(f.error);
        case Beside::FolderClosed:
            if (!exists) return failed(f.error);
            break;
        case Beside::OwnerNotKept: break;
        }
    }
    f = {};
    if (!writeInPlace(target, bytes, f)) return failed(f.error);
    return {true, {}, 0};
}

}  // namespace content
