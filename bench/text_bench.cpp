// Text engine throughput: Convert3 on typed lines and the matching normalisation on stored lines.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "text/convert3.h"
#include "text/cp1256.h"
#include "text/normalize.h"
#include "text/unicode_text.h"

namespace {

// A corpus of realistic lines: vowelled and plain Arabic words, the divine name, lam-alef and numbers,
// shuffled deterministically into lines of about the book's length.
std::vector<std::string> keyLines() {
    const char* words[] = {"الْحَمْدُ", "لِلّهِ", "رَبِّ", "الْعَالَمِينَ", "اللهُمَّ", "صَلِّ", "عَلى", "مُحَمَّدٍ",
                           "وَآلِهِ", "لا", "إِلهَ", "إِلّا", "أَنْتَ", "سُبْحانَكَ", "يا", "أَرْحَمَ", "الرّاحِمِينَ",
                           "بِرَحْمَتِكَ", "في", "سنة", "1420", "10:45", "الْقُلُوبِ", "وَالْأَبْصارِ", "قَدِيرٌ"};
    // The fixed seed gives the same 2000 lines on every run, so timings from different builds can
    // be compared.
    std::mt19937 rng(7);
    std::vector<std::string> lines;
    for (int l = 0; l < 2000; ++l) {
        std::u32string line;
        // rng() % 5 is 0 to 4, so a line has 6 to 10 words.
        const int n = 6 + static_cast<int>(rng() % 5);
        for (int w = 0; w < n; ++w) {
            if (w) line.push_back(U' ');
            line += text::decodeUtf8(words[rng() % std::size(words)]);
        }
        // The words are Unicode, but Convert3 takes typed keys, so each line is turned back into
        // keys here.
        lines.push_back(text::unicodeToKeys(line));
    }
    return lines;
}

// Built on the first call and shared by both benchmarks. Each calls it before its timed loop, so
// building the corpus is not measured.
const std::vector<std::string>& corpus() {
    static const auto lines = keyLines();
    return lines;
}

void BM_Convert3(benchmark::State& state) {
    const auto& lines = corpus();
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const auto& l : lines) {
            benchmark::DoNotOptimize(text::Convert3(l));
            bytes += l.size();
        }
    }
    // bytes has grown through every iteration and is already the total, whereas the item count
    // below must multiply the lines of one pass by the iterations.
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_Convert3)->Unit(benchmark::kMillisecond);

void BM_NormalizeForMatch(benchmark::State& state) {
    std::vector<std::string> glyphLines;
    // The glyph lines are made ahead of the timed loop, so the cost of Convert3 stays out of this
    // figure.
    for (const auto& l : corpus()) glyphLines.push_back(text::Convert3(l));
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const auto& g : glyphLines) {
            // The order is Trim, then DelHarakat, then Horof1, the chain that the normalisation
            // fuzzer holds normalizeForMatch to.
            benchmark::DoNotOptimize(text::Horof1(text::DelHarakat(text::Trim(g))));
            bytes += g.size();
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(glyphLines.size()));
}
BENCHMARK(BM_NormalizeForMatch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
