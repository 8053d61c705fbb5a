// The sayings reader's English mode on the largest text a title may hold (2 MB of lines of 16 KB, as the
// damaged-title matrix makes it): the wrap to the text rows in the title's Tahoma, one step of the screen.
// Beside it, the same text laid out by measuring every candidate row whole (how a word-wrapping box measures,
// and what the wrap did before), and a text of the same size whose words are all different (every word shaped).
#include <benchmark/benchmark.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include <random>
#include <string>
#include <vector>

#include "readers/english_advance.h"
#include "readers/english_wrap.h"
#include "readers/titles_form.h"
#include "ui/glyph_text.h"

namespace {

constexpr std::size_t kFileLimit = 2 * 1024 * 1024, kLineLimit = 16 * 1024;

// Lines just within the limits, of words drawn from `vocabulary` words (0: every word new) of Latin-1 letters.
std::vector<std::string> textAtLimits(std::size_t vocabulary) {
    std::mt19937 random(5);
    const auto word = [&random] {
        std::string w;
        for (int c = 2 + static_cast<int>(random() % 7); c > 0; --c) w += static_cast<char>(0xC1 + random() % 58);
        return w;
    };
    std::vector<std::string> known;
    for (std::size_t k = 0; k < vocabulary; ++k) known.push_back(word());
    std::vector<std::string> lines;
    for (std::size_t size = 0; size + kLineLimit < kFileLimit;) {
        std::string line;
        while (line.size() < kLineLimit - 12) line += (vocabulary ? known[random() % vocabulary] : word()) + ' ';
        size += line.size() + 2;
        lines.push_back(std::move(line));
    }
    return lines;
}

QFont sayingsFont() {
    QFont font(ui::kTahoma);
    font.setPixelSize(16);
    return font;
}

void BM_EnglishWrapAtLimits(benchmark::State& state) {
    const auto text = textAtLimits(200);
    const QFontMetricsF metrics(sayingsFont());
    std::size_t rows = 0;
    for (auto _ : state) rows = readers::wrapEnglish(text, readers::TTitlesForm::kEnglishWidth, readers::latin1Advance(metrics)).size();
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_EnglishWrapAtLimitsAllWordsNew(benchmark::State& state) {
    const auto text = textAtLimits(0);
    const QFontMetricsF metrics(sayingsFont());
    for (auto _ : state)
        benchmark::DoNotOptimize(readers::wrapEnglish(text, readers::TTitlesForm::kEnglishWidth, readers::latin1Advance(metrics)));
}

void BM_EnglishWrapAtLimitsWholeRows(benchmark::State& state) {
    const auto text = textAtLimits(200);
    const QFontMetrics metrics(sayingsFont());
    const auto width = [&metrics](const std::string& s) {
        return metrics.horizontalAdvance(QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())));
    };
    for (auto _ : state) {
        std::vector<std::string> rows;
        for (const std::string& p : text) {
            std::string line;
            for (std::size_t i = 0; i < p.size();) {
                const std::size_t end = std::min(p.find(' ', i), p.size());
                const std::string word = p.substr(i, end - i);
                i = end + 1;
                if (word.empty()) continue;
                const std::string candidate = line.empty() ? word : line + " " + word;
                if (width(candidate) <= readers::TTitlesForm::kEnglishWidth) {
                    line = candidate;
                } else {
                    rows.push_back(line);
                    line = word;
                }
            }
            rows.push_back(line);
        }
        benchmark::DoNotOptimize(rows);
    }
}

BENCHMARK(BM_EnglishWrapAtLimits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnglishWrapAtLimitsAllWordsNew)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnglishWrapAtLimitsWholeRows)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (QFontDatabase::addApplicationFont(ZERBIN_DEMO_TITLE "/TAHOMA.TTF") < 0) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
