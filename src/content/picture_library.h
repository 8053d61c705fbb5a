#pragma once
// PictureLibrary: the title's pictures, read from a resource-only Windows module (PE file).
//
// Every picture is a resource of the named type "JPEG" whose name is "S" + three digits; its data is a JPEG
// file. A module file is mapped (its pages are read as pictures are used) and its resource directory (type,
// name, language) walked once when it is opened; any language of a resource serves. Names are matched without case, as Windows does. Opening checks
// the headers, every offset against the file and the directory tree against loops, so a damaged module is a
// ContentError, never a crash.

#include <QByteArray>
#include <QFile>
#include <QImage>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace content {

class PictureLibrary {
  public:
    static PictureLibrary fromFile(const std::filesystem::path& path);
    // `origin` names the data in error messages.
    static PictureLibrary fromBytes(const QByteArray& module, const std::string& origin = "picture library");

    bool contains(std::string_view name) const;
    // The JPEG data of a picture; ContentError when the library has no such picture.
    QByteArray bytes(std::string_view name) const;
    // The picture decoded (jpeg_decoder.h); ContentError for a missing name or bad JPEG data.
    QImage picture(std::string_view name) const;
    // The picture names in upper case, sorted.
    std::vector<std::string> names() const;
    const std::string& origin() const { return m_origin; }

  private:
    struct Span {
        qsizetype offset = 0;
        qsizetype size = 0;
    };
    PictureLibrary(QByteArray module, std::string origin, std::map<std::string, Span> pictures);

    QByteArray m_module;               // for a mapped file, a view on the mapping
    std::shared_ptr<QFile> m_mapping;  // keeps the mapping of a module read from a file (shared by copies)
    std::string m_origin;
    std::map<std::string, Span> m_pictures; // by upper-case name
};

} // namespace content
