/*
 * Gives the picture tests one shared manifest and a number that says how far apart two pictures
 * are. A test draws a strip, cuts frames out of it by the sizes in its PictureSpec, and compares
 * the cuts by their mean difference. The content and font directories come from macros that the
 * build has to define.
 */
#pragma once
// Helpers shared by the picture tests: the source manifest, font loading, and picture comparisons.

#include <QImage>

#include <cmath>
#include <filesystem>

#include "pictures/manifest.h"
#include "pictures/theme.h"

namespace zc::pictures::testing {

inline std::filesystem::path sourceContent() { return ZERBIN_SOURCE_CONTENT; }
inline std::filesystem::path fontsDir() { return ZERBIN_FONTS_DIR; }

inline const Manifest& sourceManifest() {
    // Parsed on the first call and kept until the program ends, so pointers and references into it
    // stay valid across tests.
    static const Manifest manifest = Manifest::fromSources(sourceContent());
    return manifest;
}

inline void useFonts() { loadFonts(fontsDir()); }

// Mean absolute difference per channel (0..255) of two pictures of the same size.
inline double meanDifference(const QImage& a, const QImage& b) {
    // RGB32 gives both pictures four bytes a pixel, which the QRgb casts below rely on. Alpha
    // plays no part in the result.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    // Pictures that can't be compared count as hugely different. A check for a small difference
    // then fails, but one for a large difference passes, so assert the sizes before such a check.
    if (x.size() != y.size() || x.isNull()) return 1e9;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * x.width() * x.height());
}

// k counts from 0: frame 2 of a strip with 40 pixel frames starts at x = 80. QImage::copy fills
// what lies outside the strip with zero pixels, so a k that is too large still returns a picture
// of the right size.
inline QImage frame(const QImage& strip, const PictureSpec& spec, int k) {
    return strip.copy(k * spec.frameWidth, 0, spec.frameWidth, spec.frameHeight);
}

}  // namespace zc::pictures::testing
