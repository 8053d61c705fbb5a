/*
 * Runs espeak-ng as a child process, reads the WAV file it leaves behind into memory and hands the
 * samples back as a Pcm.
 */
#include "media/speech.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "media/subprocess.h"

namespace zc::media {

Pcm speak(const std::string& utf8, const Voice& voice, const std::filesystem::path& wavFile) {
    const std::vector<std::string> args = {"-v", voice.name, "-s", std::to_string(voice.wordsPerMinute), "-p",
                                           std::to_string(voice.pitch), "-b", "1", "-l", "100000", "-w",
                                           wavFile.string(), "--stdin"};
    // An empty text is sent as a single space, so the process never gets an empty standard input.
    Subprocess::check("espeak-ng", args, utf8.empty() ? std::string(" ") : utf8);
    std::ifstream in(wavFile, std::ios::binary);
    if (!in) throw std::runtime_error("espeak-ng wrote no " + wavFile.string());
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the removal, because Windows refuses to delete a file that is still open.
    in.close();
    std::filesystem::remove(wavFile);
    Pcm pcm = Pcm::fromWav(bytes);
    if (pcm.rate() != Pcm::kRate) throw std::runtime_error("espeak-ng spoke at an unexpected sample rate");
    return pcm;
}

}  // namespace zc::media
