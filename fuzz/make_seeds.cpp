// Writes a small seed corpus for every fuzz target: zerbin-fuzz-seeds DIR makes DIR/<target>/<n>.
// The seeds are valid inputs of each reader (made by our own writers) and a few typical text lines, so the
// fuzzers start from the formats' real structure.
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/cursor_writer.h"
#include "content/pe_resource_writer.h"
#include "text/convert3.h"
#include "text/unicode_text.h"

namespace {

namespace fs = std::filesystem;

void writeSeeds(const fs::path& dir, const std::string& target, const std::vector<std::string>& seeds) {
    fs::create_directories(dir / target);
    for (std::size_t i = 0; i < seeds.size(); ++i)
        std::ofstream(dir / target / std::to_string(i), std::ios::binary) << seeds[i];
}

std::string str(const QByteArray& b) {
    return b.toStdString();
}

QImage gradient(int w, int h, QImage::Format format) {
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba(x * 255 / w, y * 255 / h, 128, (x + y) * 4 & 0xFF));
    return image.convertToFormat(format);
}

QByteArray jpeg(const QImage& image, int quality, bool progressive) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return out;
}

std::string glyphs(const std::u32string& unicode) {
    return text::glyphsFromUnicode(unicode);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zerbin-fuzz-seeds DIR\n");
        return 2;
    }
    const fs::path dir = argv[1];

    const std::vector<std::string> jpegs = {
        str(jpeg(gradient(16, 16, QImage::Format_RGB32), 75, false)),
        str(jpeg(gradient(33, 17, QImage::Format_RGB32), 95, true)),
        str(jpeg(gradient(8, 24, QImage::Format_Grayscale8), 50, false)),
    };
    writeSeeds(dir, "fuzz_jpeg", jpegs);

    content::PeResourceWriter one, several;
    one.addJpeg("S001", QByteArray::fromStdString(jpegs[0]));
    several.addJpeg("S001", QByteArray::fromStdString(jpegs[2]));
    several.addJpeg("S002", "not a picture");
    several.add("PNG", "S001", "another type");
    writeSeeds(dir, "fuzz_picture_library", {str(one.build()), str(several.build())});

    writeSeeds(dir, "fuzz_cursor",
               {str(content::CursorWriter::write(gradient(32, 32, QImage::Format_ARGB32), {3, 4})),
                str(content::CursorWriter::write(gradient(5, 3, QImage::Format_ARGB32), {4, 2}))});

    writeSeeds(dir, "fuzz_split_lines",
               {"one\r\ntwo\r\n", "a\nb\rc\r\n\r\nlast", std::string("\xc8\r\n\0\n", 5)});

    // Keys as typed on the Arabic layout: letters, marks, shadda with vowels, lam-alef, digits in a sentence.
    const std::vector<std::string> keys = {"hgpl] ggi", "fsl hggi hgvplk hgvpdl", "gh gH gN gY",
                                           "~Q~E tn 1234:56 sk", "hgs~Qgh,E ugd;Nl"};
    writeSeeds(dir, "fuzz_convert3", keys);

    std::vector<std::string> lines;
    for (const std::string& k : keys)
        lines.push_back(text::Convert3(k));
    lines.push_back(glyphs(U"\u0628\u0650\u0633\u0652\u0645\u0650 \u0627\u0644\u0644\u0651\u064e\u0647\u0650 "
                           U"\u00ab\u0661\u0662\u00bb"));
    writeSeeds(dir, "fuzz_normalize", lines);
    writeSeeds(dir, "fuzz_export", lines);
    writeSeeds(dir, "fuzz_glyphs_to_unicode", lines);

    writeSeeds(dir, "fuzz_utf8",
               {"plain ascii", "\xd8\xa8\xd8\xb3\xd9\x85", "\xe2\x82\xac \xf0\x9f\x98\x80",
                "\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \xff"});
    return 0;
}
