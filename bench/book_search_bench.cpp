// The book search's scan over the demo title: a whole-book run over all 84 supplications and all five
// scopes that finds nothing (the worst case of one run), and a typical hit-to-hit step (a common word in
// the text of one supplication). Files are read once; the run re-scans them as a search would.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "content/app_dir.h"
#include "content/line_file.h"
#include "readers/search_scan.h"
#include "text/convert3.h"

namespace {

using content::BookFile;

struct Scope {
    std::vector<std::string> lines;
    readers::ScanScript script;
};

const std::vector<Scope>& book() {
    static const std::vector<Scope> scopes = [] {
        std::vector<Scope> out;
        const std::filesystem::path dir = ZERBIN_DEMO_TITLE;
        const std::array<BookFile, 5> files{BookFile::Text, BookFile::Commentary1, BookFile::Commentary2,
                                            BookFile::Commentary3, BookFile::English};
        for (int n = 0; n < content::kSupplicationCount; ++n)
            for (BookFile f : files)
                if (auto lines = content::tryReadLines(content::bookPath(dir, f, n)))
                    out.push_back({*lines, f == BookFile::English ? readers::ScanScript::English
                                                                  : readers::ScanScript::Glyph});
        return out;
    }();
    return scopes;
}

void BM_WholeBookNoHit(benchmark::State& state) {
    const readers::ScanQuery glyph{text::Convert3("ooooqqqq"), readers::ScanScript::Glyph};
    const readers::ScanQuery english{"zzqxj", readers::ScanScript::English};
    std::size_t lines = 0;
    for (const Scope& s : book()) lines += s.lines.size();
    for (auto _ : state) {
        int hits = 0;
        for (const Scope& s : book()) {
            readers::ScanCursor cursor;
            if (readers::scanNext(s.lines, s.script == readers::ScanScript::English ? english : glyph, cursor)) ++hits;
        }
        if (hits != 0) state.SkipWithError("the query was found");
        benchmark::DoNotOptimize(hits);
    }
    state.counters["scopes"] = static_cast<double>(book().size());
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_WholeBookNoHit)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_HitToHitStep(benchmark::State& state) {
    const std::vector<std::string>& text = book().front().lines;  // the introduction's text
    const readers::ScanQuery q{text::Convert3("hg"), readers::ScanScript::Glyph};
    readers::ScanCursor cursor;
    int hits = 0;
    for (auto _ : state) {
        if (readers::scanNext(text, q, cursor)) ++hits;
    }
    state.counters["hit_ratio"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HitToHitStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
