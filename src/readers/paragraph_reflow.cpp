/*
 * Folds screen lines into paragraphs in one pass, carrying the text so far and a flag that says
 * whether the next line joins it. Both tests, the width and the sentence mark, look at the single
 * line, not at the joined text.
 */
#include "readers/paragraph_reflow.h"

#include "text/glyph_table.h"
#include "text/normalize.h"

namespace readers {

bool endsSentence(std::string_view storedLine) {
    const std::string_view t = text::Trim(storedLine);
    if (t.empty()) return false;
    const auto c = static_cast<unsigned char>(t.front());
    return c == '!' || c == '.' || c == ':' || c == text::code::arabicQuestion;
}

std::vector<std::string> reflowParagraphs(const std::vector<std::string>& lines, int limit,
                                          const LineMeasure& measure) {
    std::vector<std::string> paragraphs;
    std::string open;
    bool isOpen = false;
    for (const std::string& line : lines) {
        const bool full = measure(line) > limit;
        const bool continues = full && !endsSentence(line);
        if (isOpen) {
            open = line + ' ' + open;
        } else {
            open = line;
        }
        // Full lines A and B without a mark, then a short C, give "C B A".
        isOpen = continues;
        if (!isOpen) {
            paragraphs.push_back(std::move(open));
            open.clear();
        }
    }
    if (isOpen) paragraphs.push_back(std::move(open));
    return paragraphs;
}

}  // namespace readers
