#pragma once
// The decisions of the topic readers' find-next search that need no widgets: which step a press runs, which
// typed characters a query takes, where the blinking outlines go for a hit, what the end of a page leads to,
// how the all-titles scope walks to the next title, and where a dragged panel comes to rest. The word and
// phrase scan itself is readers::scanNext (search_scan.h); the panel glue is title_search_panel.h.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>
#include <string_view>

#include "readers/search_scan.h"

namespace readers {

enum class SearchStep { None, ArabicWord, ArabicPhrase, EnglishWord, EnglishPhrase };

// The step of a find-next press. `englishText`: the pane shows the English text; `englishQuery`: the English
// edit box is in use. English is searched only when both hold; when just one holds nothing is searched.
// `caption` is the Arabic query as glyph text, `keys` the keys typed for it.
SearchStep findNextStep(bool englishText, bool englishQuery, std::string_view editText, std::string_view caption,
                        std::string_view keys);

inline bool isPhraseStep(SearchStep s) { return s == SearchStep::ArabicPhrase || s == SearchStep::EnglishPhrase; }
inline bool isEnglishStep(SearchStep s) { return s == SearchStep::EnglishWord || s == SearchStep::EnglishPhrase; }

// Whether a typed character joins an Arabic query: printable, and none of the keys that make no letter here.
bool takesQueryCharacter(char c);

// The widest Arabic query the caption holds, in pixels of the query font.
inline constexpr int kQueryMaxWidth = 236;

// ---- outlines -----------------------------------------------------------------------------------------

// The right end the Arabic text rows are measured from, the right end of the second row's outline and the
// left end of the English rows (screen x). Both readers use the same three.
inline constexpr int kArabicRight = 671;
inline constexpr int kArabicSpillRight = 676;
inline constexpr int kEnglishLeft = 133;

using Measure = std::function<int(std::string_view)>;

struct OutlineBox {
    int left = 0;
    int width = 0;
    bool operator==(const OutlineBox&) const = default;
};

// The outline on the first text row, and the one on the second row when a phrase runs on into the next line.
struct OutlinePlacement {
    OutlineBox first;
    std::optional<OutlineBox> second;
};

// A glyph hit on `storedLine` (display order, as the page holds it). `phrase`: the phrase step found it.
OutlinePlacement arabicOutlines(std::string_view storedLine, const ScanHit& hit, bool phrase, const Measure& width);

// An English hit on `storedLine`; `nextLine` is the page line after it (for a phrase that runs on).
OutlinePlacement englishOutlines(std::string_view storedLine, std::string_view nextLine, const ScanHit& hit, bool phrase,
                                 const Measure& width);

// ---- the end of a page --------------------------------------------------------------------------------

enum class PageEnd { Notice, NextTitle };

// What follows a page searched to its end without a hit. English steps never go on to another title.
PageEnd pageEnd(bool allTitles, SearchStep step, int titleNum, int titleCount);

// The all-titles walk: the list view and the row to choose for the title after `titleNum`. When the chosen
// title is scrolled out of view (its row outside 1..rows) the view is first brought back to it.
struct NextTitle {
    bool moves = false;        // false: the chosen title is the last one, nothing changes
    bool broughtBack = false;  // the view was brought back to the chosen title first
    int listTop = 0;           // the list's top after the walk
    int row = 0;               // the row to choose, 1..rows
    bool operator==(const NextTitle&) const = default;
};
NextTitle selectNextItem(int titleNum, int titleCount, int listTop, int listRow, int rows = 6);

// ---- dragging a panel ---------------------------------------------------------------------------------

inline constexpr int kPanelMargin = 8;

// Where a panel dropped at `panel` comes to rest: at least `margin` pixels inside the screen on every side,
// the right and bottom corrected first, then the left and top (a panel wider than the room keeps its left).
QPoint keepInside(const QRect& panel, QSize screen, int margin = kPanelMargin);

}  // namespace readers
