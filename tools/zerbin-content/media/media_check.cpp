// The media checker: every media file the title plays is present and is well-formed media of the kind its
// player expects (a sound where a sound is played, a video where a video is shown, an SWF movie or a video
// where the animation player plays). SWF movies are read whole by the title's own SWF parser.

#include <fstream>
#include <iterator>
#include <map>

#include "content/content_error.h"
#include "content/line_file.h"
#include "media/media.h"
#include "media/media_catalog.h"
#include "media/mpeg_scan.h"
#include "media/swf/bit_reader.h"
#include "media/swf/document.h"

namespace zc {

namespace {

std::string readAll(const std::filesystem::path& file, bool& ok) {
    ok = fileProblem(file).empty();
    if (!ok) return {};
    try {
        return content::readFileBytes(file);
    } catch (const content::ContentError&) {
        ok = false;
        return {};
    }
}

// Which rows (1 to 6) of an audio list have an entry: a non-empty line (lines end with CR LF, LF or CR).
std::vector<bool> filledRows(const std::filesystem::path& listFile) {
    std::vector<bool> filled(7, false);
    bool ok = false;
    const std::string bytes = readAll(listFile, ok);
    std::size_t row = 1, length = 0;
    for (std::size_t i = 0; i <= bytes.size() && row <= 6; ++i) {
        const bool end = i == bytes.size() || bytes[i] == '\n' || bytes[i] == '\r';
        if (!end) {
            ++length;
            continue;
        }
        if (i == bytes.size() && length == 0) break;  // no line after a final line end
        filled[row++] = length > 0;
        length = 0;
        if (i < bytes.size() && bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    }
    return filled;
}

std::string defectOf(const std::filesystem::path& file, media::MediaKind expected) {
    bool ok = false;
    const std::string bytes = readAll(file, ok);
    if (!ok) return "cannot be read";
    if (expected == media::MediaKind::Movie && ::swf::looksLikeSwf(bytes)) {
        try {
            const ::swf::Document doc = ::swf::parseDocument(bytes, ::swf::ParseDetail::Structure);
            if (doc.truncated) return "an SWF movie shorter than its header says (cut short)";
            return {};
        } catch (const ::swf::FormatError& error) {
            return std::string("a damaged SWF movie: ") + error.what();
        }
    }
    const media::MpegInfo info = media::scanMpeg(bytes);
    using Kind = media::MpegInfo::Kind;
    const Kind want = expected == media::MediaKind::Audio ? Kind::Audio : Kind::Video;
    if (expected == media::MediaKind::Movie && info.kind == Kind::None && info.defect.empty())
        return "neither an SWF movie nor an MPEG video";
    if (info.kind != Kind::None && info.kind != want)
        return info.kind == Kind::Audio ? "MPEG audio where a video is expected" : "a video where MPEG audio is expected";
    return info.defect;
}

}  // namespace

void checkMedia(const std::filesystem::path& title, Problems& problems) {
    std::map<int, std::vector<bool>> lists;
    const auto played = [&](const media::MediaEntry& e) {
        if (e.playedBy.empty()) return true;
        for (const media::ListRow& r : e.playedBy) {
            auto it = lists.find(r.listFile);
            if (it == lists.end())
                it = lists.emplace(r.listFile, filledRows(title / "Data" / (std::to_string(r.listFile) + ".dat"))).first;
            if (it->second[static_cast<std::size_t>(r.row)]) return true;
        }
        return false;
    };
    for (const media::MediaEntry& e : media::titleMedia()) {
        if (!played(e)) continue;
        const std::string name = "Data/" + std::to_string(e.number) + ".dat";
        const auto file = title / name;
        const std::string why = fileProblem(file);
        const std::string defect = why.empty() ? defectOf(file, e.kind) : why;
        if (!defect.empty()) problems.push_back({name, 0, defect + " (" + e.role + ")"});
    }
}

}  // namespace zc
