#include "app/picture_install.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "content/regular_file.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// Room left free on the copy's disk beyond the copy itself.
constexpr std::uintmax_t kSpareBytes = 16u * 1024 * 1024;

std::int64_t nanoseconds(const timespec& t) { return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; }

}  // namespace

std::optional<std::uintmax_t> PictureInstall::diskFreeSpace(const fs::path& folder) {
    std::error_code ec;
    const fs::space_info space = fs::space(folder, ec);
    if (ec) return std::nullopt;
    return space.available;
}

PictureInstall::PictureInstall(fs::path titleLibrary, fs::path installedCopy, FreeSpace freeSpace)
    : m_library(std::move(titleLibrary)), m_copy(std::move(installedCopy)), m_freeSpace(std::move(freeSpace)) {
    // A copy an earlier run could not finish.
    std::error_code ec;
    fs::remove(m_copy.string() + ".part", ec);
}

std::optional<PictureInstall::FileState> PictureInstall::stateOf(const fs::path& file) {
    struct stat st {};
    if (content::regularFileProblem(file) || ::stat(file.c_str(), &st) != 0) return std::nullopt;
    return FileState{std::uint64_t(st.st_size), nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)};
}

QByteArray PictureInstall::hashOf(const fs::path& file) {
    QFile f;
    try {
        if (!f.open(content::openRegularFile(file), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return {};
    } catch (const std::exception&) {
        return {};
    }
    QCryptographicHash h(QCryptographicHash::Sha1);
    if (!h.addData(&f)) return {};
    return h.result().toHex();
}

fs::path PictureInstall::stampPath() const { return m_copy.string() + ".stamp"; }

// The stamp: the content hash, then size, modification and change time of the title's file and of the copy.
void PictureInstall::writeStamp(const QByteArray& hash) const {
    const auto library = stateOf(m_library), copy = stateOf(m_copy);
    if (!library || !copy) return;
    QSaveFile f(QString::fromStdString(stampPath().string()));
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(hash + '\n');
    for (const FileState& s : {*library, *copy})
        f.write(QByteArray::number(quint64(s.size)) + ' ' + QByteArray::number(qint64(s.modified)) + ' ' +
                QByteArray::number(qint64(s.changed)) + '\n');
    f.commit();
}

bool PictureInstall::trusted() const {
    const auto copy = stateOf(m_copy);
    if (!copy) return false;
    const auto library = stateOf(m_library);
    if (!library) return true;  // without the title's file the copy is all there is
    if (copy->size != library->size) return false;
    QFile f(QString::fromStdString(stampPath().string()));
    QByteArray hash;
    if (stateOf(stampPath()) && f.open(QIODevice::ReadOnly) && f.size() < 4096) {
        const QList<QByteArray> lines = f.readAll().split('\n');
        hash = lines.value(0);
        const auto parse = [&](int i) -> std::optional<FileState> {
            const QList<QByteArray> v = lines.value(i).split(' ');
            if (v.size() != 3) return std::nullopt;
            return FileState{v[0].toULongLong(), v[1].toLongLong(), v[2].toLongLong()};
        };
        // Neither file touched since both were found identical: nothing to read.
        if (parse(1) == library && parse(2) == copy) return true;
    }
    // Something changed (or there is no stamp): compare the contents themselves.
    const QByteArray libraryHash = hashOf(m_library);
    if (libraryHash.isEmpty() || hashOf(m_copy) != libraryHash) return false;
    writeStamp(libraryHash);
    return true;
}

bool PictureInstall::needed() const {
    if (!stateOf(m_library)) return false;
    return !trusted();
}

fs::path PictureInstall::source() const { return trusted() ? m_copy : m_library; }

bool PictureInstall::copy() const {
    std::error_code ec;
    const auto library = stateOf(m_library);
    if (!library) return false;
    fs::create_directories(m_copy.parent_path(), ec);
    // A copy that is not the title's file is of no use (and its room may be needed for the new one).
    fs::remove(stampPath(), ec);
    fs::remove(m_copy, ec);
    const std::optional<std::uintmax_t> room = m_freeSpace(m_copy.parent_path());
    if (room && *room < library->size + kSpareBytes) return false;  // no room: run from the title's file
    const fs::path temp = m_copy.string() + ".part";
    const auto fail = [&] {
        fs::remove(temp, ec);
        return false;
    };
    // Written beside and renamed once complete and checked, so no run ever loads half a library.
    if (!fs::copy_file(m_library, temp, fs::copy_options::overwrite_existing, ec)) return fail();
    const QByteArray hash = hashOf(m_library);
    if (hash.isEmpty() || hashOf(temp) != hash) return fail();
    fs::rename(temp, m_copy, ec);
    if (ec) return fail();
    writeStamp(hash);
    return true;
}

fs::path PictureInstall::defaultCopyPath() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return fs::path(base.toStdString()) / "zerbin" / "ZPic.dll";
}

}  // namespace app
