// The sounds of a movie: ADPCM decoded as ffmpeg's own decoder does, the stream's clock between frames and
// seconds.

#include "media/swf/sound_track.h"
#include "media/swf/timeline_state.h"
#include "movies.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

const QString kDir = QStringLiteral(SWF_TEST_DIR);

// True only if ffmpeg ends by itself within 60 seconds with exit code 0; a program that cannot be
// started also gives false, which lets the tests skip. The -y overwrites what an earlier run left
// in the directory instead of asking.
bool ffmpeg(const QStringList& args) {
    QProcess p;
    p.start("ffmpeg", QStringList{"-hide_banner", "-loglevel", "error", "-y"} + args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The audio packets of an FLV file: each tag of type 8, its data after the one byte of sound format.
std::vector<std::string> flvAudioPackets(const QByteArray& flv) {
    std::vector<std::string> packets;
    // Plain char may be signed, and a byte of 0x80 or more would then spoil the sums below with
    // its sign bits.
    auto u = [&flv](qsizetype i) { return static_cast<unsigned char>(flv[i]); };
    qsizetype at = 9 + 4; // header, then the first "previous tag size"
    while (at + 11 <= flv.size()) {
        const int type = u(at);
        const qsizetype size = (u(at + 1) << 16) | (u(at + 2) << 8) | u(at + 3);
        // A tag cut short by the end of the data ends the walk, so no packet reaches past the
        // buffer.
        if (at + 11 + size > flv.size())
            break;
        // The 11 bytes of tag header and the format byte make the 12 skipped here; a tag holding
        // the format byte alone has no sound and is left out.
        if (type == 8 && size > 1)
            packets.emplace_back(flv.constData() + at + 12, static_cast<std::size_t>(size - 1));
        // The 4 is the "previous tag size" that follows each tag's data.
        at += 11 + size + 4;
    }
    return packets;
}

TEST(SwfSound, AdpcmDecodesAsFfmpegDecodesIt) {
    QDir().mkpath(kDir);
    const QString flv = kDir + "/adpcm.flv", raw = kDir + "/adpcm.raw";
    // The second run decodes the very file the first one encoded, so both decoders start from the
    // same packets and the encoder's losses do not matter.
    if (!ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050", "-t", "1", "-ac", "1", "-c:a", "adpcm_swf",
                 "-f", "flv", flv}) ||
        !ffmpeg({"-i", flv, "-f", "s16le", "-ac", "1", raw}))
        GTEST_SKIP() << "ffmpeg with the adpcm_swf encoder is needed";
    QFile f(flv), r(raw);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly) && r.open(QIODevice::ReadOnly));
    const QByteArray theirs = r.readAll();
    std::vector<std::int16_t> ours;
    for (const std::string& packet : flvAudioPackets(f.readAll())) {
        const std::vector<std::int16_t> d = swf::decodeAdpcm(packet, false);
        ours.insert(ours.end(), d.begin(), d.end());
    }
    // Two bytes make a sample. This has to stop the test on a mismatch, since the loop indexes
    // their bytes by our sample count.
    ASSERT_EQ(ours.size() * 2, static_cast<std::size_t>(theirs.size()));
    for (std::size_t i = 0; i < ours.size(); ++i) {
        // Low byte first, whatever the host's byte order: 0xFE 0xFF becomes 0xFFFE, which is -2.
        const auto t = static_cast<std::int16_t>(static_cast<unsigned char>(theirs[static_cast<qsizetype>(2 * i)]) |
                                                 (static_cast<unsigned char>(theirs[static_cast<qsizetype>(2 * i + 1)]) << 8));
        ASSERT_EQ(ours[i], t) << "sample " << i;
    }
}

