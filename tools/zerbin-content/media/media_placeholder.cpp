/*
 * Builds no media and returns no page starts; checkMedia reports one fixed problem every call.
 */
#include "media/media.h"
namespace zc {
void buildMedia(const BuildContext&) {}
std::vector<double> buildRecitation(const BuildContext&, int, const std::vector<std::string>&) { return {}; }
void checkMedia(const std::filesystem::path&, Problems& p) { p.push_back({"Data/201.dat", 0, "no media builder yet"}); }
}
