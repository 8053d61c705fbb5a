#pragma once
// Printouts as data: a document is a list of pages, each a list of text operations in device units. The
// readers build these from their texts (pure, testable), and one painter function draws them on a printer,
// a PDF writer or a recording device.
//
// Coordinates: y is the top of the row; a Left operation starts at x, a Right operation ends at x (its left
// edge is x minus the text's width in the operation's font on the target device). The text stands in its row
// by the font's real ink extents (the tallest and deepest glyph the font holds, not its nominal line box, which
// the glyph fonts make far taller for their stacked marks): centred in the row when the row's height is
// known, so rows of different fonts are evenly spaced and no line reaches past its row; else its tallest glyph
// touches the row's top.

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QPainter;

namespace readers {

enum class PrintAlign { Left, Right };

struct PrintFont {
    QString family;
    int points = 12;
    bool glyphs = false;  // the text is glyph bytes of a title font (symbol set), else Latin-1 text
    bool operator==(const PrintFont&) const = default;
};

struct PrintOp {
    PrintFont font;
    std::string text;
    PrintAlign align = PrintAlign::Left;
    int x = 0;
    int y = 0;
    int rowHeight = 0;  // 0: not known
    bool operator==(const PrintOp&) const = default;
};

struct PrintPage {
    std::vector<PrintOp> ops;
};

// Collects operations page by page; the document always has at least one page.
class PrintLayout {
public:
    PrintLayout();
    void add(PrintOp op);
    void newPage();
    const std::vector<PrintPage>& pages() const { return m_pages; }

private:
    std::vector<PrintPage> m_pages;
};

// Where the baseline of an operation's text lies, on the painter's device.
int baselineOf(const PrintOp& op, const QPainter& painter);

// Draws the pages on an active painter; `newPage` is called between pages (QPrinter::newPage or the like)
// and may return false to stop (the device refused a page).
void renderPages(const std::vector<PrintPage>& pages, QPainter& painter, const std::function<bool()>& newPage);

}  // namespace readers
