/*
 * Produces one MP3 per recording number: an entry with text is spoken, trimmed to its audible part
 * and framed by silence, while an entry without text is composed as music.
 */
#include "media/recordings.h"

#include <stdexcept>
#include <string>

#include "media/audio_encoder.h"
#include "media/media_texts.h"
#include "media/music.h"
#include "media/speech.h"

namespace zc::media {

void makeRecording(int number, const std::filesystem::path& out, const std::filesystem::path& scratch) {
    for (const Recording& r : recordings()) {
        if (r.number != number) continue;
        // An empty text marks a piece of music, picked by the same number; the scratch directory
        // is then not used.
        if (r.text.empty()) {
            encodeMp3(compose(musicPiece(number)), out, {48, 5});
            return;
        }
        const Pcm voice = speak(r.text, Voice{r.voice, 150, r.pitch}, scratch / ("recording-" + std::to_string(number) + ".wav"));
        const auto [first, last] = voice.audibleRange(0.01f);
        Pcm pcm;
        pcm.appendSilence(0.5);
        pcm.append(voice, first, last);
        pcm.appendSilence(1.0);
        pcm.normalize(0.8f);
        encodeMp3(pcm, out, {40, 5});
        return;
    }
    throw std::invalid_argument("no recording numbered " + std::to_string(number));
}

}  // namespace zc::media
