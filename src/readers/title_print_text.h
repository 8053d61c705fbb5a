#pragma once
// What a topic reader prints: the banner (a glyph product line in Arabic mode, then the English product,
// address and rule lines), the printed title header (end marker + title + " / " + section + start marker, glyph
// text in display order), the chosen title, all titles or the English page; and the page geometry that puts the
// lines on pages (line height H div 33, margin P div 10).

#include <QByteArray>

#include <string>
#include <vector>

#include "readers/print_layout.h"

namespace readers {

// The marker characters of the printed title header: the glyph font's quotation marks, so the header reads
// «section / title» like the saved one. ("a" and "b" are vowel marks in this glyph font.)
extern const std::string kPrintHeaderStart;  // the rightmost byte, where reading starts
extern const std::string kPrintHeaderEnd;    // the leftmost byte

// Glyph text, 91 bytes.
std::string printGlyphProductLine();
// Latin text: 66, 75 and 104 characters.
std::string printEnglishProductLine();
std::string printAddressLine();
std::string printRuleLine();
// The about-the-maker reader's section name in glyph text, 12 bytes.
std::string makerPrintName();

struct TitlePrintInput {
    bool english = false;
    bool allTitles = false;
    bool alwaysGlyphBanner = false;   // the about-the-maker reader starts with the glyph line in every mode
    std::vector<QByteArray> page;     // English mode: the wrapped English text; else the chosen title's body
    std::vector<QByteArray> texts;
    std::vector<QByteArray> titles;
    int titleNum = 0;
    QByteArray section;               // the topic name, or the maker's section name
};

std::vector<std::string> titlePrintLines(const TitlePrintInput& in);

// How lines fall on pages.
struct PrintGeometry {
    int firstRow = 2;        // the row of a page's first line
    int firstPageLines = 30;
    int pageLines = 30;
};
inline constexpr PrintGeometry kSayingsPrint{2, 30, 30};
inline constexpr PrintGeometry kMakerPrint{0, 33, 32};

// The lines on pages of height H and width P (device pixels): right-aligned m pixels from the right edge in
// Arabic, from x = m in English.
PrintLayout titlePrintLayout(const std::vector<std::string>& lines, int pageHeight, int pageWidth, bool english,
                             const PrintGeometry& geometry);

}  // namespace readers
