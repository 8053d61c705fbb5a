// Writes a small seed corpus for every fuzz target: zerbin-fuzz-seeds DIR [TITLE] makes DIR/<target>/<n>.
// The seeds are valid inputs of each reader (made by our own writers), a few typical text lines and, given a
// title directory, pieces of its real data files (indexes, markers, texts with glossary marks, topic texts),
// so the fuzzers start from the formats' real structure.
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/app_dir.h"
#include "content/cursor_writer.h"
#include "content/line_file.h"
#include "content/pe_resource_writer.h"
#include "swf/swf_writer.h"
#include "text/convert3.h"
#include "text/unicode_text.h"

namespace {

namespace fs = std::filesystem;

// Each seed becomes a file named after its index, written in binary mode so that "\r\n", NUL and
// high bytes reach the target unchanged. The numbering starts at 0 on every call, so a second call
// for the same target would overwrite the first one's files; add further seeds to the same vector
// instead.
void writeSeeds(const fs::path& dir, const std::string& target, const std::vector<std::string>& seeds) {
    fs::create_directories(dir / target);
    for (std::size_t i = 0; i < seeds.size(); ++i)
        std::ofstream(dir / target / std::to_string(i), std::ios::binary) << seeds[i];
}

// The copy goes by the array's length, so NUL bytes inside a JPEG or a movie survive.
std::string str(const QByteArray& b) {
    return b.toStdString();
}

// Red grows to the right and green downwards, in whole numbers that stay below 255: x = 15 of 16
// gives 15 * 255 / 16 = 239. Alpha is (x + y) * 4, masked to a byte after the multiplication; it
// runs from 0 to 248 at 32x32. Only formats with an alpha channel keep it.
QImage gradient(int w, int h, QImage::Format format) {
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba(x * 255 / w, y * 255 / h, 128, (x + y) * 4 & 0xFF));
    return image.convertToFormat(format);
}

// The JPEG is encoded in memory through a QBuffer. The result of write() is not looked at, so an
// image that cannot be encoded may give an empty or partial seed.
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

// The first lines of a data file, joined by '\n', at most `limit` bytes, after `params` (the target's leading
// parameter bytes). Nothing when the title lacks the file.
std::string dataSeed(const fs::path& title, int n, const std::string& params, std::size_t limit = 4096) {
    const auto lines = content::tryReadLines(content::dataPath(title, n));
    if (!lines)
        return {};
    // Only whole lines are taken, and the parameter bytes don't count against the limit: with 6 of
    // them and a limit of 4096 the seed may reach 4102 bytes. The loop stops at the first line
    // that doesn't fit, even if a later one would, so a file with an overlong first line gives the
    // parameters alone.
    std::string out = params;
    for (const std::string& l : *lines) {
        if (out.size() + l.size() + 1 > limit + params.size())
            break;
        out += l;
        out += '\n';
    }
    return out;
}

// The first line of a data file that holds `mark`, or nothing.
std::string lineWith(const fs::path& title, int n, char mark) {
    // The line comes back without its line end, and a missing file looks the same as one without
    // the mark: both give an empty string, which the caller tests for.
    const auto lines = content::tryReadLines(content::dataPath(title, n));
    if (lines)
        for (const std::string& l : *lines)
            if (l.find(mark) != std::string::npos)
                return l;
    return {};
}

