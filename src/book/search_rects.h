#pragma once
// Where the book search frames a hit: one rectangle on the line where the hit starts and, when a phrase
// spills, a second one on the next line. Text hits sit on the four text rows (60 high, the page is
// line div 4); commentary and English hits on the pane's first two rows (tops 409 and 433, 24 high), the pane
// being scrolled so that the hit's line is its first row.
//
// Glyph lines are drawn right-aligned and stored in display order, so a glyph rectangle is placed from the
// width of what lies left of the hit; English lines run left to right from x 98. All hit widths are of the
// trimmed text, glyph parts measured in display order. Pure: widths come through a measure callback.

#include <QRect>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "readers/search_scan.h"

namespace book {

using TextMeasure = std::function<int(std::string_view)>;

enum class HitPlace { Text, Commentary, English };

struct HitRects {
    QRect first;
    std::optional<QRect> second;
    int page = 0;          // text: the page that shows the hit's first part
    int row = 1;           // text: 1..4
    bool nextPage = false; // text: the second part lies on the next page (first row)
};

// `line` is line k of the scope as scanned (display order for glyphs), `nextLine` line k + 1 (for English
// spills); `w` measures in the scope's font (glyph text in display order).
HitRects hitRects(HitPlace place, const readers::ScanHit& hit, std::string_view line,
                  std::string_view nextLine, const TextMeasure& w);

// The second rectangle moved to the first row of the next page (left and width kept).
QRect spilledToNextPage(const QRect& second);

} // namespace book
