// A supplication's recitation: every page spoken by its reciter's voice, joined with a short pause between pages,
// encoded as one MP3 file; the start of each page is where its voice begins.

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "book/recitation.h"
#include "media/audio_encoder.h"
#include "media/media.h"
#include "media/pcm.h"
#include "media/reciters.h"
#include "media/speech.h"

namespace zc {

namespace {

constexpr double kLeadIn = 0.4;       // silence before the first page
constexpr double kPageGap = 0.9;      // silence between two pages: the reader turns the page in it
constexpr double kTail = 0.6;         // silence after the last page
constexpr double kEmptyPage = 1.0;    // a page without words still gets its moment
constexpr float kVoiceThreshold = 0.01f;  // about -40 dB: below it the voice is silent
constexpr double kOnsetMargin = 0.010;    // keep the breath before the first loud sample

std::atomic<int> g_callCounter{0};

}  // namespace

std::vector<double> buildRecitation(const BuildContext& context, int doaa, const std::vector<std::string>& pages) {
    // Supplication 0 has no recitation, and Data/200.dat is the album's video: never write it from here.
    if (doaa < 1 || doaa > 83) throw std::invalid_argument("no recitation for supplication " + std::to_string(doaa));
    namespace fs = std::filesystem;
    const fs::path work = context.scratch / ("recitation-" + std::to_string(doaa) + "-" + std::to_string(g_callCounter++));
    fs::create_directories(work);

    // The voice of the reciter whose name the reader shows with this supplication.
    const media::Reciter& reciter = media::kReciters[static_cast<std::size_t>(book::reciterFrame(doaa))];
    const media::Voice voice{reciter.voice, reciter.wordsPerMinute, reciter.pitch};
    media::Pcm all;
    all.appendSilence(kLeadIn);
    std::vector<double> starts;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        if (k > 0) all.appendSilence(kPageGap);
        const media::Pcm spoken = media::speak(pages[k], voice, work / ("page-" + std::to_string(k) + ".wav"));
        auto [first, last] = spoken.audibleRange(kVoiceThreshold);
        starts.push_back(all.seconds());
        if (first == last) {
            all.appendSilence(kEmptyPage);
            continue;
        }
        const std::size_t margin = spoken.sampleAt(kOnsetMargin);
        first = first > margin ? first - margin : 0;
        last = std::min(spoken.size(), last + margin);
        // The page starts where its (trimmed) voice is put, so its start is a whole number of samples.
        all.append(spoken, first, last);
    }
    all.appendSilence(kTail);
    media::encodeMp3(all, dataFile(context, 200 + doaa), {32, 7});
    fs::remove_all(work);
    return starts;
}

}  // namespace zc
