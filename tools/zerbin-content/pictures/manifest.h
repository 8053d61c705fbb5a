#pragma once
// The picture manifest: every picture of the title's library with its size and frame layout.
//
// content/pictures.tsv holds one row per picture, tab-separated, under a header row:
//   name  screen  role  width  height  frame_width  frame_height  frames  note
// A plain picture has one frame of its own size; a frame strip holds `frames` equal frames side by side, so
// width = frames × frame_width and height = frame_height. Blank lines and lines starting with '#' are skipped.
// The builder draws every row, the checker verifies a built library against the same rows.

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace zc::pictures {

struct PictureSpec {
    QString name;    // "S001" … "S143"
    QString screen;  // the screen class that shows it ("TMainForm"), or "shared"
    QString role;    // what the picture is, in a few words
    int width = 0;   // of the whole picture (the whole strip for strips)
    int height = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    int frames = 1;
    QString note;  // where a size was chosen rather than given, and why

    bool isStrip() const { return frames > 1; }
    int number() const { return name.mid(1).toInt(); }
};

// A malformed manifest; the message names the file and line.
struct ManifestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Manifest {
public:
    // `origin` names the source in error messages. Throws ManifestError.
    static Manifest parse(const QByteArray& tsv, const QString& origin = QStringLiteral("pictures.tsv"));
    static Manifest load(const std::filesystem::path& file);
    // content/pictures.tsv of a content folder (BuildContext::sources).
    static Manifest fromSources(const std::filesystem::path& sources) { return load(sources / "pictures.tsv"); }

    const std::vector<PictureSpec>& pictures() const { return m_pictures; }
    // nullptr when the manifest has no such picture.
    const PictureSpec* find(const QString& name) const;

private:
    std::vector<PictureSpec> m_pictures;
};

// content/pictures.tsv as it was when this program was built (the checker's reference for any title).
const Manifest& builtInManifest();

}  // namespace zc::pictures
