/*
 * Finds the screen area that differs between two drawn frames by walking their item lists in step,
 * as in a merge. Both lists must be sorted by before(), or items of equal path would not meet and
 * would count as gone and new.
 */
#include "media/swf/frame_damage.h"

#include <algorithm>

namespace swf {

bool DrawItem::samePicture(const DrawItem& o) const {
    return character == o.character && matrix == o.matrix && cxform == o.cxform && ratio == o.ratio &&
           maskPart == o.maskPart && masks == o.masks && bounds == o.bounds;
}

// Only the first pathLength elements count, and a path sorts before its extensions: {1} comes
// before {1, 2}.
bool DrawItem::before(const DrawItem& o) const {
    return std::lexicographical_compare(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(pathLength),
                                        o.path.begin(), o.path.begin() + static_cast<std::ptrdiff_t>(o.pathLength));
}

void addDamage(const std::vector<DrawItem>& before, std::size_t beforeCount, const std::vector<DrawItem>& after,
               std::size_t afterCount, QRegion& damage) {
    std::size_t i = 0, j = 0;
    while (i < beforeCount || j < afterCount) {
        if (j == afterCount || (i < beforeCount && before[i].before(after[j]))) {
            damage += before[i++].bounds; // gone
        } else if (i == beforeCount || after[j].before(before[i])) {
            damage += after[j++].bounds; // new
        } else {
            // A moved item dirties both places: the old one to uncover what lay behind, the new
            // one to draw it.
            if (!before[i].samePicture(after[j])) {
                damage += before[i].bounds;
                damage += after[j].bounds;
            }
            ++i;
            ++j;
        }
    }
}

} // namespace swf
