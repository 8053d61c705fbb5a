#pragma once
// swf::DrawItem and swf::addDamage: what a frame draws, as a flat list, and where two frames' pictures differ.
//
// Each item is one drawn object (a shape, morph, text, bitmap or video; a sprite is its objects) or one part
// of a mask, named by its path of depths from the main timeline down, with everything its pixels depend on:
// the character, the whole transform and colour transform, the ratio, the masks it is clipped by, and the
// device pixels it may touch. The list is in drawing order, which is the order of the paths.
// addDamage() walks two lists side by side and adds the bounds of every item that differs, is gone or is
// new: outside them the two pictures are the same pixels. A mask that moves changes its masked objects only
// inside its old and new outlines; an object that gains or loses a mask is itself an item that differs.

#include "media/swf/document.h"

#include <QRect>
#include <QRegion>
#include <QTransform>

#include <array>
#include <cstdint>
#include <vector>

namespace swf {

struct DrawItem {
    // Sprites nest at most TimelineState::kMaxNesting deep, so a path has at most that many depths + 1.
    static constexpr std::size_t kMaxPath = 17;
    std::array<std::uint16_t, kMaxPath> path{};
    std::size_t pathLength = 0;
    std::uint32_t character = 0;
    QTransform matrix;
    ColorTransform cxform;
    std::uint16_t ratio = 0;
    bool maskPart = false;
    // The masks in force: (level in the path, depth) of each, outermost first.
    std::vector<std::uint16_t> masks;
    QRect bounds; // device pixels

    bool samePicture(const DrawItem& other) const;
    // Whether this item's path comes before `other`'s in drawing order.
    bool before(const DrawItem& other) const;
};

// Adds to `damage` the pixels where the pictures of `before` and `after` (their first counts) may differ.
void addDamage(const std::vector<DrawItem>& before, std::size_t beforeCount, const std::vector<DrawItem>& after,
               std::size_t afterCount, QRegion& damage);

} // namespace swf
