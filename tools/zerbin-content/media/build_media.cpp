// Builds every media file of the demo title except the recitations (which the book asks for, page by page):
// effects, the persons quiz's sounds and clips, the audio lists' recordings and music, the animated sayings,
// the intro, the stories and the album video. The steps are independent and run on context.jobs threads,
// each drawing or synthesising in-process and feeding its own encoder.

#include <functional>
#include <vector>

#include "media/album_movie.h"
#include "media/art.h"
#include "media/audio_encoder.h"
#include "media/effects.h"
#include "media/intro_movie.h"
#include "media/job_pool.h"
#include "media/media.h"
#include "media/media_texts.h"
#include "media/person_clips.h"
#include "media/recordings.h"
#include "media/saying_clips.h"
#include "media/story_movie.h"

namespace zc {

void buildMedia(const BuildContext& context) {
    using namespace media;
    art::loadFonts();  // on this (the main) thread, before any frame is drawn
    const auto out = [&](int n) { return dataFile(context, n); };
    const auto scratch = context.scratch;
    std::vector<std::function<void()>> jobs;
    // The longest steps first, so the short ones fill in around them.
    jobs.push_back([=] { makeStoryMovie(1, out(195), scratch); });
    jobs.push_back([=] { makeStoryMovie(2, out(196), scratch); });
    jobs.push_back([=] { makeAlbumMovie(out(200), scratch); });
    jobs.push_back([=] { makeIntroMovie(out(194), scratch); });
    for (const Recording& r : recordings()) jobs.push_back([=] { makeRecording(r.number, out(r.number), scratch); });
    for (int n = 584; n <= 596; ++n) jobs.push_back([=] { makeSayingClip(n, out(n), scratch); });
    // Persons clips in groups, so a group pays the thread hand-over once.
    for (int n = 790; n <= 914; n += 5) {
        jobs.push_back([=] {
            for (int k = n; k < n + 5 && k <= 914; ++k) makePersonClip(k, out(k), scratch);
        });
    }
    for (int n : {296, 298, 300}) jobs.push_back([=] { encodeMp3(effectSound(n), out(n), {48, 5}); });
    jobs.push_back([=] {
        for (int n = 915; n <= 935; ++n) encodeMp3(effectSound(n), out(n), {48, 5});
    });
    runJobs(jobs, context.jobs);
}

}  // namespace zc
