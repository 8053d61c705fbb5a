// The length of MPEG files read from their headers, against the lengths the files were encoded with.

#include "media/mpeg_probe.h"
#include "media_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using media::probeMpeg;
using media_test::mediaFiles;

// A copy of a test file in dir with bytes put before and after it; empty when it cannot be written.
QString wrappedCopy(const QTemporaryDir& dir, const QString& source, const QByteArray& before, const QByteArray& after) {
    QFile in(source), out(dir.filePath("wrapped.dat"));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) || out.write(before + in.readAll() + after) < 0)
        return {};
    return out.fileName();
}

TEST(MpegProbe, ReadsTheLengthOfSoundAndOfProgramStreams) {
    ASSERT_TRUE(mediaFiles().error.isEmpty()) << mediaFiles().error.toStdString();
    // MP3 with an Info header: its frames less the encoder's delay and padding, the 1.5 s it was made of.
    const auto tone = probeMpeg(mediaFiles().tone);
    ASSERT_TRUE(tone);
    EXPECT_NEAR(tone->seconds, 1.5, 0.001);
    EXPECT_FALSE(tone->hasVideo);
    // A program stream of 2 s at 24 frames per second.
    const auto video = probeMpeg(mediaFiles().video);
    ASSERT_TRUE(video);
    EXPECT_NEAR(video->seconds, 2.0, 0.03);
    EXPECT_TRUE(video->hasVideo);
    EXPECT_DOUBLE_EQ(video->fps, 24.0);
}

TEST(MpegProbe, SkipsAnId3TagAndRefusesOtherFiles) {
    ASSERT_TRUE(mediaFiles().error.isEmpty()) << mediaFiles().error.toStdString();
    QTemporaryDir dir;
    // ID3v2.3, 300 bytes of frames (sync-safe size), then the sound.
    QByteArray tag("ID3\x03\x00\x00\x00\x00\x02\x2c", 10);
    tag.append(300, '\0');
    const QString tagged = wrappedCopy(dir, mediaFiles().tone, tag, {});
    ASSERT_FALSE(tagged.isEmpty());
    const auto probed = probeMpeg(tagged);
    ASSERT_TRUE(probed);
    EXPECT_NEAR(probed->seconds, 1.5, 0.001);

    EXPECT_FALSE(probeMpeg(mediaFiles().garbage));
    EXPECT_FALSE(probeMpeg(mediaFiles().missing));
}

// A program stream followed by damaged bytes (a copy cut or padded by something else): its length is still read
// from its packets' times, searched back past the damage, and it stays a video; the sound packets it carries do
// not make it a sound file of another length.
TEST(MpegProbe, ReadsAProgramStreamWithDamagedBytesAfterItsEnd) {
    ASSERT_TRUE(mediaFiles().error.isEmpty()) << mediaFiles().error.toStdString();
    QTemporaryDir dir;
    const QString damaged = wrappedCopy(dir, mediaFiles().video, {}, QByteArray(1536 * 1024, 'U'));
    ASSERT_FALSE(damaged.isEmpty());
    const auto probed = probeMpeg(damaged);
    ASSERT_TRUE(probed);
    EXPECT_TRUE(probed->hasVideo);
    EXPECT_NEAR(probed->seconds, 2.0, 0.03);
    EXPECT_DOUBLE_EQ(probed->fps, 24.0);
}

} // namespace
