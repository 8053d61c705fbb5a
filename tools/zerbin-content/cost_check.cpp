/*
 * Measures what a title directory will cost to run and prints the figures to the report stream.
 * checkCosts first collects the numbers of the media files, and that one set then steers two
 * passes: a number in it is weighed by its byte size, while other numbered files are read as
 * lines. Pictures come from a separate library file and are judged by the dimensions in their
 * headers. A file that cannot be read is passed over without a problem here, so these figures
 * cover only what could be measured.
 */
#include "cost_check.h"

#include <algorithm>
#include <set>

#include "content/content_error.h"
#include "content/jpeg_decoder.h"
#include "content/line_file.h"
#include "content/picture_library.h"
#include "media/media_catalog.h"
#include "pictures/manifest.h"

namespace zc {

namespace fs = std::filesystem;

namespace {

// Counts 1024 × 1024 bytes to the megabyte and keeps one decimal, so 307200 bytes (a decoded 320 ×
// 240 picture) reads "0.3 MB".
std::string megabytes(double bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", bytes / (1024.0 * 1024.0));
    return text;
}

// Adds at most one problem per picture: the decoding limits are tested first, the screen size only
// when those are met.
void pictureCosts(const fs::path& title, Problems& problems, std::ostream& report) {
    const std::string file = "Data/496.dat";
    if (!fileProblem(title / file).empty()) return;  // told by the picture check
    try {
        const content::PictureLibrary library = content::PictureLibrary::fromFile(title / file);
        const auto& manifest = pictures::builtInManifest();
        double total = 0, largest = 0;
        std::string largestName;
        for (const std::string& name : library.names()) {
            QSize size;
            // The inner try keeps one damaged picture from ending the count; the outer one gives
            // up the whole library.
            try {
                size = content::jpegSize(library.bytes(name), name);
            } catch (const content::ContentError&) {
                continue;  // told by the picture check
            }
            // Four bytes a pixel once decoded: 800 × 600 comes to 1920000 bytes, 1.8 MB.
            const double bytes = 4.0 * size.width() * size.height();
            total += bytes;
            if (bytes > largest) largest = bytes, largestName = name;
            // Null for a picture the manifest does not know; such a picture is held to the
            // decoding limits alone.
            const auto* spec = manifest.find(QString::fromStdString(name));
            const std::string dims = std::to_string(size.width()) + "x" + std::to_string(size.height());
            // Widened before the multiplication, since a JPEG header can claim 65535 × 65535,
            // which overflows an int.
            if (qint64(size.width()) * size.height() > content::kMaxJpegPixels || size.height() > content::kMaxJpegHeight)
                problems.push_back({file, 0, "picture " + name + " is " + dims + " (" + megabytes(bytes) +
                                                 " decoded), larger than any screen can show: the title refuses it"});
            else if (spec && (size.width() > spec->width || size.height() > spec->height))
                problems.push_back({file, 0, "picture " + name + " is " + dims + ", more than its screen " +
                                                 spec->screen.toStdString() + " shows (" + std::to_string(spec->width) +
                                                 "x" + std::to_string(spec->height) + ")"});
        }
        // The count takes in pictures whose header could not be read; the megabytes do not.
        report << "cost: " << file << ": " << library.names().size() << " pictures, " << megabytes(total)
               << " decoded in all; the largest " << largestName << " (" << megabytes(largest) << ")\n";
    } catch (const content::ContentError&) {
        // told by the picture check
    }
}

// One pass gathers the two maxima over the line files; only lines of the book's text files can
// become problems.
void lineCosts(const fs::path& title, const std::set<int>& media, Problems& problems, std::ostream& report) {
    std::size_t longest = 0, marks = 0;
    std::string longestAt, marksAt;
    std::error_code ec;
    // With the error code, a missing or unreadable Data folder ends the loop instead of throwing,
    // and the report then says "none".
    for (fs::directory_iterator it(title / "Data", ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path p = it->path();
        const std::string stem = p.stem().string();
        if (p.extension() != ".dat" || stem.empty() || !std::all_of(stem.begin(), stem.end(), ::isdigit)) continue;
        const int number = std::stoi(stem);
        // 496 is the picture library, not text, and media files are left to mediaCosts.
        if (number == 496 || media.count(number) || !fileProblem(p).empty()) continue;
        std::vector<std::string> lines;
        try {
            lines = content::readLines(p);
        } catch (const content::ContentError&) {
            continue;
        }
        const std::string name = "Data/" + p.filename().string();
        // The book's text files (1NN.dat) are shown a line to a row, with their glossary marks.
        const bool rows = number >= 100 && number < 100 + 84;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            // Two dollar signs make one mark, and an unpaired one is dropped by the integer
            // division: five signs count as two marks.
            const std::size_t m = rows ? static_cast<std::size_t>(std::count(l.begin(), l.end(), '$')) / 2 : 0;
            // Strictly greater, so among equals the first one met is named; directory order is
            // unspecified, so that place may differ between machines.
            if (l.size() > longest) longest = l.size(), longestAt = name + ":" + std::to_string(i + 1);
            if (m > marks) marks = m, marksAt = name + ":" + std::to_string(i + 1);
            if (rows && l.size() > content::kMaxShownLineBytes)
                problems.push_back({name, long(i) + 1, "line of " + std::to_string(l.size()) +
                                                          " bytes, longer than a row can hold (" +
                                                          std::to_string(content::kMaxShownLineBytes) +
                                                          "): the title shows it cut"});
        }
    }
    report << "cost: lines: the longest " << longest << " bytes (" << (longestAt.empty() ? "none" : longestAt)
           << "), the most glossary marks on a book line " << marks << " (" << (marksAt.empty() ? "none" : marksAt)
           << ")\n";
}

// Sums sizes only. A media file that is absent or unreadable adds nothing and raises no problem
// here.
void mediaCosts(const fs::path& title, const std::set<int>& media, std::ostream& report) {
    std::uintmax_t total = 0, largest = 0;
    std::string largestName;
    for (int n : media) {
        const fs::path p = title / "Data" / (std::to_string(n) + ".dat");
        if (!fileProblem(p).empty()) continue;
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(p, ec);
        if (ec) continue;
        total += size;
        if (size > largest) largest = size, largestName = "Data/" + std::to_string(n) + ".dat";
    }
    report << "cost: media: " << megabytes(double(total)) << " in all; the largest " << largestName << " ("
           << megabytes(double(largest)) << ")\n";
}

}  // namespace

// The same set goes to both passes, so a number removed from it moves from the media total to the
// line check.
void checkCosts(const fs::path& title, Problems& problems, std::ostream& report) {
    std::set<int> media;
    for (const auto& e : media::titleMedia()) media.insert(e.number);
    // Data/700.dat is the introduction's translation as well as an audio list's recording: a line file here.
    media.erase(700);
    pictureCosts(title, problems, report);
    lineCosts(title, media, problems, report);
    mediaCosts(title, media, report);
}

}  // namespace zc
