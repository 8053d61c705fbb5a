/*
 * Computes a hit's frame from text widths and fixed pixel edges. The branch on place picks the
 * geometry: English is measured from the left edge, glyph text back from the right edge by
 * subtracting the line's width. A spilling hit gets a second rectangle sized from the whole phrase
 * less its first part, and spilledToNextPage serves the case where nextPage is set.
 */
#include "book/search_rects.h"

#include "text/export.h"
#include "text/normalize.h"

namespace book {

namespace {

constexpr int kTextTop = 93, kTextHeight = 60;
constexpr int kPaneTop1 = 409, kPaneTop2 = 433, kPaneHeight = 24;

std::string trimmed(std::string_view s) {
    return std::string(text::Trim(s));
}

} // namespace

HitRects hitRects(HitPlace place, const readers::ScanHit& hit, std::string_view line,
                  std::string_view nextLine, const TextMeasure& w) {
    HitRects r;
    const std::string whole = trimmed(hit.hit);
    const std::string part = trimmed(hit.firstPart);
    if (place == HitPlace::English) {
        const int wPart = w(part);
        const int left =
            98 + w(line.substr(0, std::min<std::size_t>(static_cast<std::size_t>(hit.offset), line.size())));
        r.first = QRect(left, kPaneTop1, wPart + 4, kPaneHeight);
        if (hit.spills) {
            // Leading blanks are left out of the frame: their width is w(nextLine) - w(rest),
            // which shifts the left edge.
            const std::size_t lead = nextLine.find_first_not_of(' ');
            const std::string_view rest =
                lead == std::string_view::npos ? std::string_view() : nextLine.substr(lead);
            r.second = QRect(98 + w(nextLine) - w(rest), kPaneTop2, w(whole) - wPart + 1, kPaneHeight);
        }
        return r;
    }
    // Glyph text: parts measured in display order.
    const int wPart = w(text::TextMirror(part));
    const int wHit = w(text::TextMirror(whole));
    const auto prefixLength = static_cast<std::size_t>(readers::visualPrefixLength(line, hit));
    const int wPrefix = w(line.substr(0, prefixLength));
    const int wLine = w(line);
    if (place == HitPlace::Commentary) {
        // The line ends at the right, so with wLine 500 and wPrefix 120 the hit starts at 693 +
        // 120 - 500 = 313.
        r.first = QRect(693 + wPrefix - wLine, kPaneTop1, wPart + 4, kPaneHeight);
        if (hit.spills) {
            const int width = wHit - wPart + 2;
            r.second = QRect(698 - width, kPaneTop2, width, kPaneHeight);
        }
        return r;
    }
    r.page = hit.line / 4;
    r.row = hit.line % 4 + 1;
    r.first = QRect(684 + wPrefix - wLine, kTextTop + kTextHeight * (r.row - 1), wPart + 8, kTextHeight);
    if (hit.spills) {
        const int width = wHit - wPart + 4;
        r.second = QRect(696 - width, kTextTop + kTextHeight * r.row, width, kTextHeight);
        r.nextPage = r.row == 4;
    }
    return r;
}

QRect spilledToNextPage(const QRect& second) {
    return QRect(second.left(), kTextTop, second.width(), second.height());
}

} // namespace book
