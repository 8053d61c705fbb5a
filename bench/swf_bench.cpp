// The SWF player's cost: a movie played through at its frame rate (each frame's display-list changes and
// its picture drawn at the pane's size into one picture kept from frame to frame, as the player keeps it), as
// CPU time against the movie's own duration. Movies: two 400 × 300 movies of ffmpeg's (JPEG frames; Sorenson
// H.263 video), a 400 × 300 vector movie of our writer's, the demo title's thirteen animated sayings
// (105 × 73) and a persons-quiz clip (210 × 200). The argument is the display scale × 10: the pane's picture
// is drawn at its size in device pixels, as the player draws it.
// SWF_BENCH_DUMP=DIR saves each movie's middle frame there, to look at.

#include "media/swf/document.h"
#include "media/swf/renderer.h"
#include "media/swf/timeline_state.h"
#include "swf/swf_writer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <memory>

namespace {

const QString kTitle = QStringLiteral(ZERBIN_DEMO_TITLE);

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

swf::Document parse(const QByteArray& bytes) {
    return swf::parseDocument(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// 400 × 300 at 24 fps, 10 s: a gradient sky, a sun with rays turning, three hills, a walking-in banner of
// text as shapes, a bird sprite flapping: the kind of movie the story pane holds.
QByteArray vectorMovie() {
    zc::swf::SwfWriter w(QSize(400, 300), 24);
    QPainterPath sky;
    sky.addRect(0, 0, 400, 300);
    const auto skyId = w.defineShape({zc::swf::Layer{sky, zc::swf::Fill{zc::swf::Fill::Kind::Linear, Qt::black, {200, 0}, {200, 300}, {{0, QColor(20, 40, 90)}, {1, QColor(240, 180, 120)}}, 0, {}, true}, std::nullopt}});
    QPainterPath sun;
    sun.addEllipse(QPointF(0, 0), 40, 40);
    for (int k = 0; k < 12; ++k) {
        QPainterPath ray;
        ray.addRect(45, -3, 30, 6);
        sun.addPath(QTransform().rotate(k * 30).map(ray));
    }
    const auto sunId = w.defineShape({zc::swf::Layer{sun, zc::swf::Fill{zc::swf::Fill::Kind::Radial, Qt::black, {0, 0}, {75, 0}, {{0, QColor(255, 240, 160)}, {1, QColor(255, 150, 40)}}, 0, {}, true}, zc::swf::Line{1.5, QColor(200, 100, 20)}}});
    std::vector<zc::swf::Layer> hills;
    for (int k = 0; k < 3; ++k) {
        QPainterPath hill;
        hill.moveTo(-50 + k * 120, 300);
        hill.cubicTo(50 + k * 120, 150 + k * 20, 150 + k * 120, 160, 250 + k * 120, 300);
        hill.closeSubpath();
        hills.push_back({hill, zc::swf::Fill{zc::swf::Fill::Kind::Solid, QColor(40 + 30 * k, 110 + 20 * k, 60), {}, {}, {}, 0, {}, true}, std::nullopt});
    }
    const auto hillsId = w.defineShape(hills);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(28);
    const auto titleId = w.defineTextShape(QStringLiteral("The Story of the Oasis"), font, QPointF(0, 0), Qt::white);
    zc::swf::Timeline bird;
    for (int f = 0; f < 8; ++f) {
        QPainterPath wings;
        const double lift = 10 * std::sin(f * 3.14159 / 4);
        wings.moveTo(-20, -lift);
        wings.quadTo(-10, -5, 0, 0);
        wings.quadTo(10, -5, 20, -lift);
        wings.quadTo(10, 2, 0, 4);
        wings.quadTo(-10, 2, -20, -lift);
        const auto id = w.defineShape(wings, QColor(30, 30, 30));
        if (f > 0)
            bird.remove(1);
        bird.place(1, id);
        bird.showFrame();
    }
    const auto birdId = w.defineSprite(bird);
    w.place(1, skyId);
    w.place(2, sunId, {QTransform::fromTranslate(300, 80), {}, {}, {}});
    w.place(3, hillsId);
    w.place(4, titleId, {QTransform::fromTranslate(-320, 40), {}, {}, {}});
    w.place(5, birdId, {QTransform::fromTranslate(0, 120), {}, {}, {}});
    for (int n = 0; n < 240; ++n) {
        w.move(2, {QTransform().rotate(n * 1.5) * QTransform::fromTranslate(300, 80), {}, {}, {}});
        w.move(4, {QTransform::fromTranslate(std::min(40.0, -320 + n * 6.0), 40), {}, {}, {}});
        w.move(5, {QTransform::fromTranslate(std::fmod(n * 3.0, 440) - 20, 120 + 10 * std::sin(n * 0.1)), {}, {}, {}});
        w.showFrame();
    }
    return w.finish(true);
}

QByteArray ffmpegMovie(const QString& codec) {
    const QString path = QDir::tempPath() + "/zerbin-swf-bench-400x300-" + codec + ".swf";
    if (!QFile::exists(path)) {
        QProcess p;
        p.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                           "testsrc2=size=400x300:rate=24", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050",
                           "-t", "10", "-c:v", codec, "-q:v", "5", "-c:a", "libmp3lame", "-ar", "22050", "-ac", "1", path});
        if (!p.waitForFinished(120000) || p.exitCode() != 0)
            return {};
    }
    return readFile(path);
}

// Plays `doc` through once, drawing every frame at `size`; returns the movie's duration in seconds.
double playThrough(const swf::Document& doc, QSize size, const QString& dump) {
    swf::TimelineState t(doc, doc.main);
    swf::Renderer renderer(doc);
    QImage image(size, QImage::Format_RGB32); // as the player draws: the stage is opaque
    swf::FrameEvents events;
    t.restart(events);
    for (int f = 0; f < doc.frameCount(); ++f) {
        if (f > 0) {
            events = {};
            t.tickSprites(events);
            t.advance(events);
        }
        if (events.changed || f == 0 || t.animatesSprites())
            renderer.render(image, t);
        if (f == doc.frameCount() / 2 && !dump.isEmpty())
            image.save(dump);
        benchmark::DoNotOptimize(image.constBits());
    }
    return doc.frameCount() / (doc.frameRate > 0 ? doc.frameRate : 12);
}

void playMovies(benchmark::State& state, const std::vector<QByteArray>& files, QSize logical, const char* name) {
    const double scale = static_cast<double>(state.range(0)) / 10;
    const QSize size(static_cast<int>(std::lround(logical.width() * scale)),
                     static_cast<int>(std::lround(logical.height() * scale)));
    if (files.empty() || files.front().isEmpty()) {
        state.SkipWithError("movie missing (demo title or ffmpeg)");
        return;
    }
    std::vector<swf::Document> docs;
    for (const QByteArray& f : files)
        docs.push_back(parse(f));
    const QString dumpDir = qEnvironmentVariable("SWF_BENCH_DUMP");
    double seconds = 0;
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        seconds = 0;
        for (std::size_t i = 0; i < docs.size(); ++i)
            seconds += playThrough(docs[i], size, dumpDir.isEmpty() ? QString() : dumpDir + QString("/%1-%2-%3.png").arg(name).arg(state.range(0)).arg(i));
    }
    const double cpu = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / static_cast<double>(state.iterations());
    // The share of one core the movies take while they play: CPU seconds per second of movie.
    state.counters["movie_seconds"] = seconds;
    state.counters["cpu_percent"] = 100.0 * cpu / seconds;
}

void BM_SwfFfmpeg400x300(benchmark::State& state) { playMovies(state, {ffmpegMovie("mjpeg")}, QSize(400, 300), "ffmpeg"); }
void BM_SwfFfmpegVideo400x300(benchmark::State& state) {
    playMovies(state, {ffmpegMovie("flv")}, QSize(400, 300), "ffmpeg-video");
}
void BM_SwfVector400x300(benchmark::State& state) { playMovies(state, {vectorMovie()}, QSize(400, 300), "vector"); }
void BM_SwfSayings(benchmark::State& state) {
    std::vector<QByteArray> files;
    for (int n = 584; n <= 596; ++n)
        files.push_back(readFile(kTitle + QString("/Data/%1.dat").arg(n)));
    playMovies(state, files, QSize(105, 73), "saying");
}
void BM_SwfPersonClip(benchmark::State& state) {
    playMovies(state, {readFile(kTitle + "/Data/790.dat")}, QSize(210, 200), "person");
}

BENCHMARK(BM_SwfFfmpeg400x300)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SwfFfmpegVideo400x300)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SwfVector400x300)->Arg(10)->Arg(15)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SwfSayings)->Arg(10)->Arg(15)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SwfPersonClip)->Arg(10)->Arg(15)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
