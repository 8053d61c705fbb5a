// One page turn of the book reader (ShowMatn) on the demo title: the four text rows of a page set again and the
// glossary terms of the page laid over them. The pages turned are those of the first supplication that has
// terms, cycling through its pages with terms. "Painted" adds the event-loop turn that draws the page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "title/title.h"
#include "book/zerbin_form.h"
#include "ui/screen_stack.h"

namespace {

struct Reader {
    QTemporaryDir home;
    std::unique_ptr<app::Title> title;
    book::TZerbinForm* form = nullptr;
    std::vector<int> pages;  // pages of the open supplication that hold glossary terms

    Reader() {
        app::TitleOptions o;
        o.dataDir = std::filesystem::path(ZERBIN_DEMO_TITLE);
        o.backend = media::Backend::Fake;
        o.pictureCopy = std::filesystem::path(home.path().toStdString()) / "ZPic.dll";
        title = std::make_unique<app::Title>(o);
        title->backdrop().resize(1024, 768);
        title->backdrop().show();
        app::AppContext& c = title->context();
        form = static_cast<book::TZerbinForm*>(c.screen(2));
        c.stack->showModal(form);
        for (int n = 1; n <= 84 && pages.empty(); ++n) {
            form->openSupplication(n);
            const auto& lines = form->MatnLines();
            for (std::size_t i = 0; i < lines.size(); ++i)
                if (lines[i].contains('$') && (pages.empty() || pages.back() != static_cast<int>(i / 4)))
                    pages.push_back(static_cast<int>(i / 4));
        }
    }
};

Reader& reader() {
    static Reader r;
    return r;
}

void turn(benchmark::State& state, bool painted) {
    Reader& r = reader();
    if (r.pages.empty()) {
        state.SkipWithError("no page of the demo book has glossary terms");
        return;
    }
    std::size_t k = 0;
    for (auto _ : state) {
        r.form->PageNum = r.pages[k];
        k = (k + 1) % r.pages.size();
        r.form->ShowMatn();
        if (painted) QApplication::processEvents();
    }
    state.SetLabel(std::to_string(r.pages.size()) + " pages with terms, supplication " +
                   std::to_string(r.form->DoaaNum));
}

void BM_ShowMatn(benchmark::State& state) { turn(state, false); }
void BM_ShowMatnPainted(benchmark::State& state) { turn(state, true); }
BENCHMARK(BM_ShowMatn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowMatnPainted)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    reader().title.reset();
    return 0;
}
