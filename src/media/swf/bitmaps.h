#pragma once
// Decoding of the bitmap tags: JPEG (with the movie's shared tables, with a separate alpha plane), PNG or GIF
// in a JPEG tag, and the zlib lossless formats (colour-mapped, 15-bit, 24/32-bit). FormatError when damaged.

#include <QImage>

#include <string_view>

namespace swf {

// zlib data that must inflate to exactly `size` bytes (at most `size` when `atMost`).
std::string inflateBytes(std::string_view data, std::size_t size, bool atMost, const char* what);

// JPEG (or PNG / GIF) bytes as a tag holds them, tables already joined; ARGB32 premultiplied.
QImage decodeJpegTag(std::string_view bytes);
// `tables` are the movie's JPEGTables (may be empty); `image` the DefineBits data.
std::string joinJpegTables(std::string_view tables, std::string_view image);
// DefineBitsJPEG3's alpha plane applied to the decoded picture.
void applyAlphaPlane(QImage& image, std::string_view zlibAlpha);
// DefineBitsLossless (version 1) or DefineBitsLossless2 (version 2), the tag's data after the character id.
QImage decodeLossless(std::string_view tagData, int version);

} // namespace swf
