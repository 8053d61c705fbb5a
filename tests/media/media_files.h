#pragma once
// Short media files made for the tests with ffmpeg, once per build tree (in its tests/media/files-N):
// a 1.5 s MP3 tone, a 2 s MPEG-1 video at 24 frames per second with sound, and a .dat of garbage bytes.

#include <QString>
#include <QStringList>

namespace media_test {

struct MediaFiles {
    QString tone;    // tone.dat: MP3, 1.5 s
    QString video;   // video.dat: MPEG-1 program stream, 2 s, 24 fps, MP2 sound
    QString garbage; // garbage.dat: bytes no decoder takes
    QString missing; // a path in the same directory that does not exist
    QString error;   // why the files could not be made; empty when they were
};

// Made on first use when not there yet.
const MediaFiles& mediaFiles();

// Makes `output` with ffmpeg from `arguments` (inputs and codec options, the format given: the names say
// nothing of it) unless it is there already; returns why not, empty when it worked. Side-by-side test
// processes never see a half-written file.
QString runFfmpeg(QStringList arguments, const QString& output);

} // namespace media_test
