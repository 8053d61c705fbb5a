/*
 * Builds nothing, and makes checkBook report one fixed problem.
 */
#include "book/book.h"
namespace zc {
void buildBook(const BuildContext&) {}
void checkBook(const std::filesystem::path&, Problems& p) { p.push_back({"Data/100.dat", 0, "no book builder yet"}); }
}
