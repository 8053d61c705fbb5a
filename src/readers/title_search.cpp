/*
 * Holds the choices and arithmetic of the find-next search as functions without state, so callers
 * pass in the widths, rows and title numbers. A press first gets its step, a hit gets one or two
 * outline boxes, and a page without a hit leads to a notice or to the next title's row. Title
 * numbers and list rows count from 1, the list top from 0.
 */
#include "readers/title_search.h"

#include <algorithm>

#include "text/export.h"
#include "text/normalize.h"

namespace readers {

namespace {

bool hasSpace(std::string_view s) { return s.find(' ') != std::string_view::npos; }

int length(std::string_view s) { return static_cast<int>(s.size()); }

}  // namespace

SearchStep findNextStep(bool englishText, bool englishQuery, std::string_view editText, std::string_view caption,
                        std::string_view keys) {
    if (englishText || englishQuery) {
        if (!englishText || !englishQuery) return SearchStep::None;
        // Trimmed first, so a word typed with a space after it is still searched as a word.
        if (hasSpace(text::Trim(editText))) return SearchStep::EnglishPhrase;
        return editText.empty() ? SearchStep::None : SearchStep::EnglishWord;
    }
    if (hasSpace(text::Trim(caption))) return SearchStep::ArabicPhrase;
    return keys.empty() || caption.empty() ? SearchStep::None : SearchStep::ArabicWord;
}

bool takesQueryCharacter(char c) {
    // char may be signed; without the cast, bytes from 128 up would be negative and refused as
    // control characters.
    if (static_cast<unsigned char>(c) < 32) return false;
    return std::string_view("JBGTUb").find(c) == std::string_view::npos;
}

OutlinePlacement arabicOutlines(std::string_view storedLine, const ScanHit& hit, bool phrase, const Measure& width) {
    // The stored line is in display order, so the characters drawn left of the hit are the ones that follow it
    // in reading order: the line's length less those before the hit and the hit itself.
    const int count = length(storedLine) - hit.offset - length(hit.hit);
    const std::string_view prefix = count > 0 ? storedLine.substr(0, static_cast<std::size_t>(count)) : std::string_view{};
    OutlinePlacement out;
    // With 10 pixels a character, a line of 20, an offset of 5 and a hit of 4, count is 11 and
    // left is 671 - 200 + 110 = 581.
    out.first.left = kArabicRight - width(storedLine) + width(prefix);
    if (!phrase) {
        out.first.width = width(text::TextMirror(hit.hit)) + 4;
        return out;
    }
    if (!hit.spills) {
        out.first.width = width(hit.hit) + 4;
        return out;
    }
    // Widths of 90 for the whole hit and 50 for its first part give a first box of 54 and a second
    // of 42 from x 634.
    out.first.width = width(hit.firstPart) + 4;
    const int rest = width(hit.hit) - width(hit.firstPart) + 2;
    // An Arabic line begins at the right, so the words carried over stand at the second row's right end.
    out.second = OutlineBox{kArabicSpillRight - rest, rest};
    return out;
}

OutlinePlacement englishOutlines(std::string_view storedLine, std::string_view nextLine, const ScanHit& hit, bool phrase,
                                 const Measure& width) {
    // A negative offset would turn into a huge unsigned count and take in the whole line.
    const auto before = static_cast<std::size_t>(std::clamp(hit.offset, 0, length(storedLine)));
    OutlinePlacement out;
    out.first.left = kEnglishLeft + width(storedLine.substr(0, before));
    if (!phrase || !hit.spills) {
        out.first.width = width(hit.hit) + 4;
        return out;
    }
    out.first.width = width(hit.firstPart) + 4;
    std::string_view unindented = nextLine;
    while (!unindented.empty() && static_cast<unsigned char>(unindented.front()) <= 32) unindented.remove_prefix(1);
    out.second = OutlineBox{kEnglishLeft + width(nextLine) - width(unindented), width(hit.hit) - width(hit.firstPart) + 2};
    return out;
}

PageEnd pageEnd(bool allTitles, SearchStep step, int titleNum, int titleCount) {
    if (isEnglishStep(step) || !allTitles || titleNum >= titleCount) return PageEnd::Notice;
    return PageEnd::NextTitle;
}

NextTitle selectNextItem(int titleNum, int titleCount, int listTop, int listRow, int rows) {
    NextTitle out;
    out.listTop = listTop;
    if (titleNum >= titleCount) return out;
    out.moves = true;
    // A title's number is the list top plus its row. With 6 rows and title 10 out of view, the top
    // becomes 5 and the row 5; the step then chooses row 6, title 11.
    if (listRow < 1 || listRow > rows) {
        out.broughtBack = true;
        if (titleNum <= rows) {
            out.listTop = 0;
            listRow = titleNum;
        } else {
            out.listTop = titleNum - (rows - 1);
            listRow = rows - 1;
        }
    }
    // On the last row the list steps down one line and the last row is the target.
    if (listRow == rows) {
        out.listTop += 1;
        out.row = rows;
    } else {
        out.row = listRow + 1;
    }
    return out;
}

QPoint keepInside(const QRect& panel, QSize screen, int margin) {
    int x = panel.x();
    int y = panel.y();
    // On a screen 800 wide, a panel of 300 dropped at 600 moves to 492.
    if (x + panel.width() > screen.width() - margin) x = screen.width() - margin - panel.width();
    if (y + panel.height() > screen.height() - margin) y = screen.height() - margin - panel.height();
    x = std::max(x, margin);
    y = std::max(y, margin);
    return {x, y};
}

}  // namespace readers
