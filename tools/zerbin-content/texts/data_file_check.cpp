/*
 * Collects problems for one numbered data file in a list owned by the caller. The constructor
 * loads the lines or reports why it can't, and the line checks then read those stored lines by
 * index. An index must be below lines().size(), and after a failed load there are no lines to
 * check.
 */
#include "texts/data_file_check.h"

#include <cmath>

#include "content/content_error.h"
#include "text/normalize.h"
#include "texts/font_measure.h"

namespace zc::texts {

std::string byteHex(unsigned char b) {
    static const char* digits = "0123456789ABCDEF";
    // The high four bits come first: 0x1F gives digits 1 and 15, so "0x1F".
    return std::string("0x") + digits[b >> 4] + digits[b & 15];
}

DataFileCheck::DataFileCheck(const std::filesystem::path& title, int number, Problems& problems)
    : m_name("Data/" + std::to_string(number) + ".dat"), m_problems(problems) {
    const auto file = title / "Data" / (std::to_string(number) + ".dat");
    const std::string why = fileProblem(file);
    // Returning here leaves m_present false and the list of lines empty.
    if (!why.empty()) {
        problem(0, why);
        return;
    }
    try {
        m_lines = content::readLines(file);
        m_present = true;
    } catch (const content::ContentError& e) {
        problem(0, e.what());
    }
}

void DataFileCheck::problem(long line, const std::string& message) {
    m_problems.push_back({m_name, line, message});
}

void DataFileCheck::glyphLine(std::size_t index, const FontMeasure* font, int pixelSize, double maxWidth,
                              const std::string& what, bool allowEmpty) {
    glyphText(m_lines[index], static_cast<long>(index) + 1, font, pixelSize, maxWidth, what, allowEmpty);
}

void DataFileCheck::glyphText(std::string_view line, long at, const FontMeasure* font, int pixelSize,
                              double maxWidth, const std::string& what, bool allowEmpty) {
    // A blank line ends the check here, so it is never measured.
    if (text::Trim(line).empty()) {
        if (!allowEmpty)
            problem(at, "empty " + what);
        return;
    }
    for (char c : line) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control bytes
        // without this cast.
        const auto b = static_cast<unsigned char>(c);
        if (b < 32)
            return problem(at, what + " holds the control byte " + byteHex(b));
        // The first bad byte ends the check, so a line gives at most one problem and its width is
        // taken only when the font draws every byte.
        if (font && !font->hasGlyph(b))
            return problem(at, what + " holds " + byteHex(b) + ", which the font does not draw");
    }
    if (!font)
        return;
    const double w = font->width(line, pixelSize);
    // Rounding the width up keeps the message sensible: 300.2 px in a 300 px row is reported as
    // 301, not 300.
    if (w > maxWidth)
        problem(at, what + " is " + std::to_string(static_cast<int>(std::ceil(w))) +
                        " px wide, wider than its row (" + std::to_string(static_cast<int>(maxWidth)) +
                        " px at " + std::to_string(pixelSize) + " px)");
}

void DataFileCheck::plainLine(std::size_t index, const std::string& what) {
    for (char c : m_lines[index]) {
        const auto b = static_cast<unsigned char>(c);
        // Tabs are allowed here, unlike in glyph text.
        if (b < 32 && b != '\t')
            return problem(static_cast<long>(index) + 1, what + " holds the control byte " + byteHex(b));
    }
}

}  // namespace zc::texts