// The title's files, several seeds to a target.
void writeTitleSeeds(const fs::path& dir, const fs::path& title) {
    // The list is taken by value because seeds of three bytes or fewer are erased from it first,
    // which drops the empty strings dataSeed returns for absent files. Numbering comes after that,
    // so a file's number doesn't tell its source. The "title-" prefix keeps these files apart from
    // the plain numbers of writeSeeds in the same directory.
    auto seeds = [&](const std::string& target, std::vector<std::string> list) {
        std::erase_if(list, [](const std::string& s) { return s.size() <= 3; });
        fs::create_directories(dir / target);
        for (std::size_t i = 0; i < list.size(); ++i)
            std::ofstream(dir / target / ("title-" + std::to_string(i)), std::ios::binary) << list[i];
    };
    // Commentary starts (399), word links (186), subject links and places (191, 193), titles (184).
    seeds("fuzz_book_index", {dataSeed(title, 399, "\x05"), dataSeed(title, 186, "\x01"),
                              dataSeed(title, 191, "\x0c"), dataSeed(title, 193, "\x30"),
                              dataSeed(title, 184, "\x2a")});
    // These parameters hold NUL bytes, so the length 6 is given explicitly; built from the bare
    // literal, the string would end at the first NUL.
    seeds("fuzz_markers", {dataSeed(title, 301, std::string("\x01\x00\x00\x00\x9c\x40", 6)),
                           dataSeed(title, 345, std::string("\x2d\x02\x00\x01\x00\x00", 6)),
                           dataSeed(title, 383, std::string("\x53\x00\x00\x00\x10\x00", 6))});
    // Each seed joins one marked line with up to 1024 bytes of file 189. That part gets no
    // parameters of its own, because the leading byte already stands before the marked line.
    std::vector<std::string> glossary;
    for (int n : {101, 112, 140})
        if (const std::string l = lineWith(title, n, '$'); !l.empty())
            glossary.push_back("\x07" + l + "\n" + dataSeed(title, 189, "", 1024));
    seeds("fuzz_glossary", glossary);
    seeds("fuzz_reflow", {dataSeed(title, 384, "\x08\x85"), dataSeed(title, 101, "\x08\x85"),
                          dataSeed(title, 401, "\x07\x60")});
    // The word at the start and the one in the middle of the list are used; more than 3 words
    // guarantees that they are different entries. The remainder keeps the text file within 100 to
    // 183: with 200 words the middle index is 100, and 100 % 84 = 16 picks file 116.
    std::vector<std::string> scans;
    if (const auto words = content::tryReadLines(content::dataPath(title, 185)); words && words->size() > 3)
        for (std::size_t w : {std::size_t{0}, words->size() / 2})
            scans.push_back("\x00" + (*words)[w] + "\n" + dataSeed(title, 100 + static_cast<int>(w % 84), ""));
    scans.push_back(dataSeed(title, 701, "\x01the\n"));
    seeds("fuzz_search_scan", scans);
    seeds("fuzz_title_texts", {dataSeed(title, 384, "\x03\x07\xc8"), dataSeed(title, 396, "\x02\x05\x80"),
                               dataSeed(title, 484, "\x04\x06\xfa")});
    // These seeds are read as bytes rather than lines, since the line ends are what the target
    // works on and dataSeed would replace them with '\n'. The cut at 4096 may fall inside a line.
    std::vector<std::string> raw;
    for (int n : {101, 301, 701})
        if (fs::exists(content::dataPath(title, n)))
            raw.push_back(content::readFileBytes(content::dataPath(title, n)).substr(0, 4096));
    seeds("fuzz_split_lines", raw);
}

} // namespace

