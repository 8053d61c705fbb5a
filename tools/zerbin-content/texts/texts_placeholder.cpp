/*
 * Builds nothing, and reports the same single problem for any title.
 */
#include "texts/texts.h"
namespace zc {
void buildTexts(const BuildContext&) {}
void checkTexts(const std::filesystem::path&, Problems& p) { p.push_back({"Data/284.dat", 0, "no text builder yet"}); }
}
