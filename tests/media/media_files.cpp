#include "media_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <filesystem>

namespace media_test {

namespace {

// Writes the file under a name of this process and renames it into place, so test processes running side by
// side never read a half-written file.
QString publish(const QString& temporary, const QString& final) {
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(temporary).toStdString(),
                            QFile::encodeName(final).toStdString(), error);
    return error ? QStringLiteral("cannot rename %1: %2")
                       .arg(temporary, QString::fromStdString(error.message()))
                 : QString();
}

QString temporaryName(const QString& final) {
    return final + QStringLiteral(".part%1").arg(QCoreApplication::applicationPid());
}

} // namespace

QString runFfmpeg(QStringList arguments, const QString& output) {
    if (QFileInfo::exists(output))
        return {};
    const QString temporary = temporaryName(output);
    // The name says nothing of the format (content files are .dat), so it is given. One encoder thread: with
    // more, the encoders' and the muxer's output depends on the machine's core count (a 2 s video came out 46
    // or 48 frames long).
    arguments << "-threads" << "1" << temporary;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{"-nostdin", "-v", "error", "-y"} + arguments);
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitStatus() != QProcess::NormalExit ||
        ffmpeg.exitCode() != 0)
        return QStringLiteral("ffmpeg %1 failed: %2 %3")
            .arg(arguments.join(' '), ffmpeg.errorString(),
                 QString::fromLocal8Bit(ffmpeg.readAllStandardError()));
    return publish(temporary, output);
}

namespace {

MediaFiles make() {
    // Made once per build tree and kept: every test runs in its own process.
    const QDir dir(QStringLiteral(MEDIA_TEST_FILES_DIR));
    MediaFiles files;
    if (!QDir().mkpath(dir.path())) {
        files.error = QStringLiteral("cannot make ") + dir.path();
        return files;
    }
    files.tone = dir.filePath("tone.dat");
    files.video = dir.filePath("video.dat");
    files.garbage = dir.filePath("garbage.dat");
    files.missing = dir.filePath("missing.dat");

    // Content files are numbered .dat files: the format must come from the content, not the name.
    files.error = runFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=1.5:sample_rate=44100", "-c:a",
                             "libmp3lame", "-b:a", "64k", "-f", "mp3"},
                            files.tone);
    if (files.error.isEmpty())
        files.error = runFfmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=24:duration=2", "-f",
                                 "lavfi", "-i", "sine=frequency=330:duration=2:sample_rate=44100", "-c:v",
                                 "mpeg1video", "-q:v", "4", "-c:a", "mp2", "-b:a", "64k", "-f", "mpeg"},
                                files.video);
    if (files.error.isEmpty() && !QFileInfo::exists(files.garbage)) {
        QFile garbage(temporaryName(files.garbage));
        QByteArray bytes;
        quint32 x = 2463534242u; // xorshift: the same bytes on every run
        for (int i = 0; i < 64 * 1024; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            bytes.append(static_cast<char>(x & 0xff));
        }
        if (!garbage.open(QIODevice::WriteOnly) || garbage.write(bytes) != bytes.size())
            files.error = QStringLiteral("cannot write ") + garbage.fileName();
        garbage.close();
        if (files.error.isEmpty())
            files.error = publish(garbage.fileName(), files.garbage);
    }
    return files;
}

} // namespace

const MediaFiles& mediaFiles() {
    static const MediaFiles files = make();
    return files;
}

} // namespace media_test
