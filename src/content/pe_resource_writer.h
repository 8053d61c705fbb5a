#pragma once
// PeResourceWriter: writes a resource-only Windows module (a PE32 DLL without code) holding named resources.
//
// The demo-title builder uses it to make the picture library: every picture is a resource of the named type
// "JPEG" with a name such as "S001". The module has one ".rsrc" section and a standard three-level resource
// directory (type, name, language), so Windows tools and PictureLibrary read it alike. Output is
// deterministic: no time stamps, entries sorted the way the resource compiler sorts them.

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <vector>

namespace content {

class PeResourceWriter {
  public:
    // Adds a resource of the named type `type`. Names are stored as given; a second resource with the same
    // type and name (compared without case, as Windows looks them up) throws std::invalid_argument, and so
    // does an empty name or one longer than 255 UTF-16 units.
    void add(const QString& type, const QString& name, const QByteArray& data);
    void addJpeg(const QString& name, const QByteArray& jpeg) { add(QStringLiteral("JPEG"), name, jpeg); }

    std::size_t count() const { return m_resources.size(); }

    // The whole module.
    QByteArray build() const;
    // build() written to a file; throws ContentError when the file cannot be written.
    void write(const std::filesystem::path& path) const;

  private:
    struct Resource {
        QString type;
        QString name;
        QByteArray data;
    };
    std::vector<Resource> m_resources;
};

} // namespace content
