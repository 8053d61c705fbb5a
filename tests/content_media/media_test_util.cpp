/*
 * Turns a media file into raw samples that tests can measure, by running ffmpeg and collecting
 * what it writes to standard output.
 */
#include "media_test_util.h"

#include <cstring>
#include <stdexcept>

#include "media/subprocess.h"

namespace zc::test {

std::vector<short> decodeSound(const std::filesystem::path& file, int rate) {
    const auto r = media::Subprocess::check("ffmpeg", {"-hide_banner", "-loglevel", "error", "-i", file.string(), "-f",
                                                       "s16le", "-ac", "1", "-ar", std::to_string(rate), "pipe:1"});
    // Two bytes make one sample; an odd last byte is dropped.
    std::vector<short> samples(r.out.size() / 2);
    std::memcpy(samples.data(), r.out.data(), samples.size() * 2);
    return samples;
}

}  // namespace zc::test
