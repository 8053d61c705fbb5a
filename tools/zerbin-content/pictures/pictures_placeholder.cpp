/*
 * Builds nothing, reports one fixed problem for any title and returns a null sheet.
 */
#include "pictures/pictures.h"
namespace zc {
void buildPictures(const BuildContext&) {}
void checkPictures(const std::filesystem::path&, Problems& p) { p.push_back({"Data/496.dat", 0, "no picture builder yet"}); }
QImage contactSheet(const std::filesystem::path&) { return {}; }
}
