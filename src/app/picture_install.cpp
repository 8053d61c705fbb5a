#include "app/picture_install.h"

#include <QStandardPaths>

#include <system_error>

namespace app {

namespace fs = std::filesystem;

PictureInstall::PictureInstall(fs::path titleLibrary, fs::path installedCopy)
    : m_library(std::move(titleLibrary)), m_copy(std::move(installedCopy)) {}

bool PictureInstall::needed() const {
    std::error_code ec;
    if (!fs::exists(m_copy, ec)) return fs::exists(m_library, ec);
    if (!fs::exists(m_library, ec)) return false;
    const auto copySize = fs::file_size(m_copy, ec);
    if (ec) return true;
    const auto librarySize = fs::file_size(m_library, ec);
    if (ec) return false;
    if (copySize != librarySize) return true;
    const auto copyTime = fs::last_write_time(m_copy, ec);
    const auto libraryTime = fs::last_write_time(m_library, ec);
    return !ec && copyTime < libraryTime;
}

fs::path PictureInstall::source() const { return needed() || !fs::exists(m_copy) ? m_library : m_copy; }

void PictureInstall::copy() const {
    std::error_code ec;
    fs::create_directories(m_copy.parent_path(), ec);
    const fs::path temp = m_copy.string() + ".part";
    // Written beside and renamed, so an interrupted copy never leaves a half library to load next time.
    if (!fs::copy_file(m_library, temp, fs::copy_options::overwrite_existing, ec)) return;
    fs::rename(temp, m_copy, ec);
    if (ec) fs::remove(temp, ec);
}

fs::path PictureInstall::defaultCopyPath() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return fs::path(base.toStdString()) / "zerbin" / "ZPic.dll";
}

}  // namespace app
