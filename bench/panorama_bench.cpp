// One step of the main menu's panorama: the strip's window blended through the mask over the background.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/panorama.h"
#include "content/app_dir.h"
#include "content/picture_library.h"

namespace {

void BM_PanoramaStep(benchmark::State& state) {
    const auto library = content::PictureLibrary::fromFile(content::dataPath(ZERBIN_DEMO_TITLE, 496));
    const app::Panorama panorama(library.picture("S001"), library.picture("S100"),
                                 library.picture("S098").copy(0, 116, 800, 400));
    QImage out;
    int offset = 5800;
    for (auto _ : state) {
        offset = offset <= 2 ? 6163 : offset - 2;
        panorama.draw(offset, out);
        benchmark::DoNotOptimize(out.constBits());
    }
}
BENCHMARK(BM_PanoramaStep)->Unit(benchmark::kMicrosecond);

// What the menu's tick costs: only the moving region composed, as its paint does, at the display scale given
// in tenths (10: scale 1, 15: 1.5, 20, 35), in device pixels.
void BM_PanoramaTick(benchmark::State& state) {
    const auto library = content::PictureLibrary::fromFile(content::dataPath(ZERBIN_DEMO_TITLE, 496));
    const qreal scale = static_cast<qreal>(state.range(0)) / 10;
    const app::Panorama panorama(library.picture("S001"), library.picture("S100"),
                                 library.picture("S098").copy(0, 116, 800, 400), scale);
    QImage out(panorama.size(), QImage::Format_RGB32);
    const QRegion& region = panorama.movingRegion();
    qint64 pixels = 0;
    for (const QRect& r : region) pixels += qint64(r.width()) * r.height();
    int offset = 5800;
    for (auto _ : state) {
        offset = offset <= 2 ? 6163 : offset - 2;
        for (const QRect& r : region) panorama.compose(offset, out, QPoint(0, 0), r);
        benchmark::DoNotOptimize(out.constBits());
    }
    state.counters["rects"] = region.rectCount();
    state.counters["moving_share"] = double(pixels) / (panorama.size().width() * panorama.size().height());
    state.SetLabel("scale " + std::to_string(scale).substr(0, 3));
}
BENCHMARK(BM_PanoramaTick)->Arg(10)->Arg(15)->Arg(20)->Arg(35)->Unit(benchmark::kMicrosecond);

// The floor of a tick at a display scale: the bare work, with nothing of the window system, of one step in
// device pixels: the moving region composed (fading pixels blended, the rest copied) and then copied once
// more, as the display's copy of the window is, with the caches as warm as the tick leaves them (the fewest
// cycles the work can take). "core_at_62Hz" is the share of one core at the menu's rate.
void BM_PanoramaTickFloor(benchmark::State& state) {
    const auto library = content::PictureLibrary::fromFile(content::dataPath(ZERBIN_DEMO_TITLE, 496));
    const qreal scale = static_cast<qreal>(state.range(0)) / 10;
    const app::Panorama panorama(library.picture("S001"), library.picture("S100"),
                                 library.picture("S098").copy(0, 116, 800, 400), scale);
    QImage out(panorama.size(), QImage::Format_RGB32), display(panorama.size(), QImage::Format_RGB32);
    const QRegion& region = panorama.movingRegion();
    int offset = 5800;
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        offset = offset <= 2 ? 6163 : offset - 2;
        for (const QRect& r : region) panorama.compose(offset, out, QPoint(0, 0), r);
        for (const QRect& r : region)
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::memcpy(display.scanLine(y) + r.left() * 4, out.constScanLine(y) + r.left() * 4,
                            static_cast<std::size_t>(r.width()) * 4);
        benchmark::DoNotOptimize(display.constBits());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["core_at_62Hz"] = seconds / static_cast<double>(state.iterations()) * 62 * 100;
    state.SetLabel("scale " + std::to_string(scale).substr(0, 3));
}
BENCHMARK(BM_PanoramaTickFloor)->Arg(10)->Arg(15)->Arg(20)->Arg(35)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The same tick with the caches cold, as in the title, where 16 ms of other work lie between two ticks: a buffer
// larger than the last-level cache is written over before each (untimed). At the display scale given in tenths;
// the layer is composed into a picture of the 800x600 window's device size, as into its backing store. On a
// busy machine this is what the title's tick costs: "core_at_62Hz" is its share of one core at the menu's rate.
void BM_PanoramaTickCold(benchmark::State& state) {
    const auto library = content::PictureLibrary::fromFile(content::dataPath(ZERBIN_DEMO_TITLE, 496));
    const qreal scale = static_cast<qreal>(state.range(0)) / 10;
    const app::Panorama panorama(library.picture("S001"), library.picture("S100"),
                                 library.picture("S098").copy(0, 116, 800, 400), scale);
    const QSize window = (QSizeF(800, 600) * scale).toSize();
    QImage out(window, QImage::Format_RGB32);
    const QPoint at(0, qRound(116 * scale));
    const QRegion& region = panorama.movingRegion();
    std::vector<std::uint64_t> evict(std::size_t(64) << 17);  // 64 MB
    int offset = 5800;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < evict.size(); i += 8) evict[i] += i;
        benchmark::ClobberMemory();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        offset = offset <= 2 ? 6163 : offset - 2;
        for (const QRect& r : region) panorama.compose(offset, out, at, r);
        benchmark::DoNotOptimize(out.constBits());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["core_at_62Hz"] = seconds / static_cast<double>(state.iterations()) * 62 * 100;
    state.SetLabel("scale " + std::to_string(scale).substr(0, 3));
}
BENCHMARK(BM_PanoramaTickCold)->Arg(10)->Arg(15)->Arg(20)->Arg(35)->Unit(benchmark::kMicrosecond)->Iterations(400);

}  // namespace

BENCHMARK_MAIN();
