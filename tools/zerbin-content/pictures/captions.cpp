/*
 * Looks up captions by number in a table built once from the title names, and hands out pointers
 * into its strings.
 */
#include "pictures/captions.h"

#include <map>
#include <string>

#include "text/cp1256.h"
#include "texts/title_names.h"

namespace zc::pictures {
namespace {

struct OwnedCaption {
    std::string arabic, english;
};

// The names table in UTF-8, kept for the whole run (Caption only points at its text).
const std::map<int, OwnedCaption>& owned(bool lists) {
    // Built on the first call and never changed afterwards, so the c_str() pointers in a Caption
    // stay valid. A number missing from the table makes at() throw std::out_of_range.
    static const auto table = [] {
        std::map<bool, std::map<int, OwnedCaption>> t;
        const texts::TitleNames& names = texts::builtInTitleNames();
        for (const auto& [n, b] : names.topics) t[false][n] = {text::encodeUtf8(b.arabic), b.english};
        for (const auto& [n, b] : names.audioLists) t[true][n] = {text::encodeUtf8(b.arabic), b.english};
        return t;
    }();
    return table.at(lists);
}

Caption captionOf(bool lists, int n) {
    const OwnedCaption& c = owned(lists).at(n);
    return {c.arabic.c_str(), c.english.c_str()};
}

}  // namespace

Caption sayingsTopic(int topic) { return captionOf(false, topic); }
Caption audioListName(int kind) { return captionOf(true, kind); }

Caption oasisActivity(int k) {
    // Activities 3..6 are blank in the array; the others sit at k - 1, so 7 reads entry 6,
    // "Matching game".
    return k >= 3 && k <= 6 ? audioListName(k) : kOasisActivities[std::size_t(k - 1)];
}

}  // namespace zc::pictures
