#pragma once
// The demo title's pictures: the picture library module (Data/496.dat) with every picture S001–S143, the
// pointer file Zerbin.cur and the JPEG template 0.jpg; the checker of any title's pictures; the contact sheet.

#include <QImage>

#include "build_context.h"
#include "pictures/manifest.h"

namespace zc {

void buildPictures(const BuildContext& context);
// Checks a title against the manifest this program was built with.
void checkPictures(const std::filesystem::path& title, Problems& problems);
// Checks a title's picture library, 0.jpg and Zerbin.cur against `manifest`: every picture present, decodable
// and of its manifest size (whole frames for strips).
void checkPictures(const std::filesystem::path& title, const pictures::Manifest& manifest, Problems& problems);
// Every picture of a title's library on one sheet, each labelled with its name and size.
QImage contactSheet(const std::filesystem::path& title);

}  // namespace zc
