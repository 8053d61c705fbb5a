// The cost of one transition frame for each of the seven effects, on two backgrounds of the demo title
// (the main menu's and the book's). The time is per frame: the whole effect is drawn each iteration.
#include <benchmark/benchmark.h>

#include "app/transition_frames.h"
#include "content/app_dir.h"
#include "content/picture_library.h"

namespace {

// Arguments: the effect, and the display scale in tenths (the pictures at device resolution, as the title
// draws them there).
void BM_TransitionFrame(benchmark::State& state) {
    const auto library = content::PictureLibrary::fromFile(content::dataPath(ZERBIN_DEMO_TITLE, 496));
    const qreal scale = static_cast<qreal>(state.range(1)) / 10;
    auto atScale = [scale](const QImage& p) {
        QImage d = p.scaled((QSizeF(p.size()) * scale).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
        d.setDevicePixelRatio(scale);
        return d;
    };
    const QImage a = atScale(library.picture("S098"));
    const QImage b = atScale(library.picture("S059"));
    const auto frames = app::transitionFrames(static_cast<int>(state.range(0)));
    QImage target = a.copy();
    for (auto _ : state) {
        for (const auto& frame : frames) app::drawTransitionFrame(frame, a, b, target);
        benchmark::DoNotOptimize(target.constBits());
    }
    // Seconds per frame (the iteration draws them all).
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames.size()),
                                                 benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
    state.SetLabel("effect " + std::to_string(state.range(0)) + ", " + std::to_string(frames.size()) +
                   " frames, scale " + std::to_string(scale).substr(0, 3));
}
BENCHMARK(BM_TransitionFrame)
    ->ArgsProduct({benchmark::CreateDenseRange(0, app::kTransitionEffects - 1, 1), {10, 15, 20, 35}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
