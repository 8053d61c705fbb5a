// Movies from programs we did not write: ffmpeg's swf muxer (JPEG frames or FLV1 video, MP3 stream sound);
// and Debian's yaswfp, a second SWF reader, reading what our writer makes. Each skips when its tool is
// missing (scripts/install-deps installs both).

#include "movies.h"

#include "media/swf/renderer.h"
#include "media/swf/timeline_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

const QString kDir = QStringLiteral(SWF_TEST_DIR);

QString run(const QString& program, const QStringList& args, QByteArray* out = nullptr) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return program + " failed: " + QString::fromLocal8Bit(p.readAllStandardError()).right(400);
    if (out)
        *out = p.readAllStandardOutput();
    return {};
}

// Makes `name` with ffmpeg once per build tree: 2 s of its test picture at 10 fps with a 440 Hz tone.
QString ffmpegMovie(const QString& name, const QString& videoCodec) {
    QDir().mkpath(kDir);
    const QString path = kDir + "/" + name;
    if (QFileInfo::exists(path))
        return path;
    const QString error = run("ffmpeg", {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                         "testsrc=size=160x120:rate=10", "-f", "lavfi", "-i",
                                         "sine=frequency=440:sample_rate=22050", "-t", "2", "-c:v", videoCodec,
                                         "-c:a", "libmp3lame", "-ar", "22050", "-ac", "1", "-threads", "1",
                                         path + ".part.swf"}); // one thread: the same file on any machine
    if (!error.isEmpty())
        return {};
    QFile::rename(path + ".part.swf", path);
    return path;
}

swf::Document load(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return swf_test::parse(f.readAll());
}

// yaswfp's view of a movie: its header's frame count and the ShowFrame tags it found.
std::pair<int, int> yaswfpFrames(const QString& path, QString* error) {
    const QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
    QByteArray out;
    *error = run(python, {"-c", "import sys\nfrom yaswfp import swfparser\np = swfparser.parsefile(sys.argv[1])\n"
                                "print(p.header.FrameCount, sum(1 for t in p.tags if t.name == 'ShowFrame'))\n"
                                "bad = [t.name for t in p.tags if t.name.startswith('Unspecified') and 'tag=46' not in t.name "
                                "and 'tag=36' not in t.name and 'tag=45' not in t.name and 'tag=19' not in t.name]\n"
                                "print(len(bad), ' '.join(bad))\n", path},
                 &out);
    const QList<QByteArray> lines = out.split('\n');
    if (!error->isEmpty() || lines.size() < 2)
        return {-1, -1};
    const QList<QByteArray> counts = lines[0].split(' ');
    if (lines[1].split(' ')[0] != "0")
        *error = "yaswfp did not know tags: " + QString::fromUtf8(lines[1]);
    return {counts.value(0).toInt(), counts.value(1).toInt()};
}

// ffmpeg's swf muxer with JPEG frames (DefineBitsJPEG2 each frame) and with Sorenson H.263 video
// (DefineVideoStream and VideoFrame), both with MP3 stream sound.
class SwfFfmpeg : public testing::TestWithParam<const char*> {};

TEST_P(SwfFfmpeg, FramesSoundAndPicturesAsFfmpegHasThem) {
    const QString codec = GetParam();
    const QString path = ffmpegMovie("ffmpeg-" + codec + ".swf", codec);
    if (path.isEmpty())
        GTEST_SKIP() << "ffmpeg with the " << codec.toStdString() << " encoder and libmp3lame is needed";
    const swf::Document doc = load(path);
    QString error;
    const auto [header, shown] = yaswfpFrames(path, &error);
    if (error.isEmpty()) { // yaswfp, where it is there, counts the frames on its own
        EXPECT_EQ(doc.frameCount(), std::max(header, shown));
    }
    EXPECT_EQ(doc.frameCount(), 20);
    EXPECT_DOUBLE_EQ(doc.frameRate, 10);
    ASSERT_TRUE(doc.stream.has_value());
    EXPECT_EQ(doc.stream->format.format, 2);
    EXPECT_EQ(doc.stream->format.rate, 22050);
    EXPECT_TRUE(doc.skipped.empty()) << doc.skipped.begin()->first;
    // Frame 7 as we draw it against frame 7 as ffmpeg decodes it.
    QByteArray png;
    error = run("ffmpeg", {"-hide_banner", "-loglevel", "error", "-i", path, "-vf", "select=eq(n\\,7)",
                           "-frames:v", "1", "-f", "image2pipe", "-c:v", "png", "-"},
                &png);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QImage theirs = QImage::fromData(png).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(theirs.size(), QSize(160, 120));
    swf::TimelineState t(doc, doc.main);
    swf::FrameEvents events;
    t.restart(events);
    t.gotoFrame(7, events);
    QImage ours(160, 120, QImage::Format_RGB32);
    swf::Renderer renderer(doc);
    renderer.render(ours, t);
    long long difference = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) {
            const QRgb a = ours.pixel(x, y), b = theirs.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    // Decoders differ in their last bits only (the neighbouring frames differ by more than 1 a channel).
    EXPECT_LT(difference / (160.0 * 120 * 3), 0.3);
    // Back to an earlier frame and forward again (a video decodes again from its start).
    t.gotoFrame(2, events);
    renderer.render(ours, t);
    t.gotoFrame(7, events);
    renderer.render(ours, t);
    long long again = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) {
            const QRgb a = ours.pixel(x, y), b = theirs.pixel(x, y);
            again += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    EXPECT_EQ(again, difference);
}

INSTANTIATE_TEST_SUITE_P(Codecs, SwfFfmpeg, testing::Values("mjpeg", "flv"));

TEST(SwfForeign, YaswfpReadsOurWriterOutput) {
    QDir().mkpath(kDir);
    const QString path = kDir + "/ours.swf";
    {
        zc::swf::SwfWriter w(QSize(200, 100), 24);
        QFont font(QStringLiteral("DejaVu Sans"));
        const auto fontId = w.defineFont(font, QStringLiteral("abc"));
        const auto text = w.defineText(fontId, font, QStringLiteral("abc"), QStringLiteral("cab"), QPointF(5, 50), 30, Qt::black);
        QPainterPath star;
        star.addEllipse(0, 0, 30, 30);
        const auto shape = w.defineShape({zc::swf::Layer{star,
                                                         zc::swf::Fill{zc::swf::Fill::Kind::Linear, Qt::black, {0, 0}, {30, 0}, {{0, Qt::red}, {1, Qt::blue}}, 0, {}, true},
                                                         zc::swf::Line{2, Qt::black}}});
        zc::swf::Timeline sprite;
        sprite.place(1, shape);
        sprite.showFrame();
        const auto spriteId = w.defineSprite(sprite);
        for (int f = 0; f < 12; ++f) {
            if (f == 0) {
                w.place(1, text);
                w.place(2, spriteId);
            } else {
                w.move(2, {QTransform::fromTranslate(f * 5, 0), {}, {}, {}});
            }
            if (f == 11)
                w.stop();
            w.showFrame();
        }
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(w.finish(true));
    }
    if (QStandardPaths::findExecutable("python3", {"/usr/bin"}).isEmpty())
        GTEST_SKIP() << "python3 is needed";
    QString error;
    const auto [header, shown] = yaswfpFrames(path, &error);
    if (error.contains("No module named"))
        GTEST_SKIP() << "python3-yaswfp is needed";
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(header, 12);
    EXPECT_EQ(shown, 12);
    EXPECT_EQ(load(path).frameCount(), 12);
}

} // namespace
