#pragma once
// The demo title's pictures: the picture library module (Data/496.dat) with every picture S001–S143, the
// pointer file Zerbin.cur and the JPEG template 0.jpg; the checker of any title's pictures; the contact sheet.

#include <QImage>

#include "build_context.h"

namespace zc {

void buildPictures(const BuildContext& context);
void checkPictures(const std::filesystem::path& title, Problems& problems);
// Every picture of a title's library on one sheet, each labelled with its name and size.
QImage contactSheet(const std::filesystem::path& title);

}  // namespace zc
