#pragma once
// The installed copy of the picture library: Data/496.dat is copied on the first run to the title's data folder
// (XDG data home: ~/.local/share/zerbin/ZPic.dll) and later runs load the copy.
//
// The copy is trusted only while it holds the same bytes as the title's own file. Beside it a stamp records
// the content hash of the bytes copied and the size, change and modification times of both files when they
// were last found identical; while the times match the stamp no byte is read, and when they do not, both files
// are hashed and compared again. A damaged copy, a copy of another title's library (even of the same size) or
// a copy without its stamp is never loaded: the title's own file is, and the copy is made again. A copy is
// written beside its place and renamed only once it is complete and its hash checked; one that cannot be
// completed (a full disk) is removed, and one that does not fit in the free space is not begun. Without a
// copy the title runs from Data/496.dat.

#include <QByteArray>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace app {

class PictureInstall {
public:
    // The bytes free for new files in a folder, when known.
    using FreeSpace = std::function<std::optional<std::uintmax_t>(const std::filesystem::path& folder)>;
    static std::optional<std::uintmax_t> diskFreeSpace(const std::filesystem::path& folder);

    PictureInstall(std::filesystem::path titleLibrary, std::filesystem::path installedCopy,
                   FreeSpace freeSpace = diskFreeSpace);

    // The file to load the library from now: the copy when it is trusted, else the title's file.
    std::filesystem::path source() const;
    // Whether the copy has to be made (the first run, or a copy that is not the title's file).
    bool needed() const;
    // Copies the title's file to the installed place; a failure leaves no copy behind (the title's file stays
    // in use). Returns whether a trusted copy is in place.
    bool copy() const;

    static std::filesystem::path defaultCopyPath();

private:
    // Size and times of a file, to tell cheaply whether it may have changed.
    struct FileState {
        std::uint64_t size = 0;
        std::int64_t modified = 0;  // ns
        std::int64_t changed = 0;   // ns (status change: also moves on a rename or a copy in place)
        bool operator==(const FileState&) const = default;
    };
    static std::optional<FileState> stateOf(const std::filesystem::path& file);
    static QByteArray hashOf(const std::filesystem::path& file);
    bool trusted() const;
    void writeStamp(const QByteArray& hash) const;
    std::filesystem::path stampPath() const;

    std::filesystem::path m_library;
    std::filesystem::path m_copy;
    FreeSpace m_freeSpace;
};

}  // namespace app
