// Every picture of the demo library decoded once: through the title's path (PictureLibrary::picture, which
// finds the resource, checks it and decodes into a QImage) beside a bare TurboJPEG loop over the same JPEG
// resources into one reused buffer. The ratio of the two is the cost of our path.
#include <benchmark/benchmark.h>

#include <turbojpeg.h>

#include <QtEndian>

#include <vector>

#include "content/app_dir.h"
#include "content/picture_library.h"

namespace {

const content::PictureLibrary& library() {
    static const auto lib = content::PictureLibrary::fromFile(content::dataPath(ZERBIN_DEMO_TITLE, 496));
    return lib;
}

void BM_LibraryDecodeAll(benchmark::State& state) {
    const auto& lib = library();
    const auto names = lib.names();
    for (auto _ : state)
        for (const auto& name : names) {
            const QImage image = lib.picture(name);
            benchmark::DoNotOptimize(image.constBits());
        }
    state.SetLabel(std::to_string(names.size()) + " pictures");
}
BENCHMARK(BM_LibraryDecodeAll)->Unit(benchmark::kMillisecond);

void BM_BareTurboJpegAll(benchmark::State& state) {
    const auto& lib = library();
    std::vector<QByteArray> jpegs;
    for (const auto& name : lib.names()) jpegs.push_back(lib.bytes(name));
    tjhandle tj = tjInitDecompress();
    std::vector<unsigned char> pixels;
    constexpr int kFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRA : TJPF_ARGB;
    for (auto _ : state)
        for (const QByteArray& jpeg : jpegs) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.constData());
            const auto size = static_cast<unsigned long>(jpeg.size());
            int w = 0, h = 0, sub = 0, space = 0;
            if (tjDecompressHeader3(tj, bytes, size, &w, &h, &sub, &space) != 0) {
                state.SkipWithError("unreadable JPEG");
                break;
            }
            pixels.resize(static_cast<std::size_t>(w) * h * 4);
            if (tjDecompress2(tj, bytes, size, pixels.data(), w, w * 4, h, kFormat, 0) != 0) {
                state.SkipWithError("damaged JPEG");
                break;
            }
            benchmark::DoNotOptimize(pixels.data());
        }
    tjDestroy(tj);
    state.SetLabel(std::to_string(jpegs.size()) + " pictures");
}
BENCHMARK(BM_BareTurboJpegAll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
