/*
 * Reads the tab-separated list of pictures into checked PictureSpec records. load reads the file
 * and hands its bytes to parse, which takes the lines in order: the header row first, then one
 * picture a row. The first bad line stops the parse with a ManifestError giving origin and line
 * number, so a returned manifest has passed the checks as a whole. find then looks a picture up by
 * name.
 */
#include "pictures/manifest.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QSet>

namespace zc::pictures {

namespace {

constexpr int kColumns = 9;
const char* const kHeader[kColumns] = {"name",        "screen",       "role",   "width", "height",
                                       "frame_width", "frame_height", "frames", "note"};

[[noreturn]] void fail(const QString& origin, int line, const QString& message) {
    throw ManifestError((origin + QStringLiteral(":%1: ").arg(line) + message).toStdString());
}

// Spaces around the number are allowed; an empty field, "0", "-3" and "1.5" all fail.
int positive(const QString& field, const char* column, const QString& origin, int line) {
    bool ok = false;
    const int value = field.trimmed().toInt(&ok);
    if (!ok || value <= 0) fail(origin, line, QStringLiteral("%1 must be a positive number, not \"%2\"").arg(column, field));
    return value;
}

}  // namespace

Manifest Manifest::parse(const QByteArray& tsv, const QString& origin) {
    static const QRegularExpression kName(QStringLiteral("^S[0-9]{3}$"));
    Manifest manifest;
    QSet<QString> seen;
    bool headerSeen = false;
    const QList<QByteArray> lines = tsv.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        // Counted from 1 over all lines, skipped ones included, so that messages match what an
        // editor shows.
        const int lineNo = i + 1;
        QString line = QString::fromUtf8(lines[i]);
        // Files with Windows line ends leave a '\r' after the split at '\n'.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        if (!headerSeen) {
            // The size test comes first in the condition, so f[c] is never read from a row that is
            // too short.
            for (int c = 0; c < kColumns; ++c)
                if (f.size() != kColumns || f[c].trimmed() != QLatin1String(kHeader[c]))
                    fail(origin, lineNo, QStringLiteral("the header row must be: name screen role width height "
                                                        "frame_width frame_height frames note"));
            headerSeen = true;
            continue;
        }
        // An empty note still needs its tab, or the row has 8 fields and is refused.
        if (f.size() != kColumns) fail(origin, lineNo, QStringLiteral("%1 fields, expected %2").arg(f.size()).arg(kColumns));
        PictureSpec p;
        p.name = f[0].trimmed();
        if (!kName.match(p.name).hasMatch()) fail(origin, lineNo, QStringLiteral("bad picture name \"%1\"").arg(p.name));
        if (seen.contains(p.name)) fail(origin, lineNo, QStringLiteral("%1 is listed twice").arg(p.name));
        seen.insert(p.name);
        p.screen = f[1].trimmed();
        p.role = f[2].trimmed();
        if (p.role.isEmpty()) fail(origin, lineNo, QStringLiteral("%1 has no role").arg(p.name));
        p.width = positive(f[3], "width", origin, lineNo);
        p.height = positive(f[4], "height", origin, lineNo);
        p.frameWidth = positive(f[5], "frame_width", origin, lineNo);
        p.frameHeight = positive(f[6], "frame_height", origin, lineNo);
        p.frames = positive(f[7], "frames", origin, lineNo);
        p.note = f[8].trimmed();
        // Frames lie side by side in a single row: 4 frames of 96 x 80 need a picture of exactly
        // 384 x 80.
        if (p.width != p.frames * p.frameWidth || p.height != p.frameHeight)
            fail(origin, lineNo,
                 QStringLiteral("%1 is %2x%3 but %4 frames of %5x%6 make %7x%6")
                     .arg(p.name).arg(p.width).arg(p.height).arg(p.frames).arg(p.frameWidth).arg(p.frameHeight)
                     .arg(p.frames * p.frameWidth));
        // JPEG cannot hold a side longer than this.
        if (p.width > 65500 || p.height > 65500) fail(origin, lineNo, QStringLiteral("%1 is too large for JPEG").arg(p.name));
        manifest.m_pictures.push_back(std::move(p));
    }
    // Also reached when the file holds nothing but comments and blank lines. A header without rows
    // passes and gives a manifest with no pictures.
    if (!headerSeen) fail(origin, 1, QStringLiteral("empty manifest"));
    return manifest;
}

Manifest Manifest::load(const std::filesystem::path& file) {
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::ReadOnly)) throw ManifestError("cannot read the picture manifest " + file.string());
    // The path serves as the origin, so errors read like "path:12: message".
    return parse(f.readAll(), QString::fromStdString(file.string()));
}

// Searches in file order; names are unique after parse, so there is at most one match. The pointer
// leads into this manifest's own list and must not outlive it; an unknown name gives null.
const PictureSpec* Manifest::find(const QString& name) const {
    for (const PictureSpec& p : m_pictures)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace zc::pictures
