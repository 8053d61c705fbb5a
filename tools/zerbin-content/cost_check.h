#pragma once
// What a title costs the program that runs it: the size of every picture against what its screen shows and
// the title's decoding limits (read from the JPEG headers, nothing decoded), the longest line and the most
// glossary marks on a line of every line file, and the size of every media file. Each figure is printed as a
// "cost:" line; what the title would refuse or cut (a picture beyond the limits, a line longer than a row can
// hold) is a problem too.

#include <filesystem>
#include <ostream>

#include "build_context.h"

namespace zc {

void checkCosts(const std::filesystem::path& title, Problems& problems, std::ostream& report);

}  // namespace zc
