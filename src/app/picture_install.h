#pragma once
// The installed copy of the picture library: Data/496.dat is copied on the first run to the title's data folder
// (XDG data home: ~/.local/share/zerbin/ZPic.dll) and later runs load the copy. A copy that no longer matches
// the title's own file (another size, or older than it: the title was rebuilt or replaced) is made again, so a
// stale copy never shows old pictures.

#include <filesystem>

namespace app {

class PictureInstall {
public:
    PictureInstall(std::filesystem::path titleLibrary, std::filesystem::path installedCopy);

    // The file to load the library from now: the copy when it is good, else the title's file.
    std::filesystem::path source() const;
    // Whether the copy has to be made (the first run, or a stale copy).
    bool needed() const;
    // Copies the title's file to the installed place; failures are ignored (the title's file stays in use).
    void copy() const;

    static std::filesystem::path defaultCopyPath();

private:
    std::filesystem::path m_library;
    std::filesystem::path m_copy;
};

}  // namespace app