int main(int argc, char** argv) {
    // No event loop runs. Qt looks for its image plugins along the library paths, which take in
    // the program's own directory once the application object exists.
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: zerbin-fuzz-seeds DIR [TITLE]\n");
        return 2;
    }
    const fs::path dir = argv[1];
    const fs::path title = argc == 3 ? fs::path(argv[2]) : fs::path();
    if (argc == 3)
        writeTitleSeeds(dir, argv[2]);

    // The three differ in structure: a square colour image, a progressive one whose 33x17 size
    // leaves partial blocks at the edges, and a grayscale one. The picture libraries below reuse
    // the first and the last.
    const std::vector<std::string> jpegs = {
        str(jpeg(gradient(16, 16, QImage::Format_RGB32), 75, false)),
        str(jpeg(gradient(33, 17, QImage::Format_RGB32), 95, true)),
        str(jpeg(gradient(8, 24, QImage::Format_Grayscale8), 50, false)),
    };
    writeSeeds(dir, "fuzz_jpeg", jpegs);

    // The second library repeats the name S001 under another type and holds an entry whose bytes
    // are no JPEG, so lookup by type and name and the handling of bad picture data both have a
    // seed.
    content::PeResourceWriter one, several;
    one.addJpeg("S001", QByteArray::fromStdString(jpegs[0]));
    several.addJpeg("S001", QByteArray::fromStdString(jpegs[2]));
    several.addJpeg("S002", "not a picture");
    several.add("PNG", "S001", "another type");
    writeSeeds(dir, "fuzz_picture_library", {str(one.build()), str(several.build())});

    writeSeeds(dir, "fuzz_cursor",
               {str(content::CursorWriter::write(gradient(32, 32, QImage::Format_ARGB32), {3, 4})),
                str(content::CursorWriter::write(gradient(5, 3, QImage::Format_ARGB32), {4, 2}))});

    {
        // Movies of our SWF writer: shapes with gradient, bitmap and line styles, a morph, a sprite, actions.
        zc::swf::SwfWriter w(QSize(40, 30), 12);
        QPainterPath box, other;
        box.addRect(2, 2, 20, 10);
        other.addRect(10, 5, 25, 20);
        const auto bitmap = w.defineBitmap(gradient(4, 4, QImage::Format_ARGB32));
        const auto shape = w.defineShape(
            {zc::swf::Layer{box, zc::swf::Fill{zc::swf::Fill::Kind::Linear, Qt::black, {0, 0}, {20, 0}, {{0, Qt::red}, {1, Qt::blue}}, 0, {}, true}, zc::swf::Line{1, Qt::black}},
             zc::swf::Layer{other, zc::swf::Fill{zc::swf::Fill::Kind::Bitmap, Qt::black, {}, {}, {}, bitmap, QTransform(), false}, std::nullopt}});
        const auto morph = w.defineMorph(box, Qt::green, other, Qt::yellow);
        zc::swf::Timeline sprite;
        sprite.place(1, shape);
        sprite.showFrame();
        sprite.showFrame();
        const auto spriteId = w.defineSprite(sprite);
        w.place(1, spriteId);
        w.place(2, morph, {QTransform(), {}, 30000, {}});
        w.label("start");
        w.showFrame();
        w.place(3, shape, {QTransform::fromTranslate(5, 5), {}, {}, 4});
        w.gotoFrame(0);
        w.showFrame();
        w.stop();
        w.showFrame();
        std::vector<std::string> movies = {str(w.finish(false)), str(w.finish(true))};
        // The title's movies join the same vector and so become files 2 and 3. One that cannot be
        // opened reads as empty and still takes its number.
        if (!title.empty())
            for (int n : {584, 910}) {
                std::ifstream in(content::dataPath(title, n), std::ios::binary);
                movies.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        writeSeeds(dir, "fuzz_swf", movies);
    }

    // Between them these have CRLF, lone LF and lone CR, an empty line and a last line without an
    // end. The third contains a NUL, hence its explicit length of 5.
    writeSeeds(dir, "fuzz_split_lines",
               {"one\r\ntwo\r\n", "a\nb\rc\r\n\r\nlast", std::string("\xc8\r\n\0\n", 5)});

    // Keys as typed on the Arabic layout: letters, marks, shadda with vowels, lam-alef, digits in a sentence.
    const std::vector<std::string> keys = {"hgpl] ggi", "fsl hggi hgvplk hgvpdl", "gh gH gN gY",
                                           "~Q~E tn 1234:56 sk", "hgs~Qgh,E ugd;Nl"};
    writeSeeds(dir, "fuzz_convert3", keys);

    // The section seeds further down take lines[0] to lines[2] as their text, so `keys` must keep
    // at least three entries.
    std::vector<std::string> lines;
    for (const std::string& k : keys)
        lines.push_back(text::Convert3(k));
    // This line starts from Unicode instead of keys, to bring in vowel marks, guillemets and
    // Arabic-Indic digits.
    lines.push_back(glyphs(U"\u0628\u0650\u0633\u0652\u0645\u0650 \u0627\u0644\u0644\u0651\u064e\u0647\u0650 "
                           U"\u00ab\u0661\u0662\u00bb"));
    writeSeeds(dir, "fuzz_normalize", lines);
    writeSeeds(dir, "fuzz_export", lines);
    writeSeeds(dir, "fuzz_glyphs_to_unicode", lines);

    // The section readers, each a few parameter bytes and then lines (see each target for its layout).
    writeSeeds(dir, "fuzz_book_index", {"\x03" "1/5/9\n4/5/6\n1/2-3/4-10/1\n/00012/00345\n"});
    writeSeeds(dir, "fuzz_markers", {std::string("\x05\x00\x00\x00\x30\x00", 6) +
                                     "00:00:00.400\n00:00:13.361\n00:01:06.024\n"});
    // The first line has a $21$ mark and a '#'; the two after it stand where the title's seeds put
    // file 189.
    writeSeeds(dir, "fuzz_glossary", {"\x07" + lines[0] + " $21$" + lines[1] + "#" + lines[2] + "\nfirst\nsecond\n"});
    writeSeeds(dir, "fuzz_reflow", {"\x08\x20" + lines[0] + ".\n" + lines[1] + "\n" + lines[2] + "\n"});
    writeSeeds(dir, "fuzz_search_scan", {"\x00" + lines[1] + "\n" + lines[0] + "\n" + lines[1] + "\n",
                                         "\x03the bird\nthe\nbird sings\n"});
    // Same three parameter bytes as the title's seed from file 384, then two numbered sections,
    // each closed by '#'.
    writeSeeds(dir, "fuzz_title_texts", {"\x03\x07\xc8- 1 $\none two\n#\n- 2 $\nthree four five\n#\n"});

    // Sequences of one to four bytes, then malformed ones: an overlong '/', a surrogate, a code
    // point above U+10FFFF and the byte FF, which UTF-8 never uses.
    writeSeeds(dir, "fuzz_utf8",
               {"plain ascii", "\xd8\xa8\xd8\xb3\xd9\x85", "\xe2\x82\xac \xf0\x9f\x98\x80",
                "\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \xff"});
    return 0;
}