// An event sound defined and started on frame 1: read back whole, started when that frame is entered.
TEST(SwfSound, EventSoundsAreReadAndStartedByTheirFrame) {
    QDir().mkpath(kDir);
    const QString mp3 = kDir + "/bell.mp3";
    if (!ffmpeg({"-f", "lavfi", "-i", "sine=frequency=660:sample_rate=22050", "-t", "0.5", "-ac", "1", "-c:a",
                 "libmp3lame", mp3}))
        GTEST_SKIP() << "ffmpeg with libmp3lame is needed";
    QFile f(mp3);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    zc::swf::SwfWriter w(QSize(20, 20), 12);
    const auto bell = w.defineSoundMp3(bytes);
    // Closing frame 0 here, with no sound started, puts the start on frame 1.
    w.showFrame();
    w.startSound(bell);
    w.showFrame();
    w.showFrame();
    const swf::Document doc = swf_test::parse(w.finish(true));
    ASSERT_EQ(doc.sounds.count(bell), 1u);
    const swf::Sound& sound = doc.sounds.at(bell);
    EXPECT_EQ(sound.format, 2);
    EXPECT_EQ(sound.rate, 22050);
    EXPECT_FALSE(sound.stereo);
    const zc::swf::Mp3Stream frames = zc::swf::splitMp3(bytes);
    // At 22050 Hz an MP3 frame holds 576 samples, half of what it holds at 44100 Hz.
    EXPECT_EQ(sound.sampleCount, frames.frames.size() * 576u);
    const swf::SoundFile file = swf::soundFile(sound);
    EXPECT_EQ(file.extension, "mp3");
    EXPECT_EQ(zc::swf::splitMp3(QByteArray::fromStdString(file.bytes)).frames.size(), frames.frames.size());
    swf::TimelineState t(doc, doc.main);
    swf::FrameEvents events;
    t.restart(events);
    EXPECT_TRUE(events.sounds.empty());
    t.advance(events);
    ASSERT_EQ(events.sounds.size(), 1u);
    EXPECT_EQ(events.sounds[0].sound, bell);
    // Emptied so that the last check sees only what entering frame 2 reports.
    events = {};
    t.advance(events);
    EXPECT_TRUE(events.sounds.empty());
}

TEST(SwfSound, StreamClockMapsFramesAndSeconds) {
    swf::StreamSound stream;
    stream.format.format = 2;
    stream.format.rate = 22050;
    // Blocks on frames 2, 3 and 5 (frame 4 has none), 1152 samples each.
    for (int frame : {2, 3, 5})
        stream.blocks.push_back({frame, 1152, std::string(10, '\0')});
    // The blocks start at samples 0, 1152 and 2304, so a block lasts 1152 / 22050, about 0.052
    // seconds, and the sound ends near 0.157.
    const swf::StreamClock clock(stream);
    EXPECT_EQ(clock.firstFrame(), 2);
    EXPECT_EQ(clock.lastFrame(), 5);
    EXPECT_EQ(clock.frameAt(0), 2);
    // The added microsecond steps clear of the boundary, where rounding could pick either block.
    EXPECT_EQ(clock.frameAt(1152.0 / 22050 + 1e-6), 3);
    EXPECT_EQ(clock.frameAt(2 * 1152.0 / 22050 + 1e-6), 5);
    EXPECT_EQ(clock.frameAt(1), -1); // past the stream's end
    EXPECT_DOUBLE_EQ(clock.secondsAt(3), 1152.0 / 22050);
    EXPECT_DOUBLE_EQ(clock.secondsAt(4), 2 * 1152.0 / 22050); // no block: the next one's start
}

TEST(SwfSound, PcmBecomesWav) {
    swf::Sound s;
    s.format = 3;
    s.rate = 11025;
    s.sixteenBit = true;
    // The length is given because the second byte is zero and would end a C string. As
    // little-endian samples these are 1 and 32767.
    s.data = std::string("\x01\x00\xff\x7f", 4);
    const swf::SoundFile f = swf::soundFile(s);
    EXPECT_EQ(f.extension, "wav");
    // A plain WAV header takes 44 bytes: 12 for RIFF, 24 for the format chunk and 8 to open the
    // data chunk.
    ASSERT_EQ(f.bytes.size(), 44u + 4u);
    EXPECT_EQ(f.bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(f.bytes.substr(44), s.data);
    s.format = 6; // Nellymoser: not played
    EXPECT_TRUE(swf::soundFile(s).bytes.empty());
}

} // namespace
