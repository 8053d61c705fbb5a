// One step of the main menu's panorama: the strip's window blended through the mask over the background.
#include <benchmark/benchmark.h>

#include <cstdint>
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

// What the menu's tick costs: only the moving region composed, as its paint does.
void BM_PanoramaTick(benchmark::State& state) {
    const auto library = content::PictureLibrary::fromFile(content::dataPath(ZERBIN_DEMO_TITLE, 496));
    const app::Panorama panorama(library.picture("S001"), library.picture("S100"),
                                 library.picture("S098").copy(0, 116, 800, 400));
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
}
BENCHMARK(BM_PanoramaTick)->Unit(benchmark::kMicrosecond);

// The same tick with the caches cold, as in the title, where 16 ms of other work lie between two ticks: a buffer
// larger than the last-level cache is written over before each (untimed).
void BM_PanoramaTickCold(benchmark::State& state) {
    const auto library = content::PictureLibrary::fromFile(content::dataPath(ZERBIN_DEMO_TITLE, 496));
    const app::Panorama panorama(library.picture("S001"), library.picture("S100"),
                                 library.picture("S098").copy(0, 116, 800, 400));
    QImage out(800, 600, QImage::Format_RGB32);
    const QRegion& region = panorama.movingRegion();
    std::vector<std::uint64_t> evict(std::size_t(64) << 17);  // 64 MB
    int offset = 5800;
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < evict.size(); i += 8) evict[i] += i;
        benchmark::ClobberMemory();
        state.ResumeTiming();
        offset = offset <= 2 ? 6163 : offset - 2;
        for (const QRect& r : region) panorama.compose(offset, out, QPoint(0, 116), r);
        benchmark::DoNotOptimize(out.constBits());
    }
}
BENCHMARK(BM_PanoramaTickCold)->Unit(benchmark::kMicrosecond)->Iterations(400);

}  // namespace

BENCHMARK_MAIN();
