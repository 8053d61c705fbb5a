#pragma once
// The demo title's media: music, effects, audio recordings, sounds, videos and animations (everything but the
// recitations, which the book asks for one by one), and the checker of any title's media files.

#include <string>
#include <vector>

#include "build_context.h"

namespace zc {

void buildMedia(const BuildContext& context);

// Speaks the pages of one supplication (UTF-8 Arabic, one string per page, in reading order) into the MPEG
// audio file Data/2NN.dat and returns the real start of every page in seconds (first page at 0 or later).
std::vector<double> buildRecitation(const BuildContext& context, int doaa, const std::vector<std::string>& pages);

void checkMedia(const std::filesystem::path& title, Problems& problems);

}  // namespace zc
