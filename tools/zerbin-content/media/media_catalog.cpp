/*
 * Builds the title's media list on the first call and hands out the same list afterwards. Fixed
 * files and ranges are added directly, while the audio list recordings are first gathered in a map
 * keyed by number. That merges a recording shared by two lists into one entry and yields the
 * numbers in ascending order.
 */
#include "media/media_catalog.h"

#include <map>

namespace zc::media {

namespace {

void addRange(std::vector<MediaEntry>& list, int first, int last, MediaKind kind, const std::string& role) {
    for (int n = first; n <= last; ++n) list.push_back({n, kind, role, {}});
}

std::vector<MediaEntry> makeCatalog() {
    std::vector<MediaEntry> list;
    const auto A = MediaKind::Audio;
    const auto V = MediaKind::Video;
    const auto M = MediaKind::Movie;
    list.push_back({194, V, "intro video", {}});
    list.push_back({195, M, "story 1", {}});
    list.push_back({196, M, "story 2", {}});
    list.push_back({200, V, "album video", {}});
    addRange(list, 201, 283, A, "recitation");
    list.push_back({296, A, "persons quiz: start of a turn", {}});
    list.push_back({298, A, "persons quiz: right answer", {}});
    list.push_back({300, A, "persons quiz: wrong answer", {}});
    addRange(list, 584, 596, M, "animated saying");
    // The audio lists: list file, first recording (row 1), as the audio list screen plays them.
    std::map<int, std::vector<ListRow>> rows;
    // Row r plays first + r - 1, so list 199 covers 684 to 689 and list 292 covers 689 to 694.
    // Recording 689 therefore gets two rows, row 6 of 199 and row 1 of 292, and either one makes
    // it needed.
    for (const auto& [file, first] : std::vector<std::pair<int, int>>{{199, 684}, {292, 689}, {297, 695}, {299, 784}})
        for (int r = 1; r <= 6; ++r) rows[first + r - 1].push_back({file, r});
    for (const auto& [number, playedBy] : rows) {
        // The background music is played whatever the lists hold.
        const bool music = number == 695 || number == 696 || number == 784 || number == 785;
        // An empty row list means "always played", so the four background pieces drop the rows
        // gathered for them.
        list.push_back({number, A, music ? "background music and audio list recording" : "audio list recording",
                        music ? std::vector<ListRow>{} : playedBy});
    }
    addRange(list, 790, 866, M, "persons quiz: other person");
    addRange(list, 867, 909, M, "persons quiz: right person");
    addRange(list, 910, 914, M, "persons quiz: result");
    addRange(list, 915, 926, A, "effect: failure");
    addRange(list, 927, 934, A, "effect: success");
    list.push_back({935, A, "effect: pair matched", {}});
    return list;
}

}  // namespace

const std::vector<MediaEntry>& titleMedia() {
    static const std::vector<MediaEntry> catalog = makeCatalog();
    return catalog;
}

}  // namespace zc::media
