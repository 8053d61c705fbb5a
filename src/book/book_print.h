#pragma once
// What the reader's print panel prints, as pages of draw operations in device units of a W x H page: the
// header on the first page, then per chosen supplication and ticked part its lines. The text rows are H div
// 17 high (16 to a page), header, commentary and English rows H div 33 (32 to a page); the side margin is
// W div 10. The text of each supplication after the first starts a new page; its commentaries and
// translation follow on from the last printed row. Pure: files and the English layout come through callbacks.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "book/book_save.h"
#include "readers/print_layout.h"

namespace book {

struct PrintSource {
    std::function<std::optional<std::vector<std::string>>(content::BookFile, int)> read;
    std::vector<std::string> titles;  // glyph titles, number suffix included
    // The translation laid out as the commentary pane shows it.
    std::function<std::vector<std::string>(const std::vector<std::string>&)> englishLines;
};

// The header rows: the glyph banner (91 bytes) and the English banner (66) shared with the titles' printouts
// (readers/title_print_text.h), the address line (75, in the book's lower case), 104 '-'.
std::string printAddressLine();
// The book's name as a 17-byte glyph caption, and the commentary captions (17, 15, 12 bytes, ending in " / ").
std::string printBookName();
std::string printCommentaryCaption(int which);

readers::PrintLayout bookPrintLayout(const std::vector<int>& doaas, const PartChecks& parts, const PrintSource& src,
                                     int pageWidth, int pageHeight);

}  // namespace book
