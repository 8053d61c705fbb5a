#pragma once
// Speaks text with espeak-ng (a voice per language: "ar" for Arabic, "en" for English) into a Pcm.
//
// The text goes to espeak-ng on its standard input as UTF-8; every line end of the text ends a clause, so the
// voice pauses where a printed line ends. espeak-ng writes the sound to a WAV file given by the caller (one per
// call, so calls on several threads never share a file); the file is removed once it is read.

#include <filesystem>
#include <string>

#include "media/pcm.h"

namespace zc::media {

struct Voice {
    std::string name = "ar";  // espeak-ng voice, optionally with a variant ("ar+m3")
    int wordsPerMinute = 165;
    int pitch = 50;           // 0 to 99
};

Pcm speak(const std::string& utf8, const Voice& voice, const std::filesystem::path& wavFile);

}  // namespace zc::media
