// The book search over the demo title. The scan alone: a whole-book pass over all 84 supplications and all
// five scopes that finds nothing, and a typical hit-to-hit step (files read once). The run on the reader
// screen: the search panel's run over all supplications without a hit, as the user starts it with the go
// button and the event loop carries it from supplication to supplication — once for the glyph query over
// the text and the three commentaries, once for the English query over the translation (English mode
// searches only that scope) — and a typical press of the go button from one hit to the next. The counters
// give the longest single event-loop turn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "title/title.h"
#include "book/book_search_panel.h"
#include "book/zerbin_form.h"
#include "content/app_dir.h"
#include "content/line_file.h"
#include "readers/search_scan.h"
#include "text/convert3.h"
#include "ui/input.h"
#include "ui/panel.h"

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
    for (const Scope& s : book())
        lines += s.lines.size();
    for (auto _ : state) {
        int hits = 0;
        for (const Scope& s : book()) {
            readers::ScanCursor cursor;
            if (readers::scanNext(s.lines, s.script == readers::ScanScript::English ? english : glyph,
                                  cursor))
                ++hits;
        }
        if (hits != 0)
            state.SkipWithError("the query was found");
        benchmark::DoNotOptimize(hits);
    }
    state.counters["scopes"] = static_cast<double>(book().size());
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_WholeBookNoHit)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_HitToHitStep(benchmark::State& state) {
    const std::vector<std::string>& text = book().front().lines; // the introduction's text
    const readers::ScanQuery q{text::Convert3("hg"), readers::ScanScript::Glyph};
    readers::ScanCursor cursor;
    int hits = 0;
    for (auto _ : state) {
        if (readers::scanNext(text, q, cursor))
            ++hits;
    }
    state.counters["hit_ratio"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HitToHitStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The reader on the demo title with simulated players, its search panel open over all supplications.
class Reader {
  public:
    Reader() {
        app::TitleOptions o;
        o.dataDir = ZERBIN_DEMO_TITLE;
        o.backend = media::Backend::Fake;
        o.pictureCopy = std::filesystem::path(m_dir.path().toStdString()) / "ZPic.dll";
        m_title = std::make_unique<app::Title>(o);
        m_title->backdrop().resize(1024, 768);
        m_title->backdrop().show();
        m_title->context().stack->showModal(m_title->context().screen(3));
        m_title->context().stack->showModal(form());
        ui::sendKey(form(), Qt::Key_F3);
        click("List4AllDoaaLbl");
    }
    book::TZerbinForm* form() { return static_cast<book::TZerbinForm*>(m_title->context().screen(2)); }
    book::BookSearchPanel& panel() { return form()->searchPanel(); }
    void click(const char* name) {
        auto* w = form()->findChild<QWidget*>(name);
        ui::sendClick(w, w->rect().center());
    }
    bool endShowing() { return form()->findChild<ui::Panel*>("List4EndSearchPnl")->isVisible(); }

    // One run from the go button to the end picture; the longest event-loop turn it took, in ms.
    double run(int& turns) {
        if (endShowing())
            panel().List4EndSearchImgClick();
        QElapsedTimer t;
        t.start();
        click("List4GoSearchLbl");
        double longest = static_cast<double>(t.nsecsElapsed()) / 1e6;
        turns = 1;
        while (panel().stepQueued()) {
            t.restart();
            QCoreApplication::sendPostedEvents(); // one turn: the step and what the last one left to paint
            longest = std::max(longest, static_cast<double>(t.nsecsElapsed()) / 1e6);
            ++turns;
        }
        return longest;
    }

  private:
    QTemporaryDir m_dir;
    std::unique_ptr<app::Title> m_title;
};

std::unique_ptr<Reader> g_reader; // made and dropped while the application exists

// Ticks the scopes and types the query of one of the two runs.
void prepare(Reader& r, bool english) {
    if (english) {
        if (!r.panel().EnglishQuery())
            r.click("EnImg");
        r.panel().edit()->setText("zzqxj");
        return;
    }
    if (r.panel().EnglishQuery())
        r.click("EnImg");
    for (int k = 2; k <= 4; ++k)
        if (!r.panel().SearchChecks()[static_cast<std::size_t>(k - 1)])
            r.click(QString("List4Check%1Lbl").arg(k).toLatin1().constData());
    if (r.form()->Query.isEmpty())
        for (char c : std::string("ooooqqqq"))
            ui::sendChar(r.form(), QChar::fromLatin1(c));
}

// `fresh`: every run on a newly made reader, so nothing the reader keeps between runs (the translation's
// layout) helps it.
void runWholeBook(benchmark::State& state, bool english, bool fresh) {
    double longest = 0;
    int turns = 0;
    for (auto _ : state) {
        if (fresh || !g_reader) {
            g_reader.reset();
            g_reader = std::make_unique<Reader>();
        }
        Reader& r = *g_reader;
        prepare(r, english);
        const auto t0 = std::chrono::steady_clock::now();
        longest = std::max(longest, r.run(turns));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (!r.endShowing() || r.form()->DoaaNum != 83)
            state.SkipWithError("the run did not pass the whole book");
    }
    state.counters["longest_turn_ms"] = longest;
    state.counters["turns"] = turns;
}

void BM_RunWholeBookTextAndCommentaries(benchmark::State& state) {
    runWholeBook(state, false, true);
}
void BM_RunWholeBookEnglishFirstRun(benchmark::State& state) {
    runWholeBook(state, true, true);
}
void BM_RunWholeBookEnglishAgain(benchmark::State& state) {
    runWholeBook(state, true, false);
}
BENCHMARK(BM_RunWholeBookTextAndCommentaries)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RunWholeBookEnglishFirstRun)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RunWholeBookEnglishAgain)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A typical press of the go button: the next hit of the divine name in the text over all supplications, the
// run moving on through the supplications between hits.
void BM_GoToNextHitOnScreen(benchmark::State& state) {
    g_reader.reset();
    g_reader = std::make_unique<Reader>();
    Reader& r = *g_reader;
    for (char c : std::string("hggi"))
        ui::sendChar(r.form(), QChar::fromLatin1(c));
    double longest = 0;
    int hits = 0;
    for (auto _ : state) {
        int turns = 0;
        const auto t0 = std::chrono::steady_clock::now();
        longest = std::max(longest, r.run(turns));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (!r.endShowing())
            ++hits;
    }
    state.counters["longest_turn_ms"] = longest;
    state.counters["hit_ratio"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
    g_reader.reset();
}
BENCHMARK(BM_GoToNextHitOnScreen)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_reader.reset();
    benchmark::Shutdown();
    return 0;
}
